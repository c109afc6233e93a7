// Plays the game in its window by the driver's commands, without waiting for the real clock.
#pragma once

#include "hosts/desktop/app.h"
#include "playing.h"

namespace kolvane {

// Draws after the command, and in a wait after every timed call, so that every picture is shown.
inline void hurryThrough(App& app, const std::string& command) {
  constexpr std::string_view kWait = "wait ";
  Engine& engine = app.game().engine;
  if (!command.starts_with(kWait)) {
    Driver(app.game()).execute(command);
    app.drawIfChanged();
    return;
  }
  for (GameTime left = std::llround(std::stod(command.substr(kWait.size())) * 1000); left > 0;) {
    const GameTime step = std::min(left, engine.timeToNextCall().value_or(left));
    engine.advance(step);
    app.drawIfChanged();
    left -= step;
  }
}

// The walkthrough's commands before that chapter; all of them if there is none of that name.
inline std::vector<std::string> commandsBefore(std::string_view end = "") {
  std::vector<std::string> commands;
  for (const Chapter& chapter : walkthrough()) {
    if (chapter.name == end) break;
    commands.insert(commands.end(), chapter.commands.begin(), chapter.commands.end());
  }
  return commands;
}

// A tap through SDL's queue. The finger's coming down is drawn; its lifting awaits the next turn.
inline void queueTap(App& app, std::string_view button) {
  const Stage& stage = app.game().engine.stage();
  const std::optional<Point> at = stage.reach(*stage.find(button));
  if (!at) throw std::runtime_error(std::string(button) + " cannot be pressed");
  SDL_Event event{};
  event.tfinger.x = at->x / kCanvasWidth;
  event.tfinger.y = at->y / kCanvasHeight;
  event.type = SDL_FINGERDOWN;
  SDL_PushEvent(&event);
  app.turn();
  event.type = SDL_FINGERUP;
  SDL_PushEvent(&event);
}

}  // namespace kolvane
