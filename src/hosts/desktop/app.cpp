#include "hosts/desktop/app.h"

#include <malloc.h>

#include <climits>
#include <iostream>

#include "hosts/desktop/notice_card.h"
#include "hosts/desktop/picture_file.h"

namespace kolvane {
namespace {

constexpr size_t kPicturesAhead = 6;  // the battle's longest run of 30 ms frames
constexpr int kUntilAnEvent = -1;
constexpr int64_t kMouse = INT64_MIN;  // as a finger

// Left to itself, glibc moves large blocks onto its heap, where dropped pictures leave some 60 MB of holes.
void giveFreedPicturesBack() {
#ifdef __GLIBC__
  constexpr int kLargeBlock = 128 << 10;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

// The tables and the font first, as they are read at once. Before anything is read: a large block freed
// before the threshold is set moves it, and the blocks that follow land on the heap.
SceneData loadCheckedScene(const AssetFolder& assets) {
  giveFreedPicturesBack();
  assets.checkBaked({"scene/", "font.ttf"});
  return loadScene(assets.scene());
}

}  // namespace

App::App(const AssetFolder& assets, const std::filesystem::path& save)
    : scene_(loadCheckedScene(assets)),
      host_(static_cast<int>(scene_.sources.size())),
      storage_(save, [this](const Notice& notice) { tell(notice); }),
      game_(scene_, host_, storage_),
      loading_(checkAndLoad(assets)),
      painter_(window_.renderer(), assets) {
  loading_.get();
  game_.engine.start();
  window_.show();
  clock_ = SDL_GetTicks64();
}

std::future<void> App::checkAndLoad(const AssetFolder& assets) {
  const Assets& used = game_.engine.assets();
  assets.require(used);
  return std::async(std::launch::async, [this, assets, &used] {
    // Side by side, as each takes tens of milliseconds. A file that is damaged is named as such, whatever
    // its loading made of it.
    std::future<void> checking = std::async(std::launch::async, [&assets] {
      assets.checkBaked({"pictures/", "sounds/"});
    });
    try {
      for (const std::string& name : used.pictures) measurePicture(assets.picture(name));
      host_.speaker.load(assets, used.sounds);
    } catch (...) {
      checking.get();
      throw;
    }
    checking.get();
  });
}

bool App::turn() {
  SDL_Event event;
  bool pending = SDL_WaitEventTimeout(&event, timeToSleep()) != 0;
  catchUp();
  for (; pending; pending = SDL_PollEvent(&event) != 0) handle(event);
  drawIfChanged();
  return !closed_;
}

// ---- Time ----

int App::timeToSleep() const {
  const Engine& engine = game_.engine;
  if (engine.paused()) return kUntilAnEvent;
  if (stale_) return 0;
  if (!notices_.empty()) return kUntilAnEvent;

  std::optional<GameTime> due = engine.timeToNextCall();
  if (engine.moving()) due = std::min<GameTime>(due.value_or(INT_MAX), window_.frameInterval());
  if (!due) return kUntilAnEvent;
  const auto spent = static_cast<GameTime>(SDL_GetTicks64() - clock_);
  return static_cast<int>(std::max<GameTime>(*due - spent, 0));
}

void App::catchUp() {
  const Uint64 now = SDL_GetTicks64();
  const auto elapsed = static_cast<GameTime>(now - std::exchange(clock_, now));
  if (notices_.empty()) game_.engine.advance(elapsed);
}

// The game shows an advert at every resume, so it hears only of real changes.
void App::setPaused(bool paused) {
  Engine& engine = game_.engine;
  if (paused == engine.paused()) return;
  host_.speaker.setPaused(paused);
  paused ? engine.pause() : engine.resume();
}

// ---- Events ----

void App::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) touchDown(window_.locate(event.button), kMouse);
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) touchUp(window_.locate(event.button), kMouse);
      break;
    case SDL_FINGERDOWN: touchDown(window_.locate(event.tfinger), event.tfinger.fingerId); break;
    case SDL_FINGERUP: touchUp(window_.locate(event.tfinger), event.tfinger.fingerId); break;
    case SDL_WINDOWEVENT: handle(event.window); break;
    case SDL_QUIT:
      setPaused(true);  // a last chance for a save that had failed
      closed_ = true;
      break;
    default: break;
  }
}

void App::handle(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED: setPaused(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: setPaused(false); break;
    case SDL_WINDOWEVENT_EXPOSED: stale_ = true; break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: stale_ = resized_ = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST: game_.engine.cancelTouch(); break;
    default: break;
  }
}

void App::touchDown(Point point, int64_t finger) {
  if (!notices_.empty()) {
    noticeFinger_ = finger;
  } else if (kCanvas.contains(point)) {
    game_.engine.touchDown(point, finger);
  }
}

void App::touchUp(Point point, int64_t finger) {
  if (notices_.empty()) {
    game_.engine.touchUp(point, finger);
    return;
  }
  game_.engine.cancelTouch();
  if (noticeFinger_ != finger) return;
  noticeFinger_.reset();
  notices_.pop_front();
  stale_ = true;
}

void App::tell(const Notice& notice) {
  std::cerr << "kolvane: " << notice.detail << '\n';
  notices_.push_back(notice.message);
  stale_ = true;
}

// ---- Drawing ----

void App::drawIfChanged() {
  Engine& engine = game_.engine;
  if (engine.paused()) return;
  if (engine.takeChange() || stale_) {
    DrawList screen = engine.drawList();
    if (!notices_.empty()) addNoticeCard(screen, notices_.front());
    painter_.draw(screen);
    SDL_RenderPresent(window_.renderer());
    stale_ = std::exchange(resized_, false);
    ++framesDrawn_;
  }
  painter_.prepare(engine.upcomingPictures(kPicturesAhead));
}

}  // namespace kolvane
