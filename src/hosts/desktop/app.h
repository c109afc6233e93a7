// The game in its window, on the real clock.
#pragma once

#include <deque>
#include <future>

#include "game/game.h"
#include "hosts/desktop/desktop_host.h"
#include "hosts/desktop/painter.h"
#include "hosts/desktop/sqlite_storage.h"
#include "hosts/desktop/window.h"

namespace kolvane {

class App {
 public:
  // SDL's video must be open. The assets are checked first: if they are at fault, the save is untouched.
  App(const AssetFolder& assets, const std::filesystem::path& save);

  // One turn of the loop: sleeps until something is due or an event comes, and draws if anything changed.
  // False once the window is closed.
  bool turn();

  // ---- For the tests and the benchmarks ----
  Game& game() { return game_; }
  const Window& window() const { return window_; }
  const Painter& painter() const { return painter_; }
  int framesDrawn() const { return framesDrawn_; }
  void drawIfChanged();

 private:
  std::future<void> checkAndLoad(const AssetFolder& assets);
  int timeToSleep() const;
  void catchUp();
  void handle(const SDL_Event& event);
  void handle(const SDL_WindowEvent& event);
  void touchDown(Point point, int64_t finger);
  void touchUp(Point point, int64_t finger);
  void setPaused(bool paused);
  void tell(const Notice& notice);

  std::deque<std::string> notices_;      // the first is on screen, and holds the game's clock
  std::optional<int64_t> noticeFinger_;  // came down on it
  bool stale_ = true;                    // a frame is due for a reason that the engine does not know
  // A driver may draw the first frame after a resize at the old size (Mesa's software one does if the window
  // had not yet shown a frame), so the frame after it is drawn as well.
  bool resized_ = false;
  bool closed_ = false;
  int framesDrawn_ = 0;
  Uint64 clock_ = 0;  // the real time up to which the game has run

  const SceneData scene_;
  DesktopHost host_;
  SqliteStorage storage_;
  Game game_;
  std::future<void> loading_;  // goes on while the window opens
  Window window_;
  Painter painter_;
};

}  // namespace kolvane
