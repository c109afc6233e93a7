// Plays the game by text commands, on a virtual clock. docs/architecture.md lists the commands.
#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "game/game.h"

namespace kolvane {

class Driver {
 public:
  using Camera = std::function<void(const DrawList& screen, const std::string& file)>;

  explicit Driver(Game& game, Camera camera = {}) : game_(game), camera_(std::move(camera)) {}

  static bool isCommand(std::string_view line);  // not blank, and no comment

  // Returns what the command prints. Throws a std::runtime_error with the reason if it fails.
  std::string execute(std::string_view line);

 private:
  const StageObject& object(std::string_view name) const;
  void requireForeground() const;
  void press(std::string_view name);
  void call(std::string_view name);
  std::string see(std::string_view name) const;
  std::string targets() const;

  Game& game_;
  Camera camera_;
};

}  // namespace kolvane
