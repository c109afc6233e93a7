#include "hosts/desktop/window.h"

#include "hosts/desktop/letterbox.h"

namespace kolvane {
namespace {

constexpr float kShareOfScreen = 0.9F;  // leaves room for the title bar
constexpr SDL_Point kSizeStep{18, 32};  // the canvas's shape; at its multiples the stage lies on whole pixels
constexpr int kFewestSteps = 10;
constexpr int kUsualRefreshRate = 60;

constexpr const char* kNoDisplay =
    "there is no display to open the game's window on.\n"
    "Start it from a graphical desktop (DISPLAY or WAYLAND_DISPLAY must be set; over SSH, use `ssh -X`),\n"
    "or run `make serve` and play the browser version.";

// SDL falls back on these, with which the game would run where nobody sees it.
bool isUnseen(std::string_view driver) {
  return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

SDL_Point sizeThatFitsScreen() {
  SDL_Rect screen{};
  SDL_GetDisplayUsableBounds(0, &screen);
  const auto fitting = static_cast<float>(std::min(screen.w / kSizeStep.x, screen.h / kSizeStep.y));
  const int steps = std::max(static_cast<int>(fitting * kShareOfScreen), kFewestSteps);
  return {steps * kSizeStep.x, steps * kSizeStep.y};
}

}  // namespace

Library openDisplay() {
  SDL_SetHint(SDL_HINT_APP_NAME, "Kolvane");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || isUnseen(SDL_GetCurrentVideoDriver())) {
    SDL_Quit();
    throw std::runtime_error(kNoDisplay);
  }
  return {0, SDL_Quit, "display"};
}

Window::Window() {
  const SDL_Point size = sizeThatFitsScreen();
  window_ = own(SDL_CreateWindow("Kolvane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                 SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                "cannot open the window");
  renderer_ =
      own(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC), "cannot draw in the window");
  SDL_SetWindowMinimumSize(window_.get(), kFewestSteps * kSizeStep.x, kFewestSteps * kSizeStep.y);

  // The game has no use for these, so they shall not wake it.
  SDL_EventState(SDL_MOUSEMOTION, SDL_IGNORE);
  SDL_EventState(SDL_FINGERMOTION, SDL_IGNORE);
  SDL_StopTextInput();
}

int Window::frameInterval() const {
  SDL_DisplayMode mode{};
  SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
  return 1000 / std::max(mode.refresh_rate, kUsualRefreshRate);
}

// On a dense screen the mouse counts in points, not in pixels.
Point Window::locate(const SDL_MouseButtonEvent& click) const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  const auto fraction = [](int at, int length) {
    return (static_cast<float>(at) + 0.5F) / static_cast<float>(length);
  };
  return locateFraction({fraction(click.x, width), fraction(click.y, height)});
}

Point Window::locate(const SDL_TouchFingerEvent& touch) const { return locateFraction({touch.x, touch.y}); }

Point Window::locateFraction(Point ofWindow) const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  return Letterbox(width, height)
      .toCanvas({ofWindow.x * static_cast<float>(width), ofWindow.y * static_cast<float>(height)});
}

}  // namespace kolvane
