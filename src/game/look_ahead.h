// A copy of a game that nobody sees or hears, run ahead of it: a chain of timed steps that a touch starts
// shows its pictures and plays its sounds there first, so that a host can ask for all of them at once. Each
// look starts from the game as it stands, so it costs the same early and late.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/game.h"

namespace kolvane {

class LookAhead final : public Host, public Storage {
 public:
  // `game` must outlive this. `reachable` says what the network was when the game last asked.
  LookAhead(const SceneData& scene, const Game& game, std::function<bool()> reachable = {});

  struct Found {
    std::vector<std::string> pictures, sounds;
    bool operator==(const Found&) const = default;
  };

  // What the steps that fall due within `horizon` will show and play, in their order.
  Found ahead(GameTime horizon);

  // The same for a press of the `path.back()`th button that a finger can reach, in the stage's order, with
  // what the press itself shows, and then for each of `presses` in a row while the button stays within reach:
  // a dial turns on under a quick finger, a page after a page. The buttons before it in `path` are pressed
  // once each first, their steps run through `horizon`: what lies behind a button that opens a close-up.
  // Nothing once there are no more buttons there. `buttons`, if given, learns how many there are, so that
  // the caller need not ask past the last.
  std::optional<std::vector<Found>> pressAhead(const std::vector<size_t>& path, size_t presses,
                                               GameTime horizon, size_t* buttons = nullptr);

  void playEffect(std::string_view sound, float /*volume*/) override { hear(sound); }
  void playSource(int /*source*/, std::string_view sound, bool /*loop*/, float /*volume*/) override {
    hear(sound);
  }
  bool networkReachable() override { return !reachable_ || reachable_(); }
  SavedValues load() override { return {}; }
  bool commit(const SavedValues& /*changed*/) override { return true; }

 private:
  Found runAhead(GameTime horizon, const std::function<void()>& first = {});
  void hear(std::string_view sound);

  const Game& game_;
  std::function<bool()> reachable_;
  Game copy_;
  // The copy as it stood once the buttons of a path but its last were pressed, with the buttons that they
  // brought, by their places on its stage: the next look along the same path goes on from there, as long as
  // the game and the network stand as they did. A close-up's every button then opens it once.
  struct Branch {
    std::vector<size_t> path;
    uint64_t events;
    bool reachable;
    std::vector<std::pair<size_t, Point>> targets;
  };
  Game branchCopy_;
  std::optional<Branch> branch_;
  std::vector<std::string>* heard_ = nullptr;  // while running ahead
};

}  // namespace kolvane
