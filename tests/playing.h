// The real game on the real scene, played in process through the driver.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "hosts/drive/driver.h"

namespace kolvane {

const SceneData& realScene();

struct Chapter {
  std::string name;
  std::vector<std::string> commands;
};
const std::vector<Chapter>& walkthrough();

// One device with its store, on which the app can be killed and started again.
class Playing : public Host {
 public:
  explicit Playing(SavedValues saved = {}, const SceneData& scene = realScene());

  // Commands with `;` between them. "boL" is short for "press boL", "boL*2" for two presses, "1.5" for a
  // wait; these may stand side by side: "boL*2 1.5 boisu; set onitem 脚立". Throws at the first that fails.
  Playing& play(std::string_view commands);
  std::string execute(const std::string& command);

  // Plays the walkthrough on, up to the start of a chapter or through it.
  Playing& upTo(std::string_view chapter);
  Playing& through(std::string_view chapter);

  void restart();  // as if killed: only the store is left

  std::string get(std::string_view field);
  int number(std::string_view field) { return std::stoi(get(field)); }
  const StageObject& object(std::string_view name) const;
  bool shown(std::string_view name) const { return object(name).shown; }
  bool live(std::string_view name) const { return game->engine.stage().reach(object(name)).has_value(); }
  std::string picture(std::string_view holder = "ga001") const { return std::string(object(holder).picture); }
  std::string text(std::string_view label) const { return object(label).text; }

  // The platform calls that these commands cause and that contain `wanted`, timed from now.
  std::vector<std::string> trace(std::string_view commands, std::string_view wanted);

  MemoryStorage storage;
  std::optional<Game> game;
  bool online = true;
  std::vector<std::string> openedUrls;
  std::function<void(const std::string&)> afterCommand;

 private:
  void openUrl(std::string_view url) override { openedUrls.emplace_back(url); }
  bool networkReachable() override { return online; }

  const SceneData& scene_;
  size_t nextChapter_ = 0;
};

}  // namespace kolvane
