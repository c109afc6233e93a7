// The game's window: upright, resizable, and drawn in the screen's real pixels.
#pragma once

#include "engine/geometry.h"
#include "hosts/desktop/sdl.h"

namespace kolvane {

// Starts SDL. Throws, saying what to do, unless there is a display that somebody can see.
Library openDisplay();

class Window {
 public:
  Window();  // hidden until `show`

  void show() { SDL_ShowWindow(window_.get()); }
  SDL_Renderer* renderer() const { return renderer_.get(); }
  int frameInterval() const;  // of its screen, in milliseconds

  // Where on the canvas it is.
  Point locate(const SDL_MouseButtonEvent& click) const;
  Point locate(const SDL_TouchFingerEvent& touch) const;

 private:
  Point locateFraction(Point ofWindow) const;

  Owned<SDL_Window> window_;
  Owned<SDL_Renderer> renderer_;
};

}  // namespace kolvane
