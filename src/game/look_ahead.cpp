#include "game/look_ahead.h"

#include <algorithm>

namespace kolvane {
namespace {

void note(std::vector<std::string>& names, std::string_view name) {
  if (std::find(names.begin(), names.end(), name) == names.end()) names.emplace_back(name);
}

}  // namespace

LookAhead::LookAhead(const SceneData& scene, const Game& game, std::function<bool()> reachable)
    : game_(game), reachable_(std::move(reachable)), copy_(scene, *this, *this) {
  copy_.engine.start();  // binds what the game binds at its start; its state comes with each look
}

LookAhead::Found LookAhead::ahead(GameTime horizon) {
  copy_.engine.takeStateOf(game_.engine);
  return runAhead(horizon);
}

std::optional<std::vector<LookAhead::Found>> LookAhead::pressAhead(const std::vector<size_t>& path,
                                                                   size_t presses, GameTime horizon,
                                                                   size_t* buttons) {
  Engine& engine = copy_.engine;
  engine.takeStateOf(game_.engine);
  // The buttons that come in late are pressed once they show.
  if (const Millis wait = engine.stage().untilSeen(engine.now()); wait > 0) engine.advance(wait);
  std::vector<Target> targets = engine.stage().targets();
  std::optional<Target> target;
  for (const size_t index : path) {
    if (target) {
      runAhead(horizon, [&] { engine.tap(target->at); });
      const std::vector<Target> before = std::exchange(targets, engine.stage().targets());
      std::erase_if(targets, [&](const Target& brought) {
        return std::any_of(before.begin(), before.end(),
                           [&](const Target& t) { return t.object == brought.object; });
      });
    }
    if (buttons != nullptr) *buttons = targets.size();
    if (index >= targets.size()) return std::nullopt;
    target = targets[index];
  }
  std::vector<Found> each;
  for (std::optional<Point> at = target->at; at && each.size() < presses;
       at = engine.stage().reach(*target->object)) {
    each.push_back(runAhead(horizon, [&] { engine.tap(*at); }));
  }
  return each;
}

LookAhead::Found LookAhead::runAhead(GameTime horizon, const std::function<void()>& first) {
  Engine& engine = copy_.engine;
  Found found;
  heard_ = &found.sounds;
  const auto look = [&] {
    for (const DrawItem& item : engine.drawList()) {
      if (item.kind == DrawItem::Kind::kPicture) note(found.pictures, item.content);
    }
  };
  if (first) {
    first();
    look();
  }
  // At each step, and where a clip has brought in a picture that was clear as its step came.
  const GameTime end = engine.now() + horizon;
  for (auto wait = engine.timeToNextSight(); wait && engine.now() + *wait <= end;
       wait = engine.timeToNextSight()) {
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
