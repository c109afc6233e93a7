#include "game/look_ahead.h"

#include <algorithm>
#include <span>

namespace kolvane {
namespace {

void note(std::vector<std::string>& names, std::string_view name) {
  if (std::find(names.begin(), names.end(), name) == names.end()) names.emplace_back(name);
}

}  // namespace

LookAhead::LookAhead(const SceneData& scene, const Game& game, std::function<bool()> reachable)
    : game_(game),
      reachable_(std::move(reachable)),
      copy_(scene, *this, *this),
      branchCopy_(scene, *this, *this) {
  // Each binds what the game binds at its start; its state comes with each look.
  copy_.engine.start();
  branchCopy_.engine.start();
}

LookAhead::Found LookAhead::ahead(GameTime horizon) {
  copy_.engine.takeStateOf(game_.engine);
  return runAhead(horizon);
}

std::optional<std::vector<LookAhead::Found>> LookAhead::pressAhead(const std::vector<size_t>& path,
                                                                   size_t presses, GameTime horizon,
                                                                   size_t* buttons) {
  if (path.empty()) return std::nullopt;
  Engine& engine = copy_.engine;
  const std::span<const size_t> before(path.data(), path.size() - 1);
  std::vector<Target> targets;
  if (branch_ && std::equal(branch_->path.begin(), branch_->path.end(), before.begin(), before.end()) &&
      branch_->events == game_.engine.events() && branch_->reachable == networkReachable()) {
    engine.takeStateOf(branchCopy_.engine);
    for (const auto& [place, at] : branch_->targets)
      targets.push_back({&engine.stage().objects()[place], at});
  } else {
    branch_.reset();
    engine.takeStateOf(game_.engine);
    // The buttons that come in late are pressed once they show.
    if (const Millis wait = engine.stage().untilSeen(engine.now()); wait > 0) engine.advance(wait);
    targets = engine.stage().targets();
    for (const size_t index : before) {
      if (buttons != nullptr) *buttons = targets.size();
      if (index >= targets.size()) return std::nullopt;
      const Target target = targets[index];
      runAhead(horizon, [&] { engine.tap(target.at); });
      const std::vector<Target> shown = std::exchange(targets, engine.stage().targets());
      std::erase_if(targets, [&](const Target& brought) {
        return std::any_of(shown.begin(), shown.end(),
                           [&](const Target& t) { return t.object == brought.object; });
      });
    }
    // The caller goes through the buttons in their order: keep where the next one starts from.
    if (!before.empty() && path.back() + 1 < targets.size()) {
      branchCopy_.engine.takeStateOf(engine);
      branch_ = Branch{{before.begin(), before.end()}, game_.engine.events(), networkReachable(), {}};
      for (const Target& target : targets)
        branch_->targets.emplace_back(target.object - engine.stage().objects().data(), target.at);
    }
  }
  if (buttons != nullptr) *buttons = targets.size();
  if (path.back() >= targets.size()) return std::nullopt;
  const Target target = targets[path.back()];
  std::vector<Found> each;
  for (std::optional<Point> at = target.at; at && each.size() < presses;
       at = engine.stage().reach(*target.object)) {
    each.push_back(runAhead(horizon, [&] { engine.tap(*at); }));
  }
  return each;
}

LookAhead::Found LookAhead::runAhead(GameTime horizon, const std::function<void()>& first) {
  Engine& engine = copy_.engine;
  Found found;
  heard_ = &found.sounds;
  const auto look = [&] {
    for (const std::string_view picture : engine.picturesDrawn()) note(found.pictures, picture);
  };
  if (first) {
    first();
    look();
  }
  // At each step, and where a clip has brought in a picture that was clear as its step came. Time stands
  // under the advert card until the player closes it, as the player does here at once.
  const auto nextSight = [&] {
    engine.closeAdvert();
    return engine.timeToNextSight();
  };
  const GameTime end = engine.now() + horizon;
  for (auto wait = nextSight(); wait && engine.now() + *wait <= end; wait = nextSight()) {
    engine.advance(*wait);
    look();
  }
  heard_ = nullptr;
  return found;
}

void LookAhead::hear(std::string_view sound) {
  if (heard_ != nullptr) note(*heard_, sound);
}

}  // namespace kolvane
