// Each way in which the battle can go, in real time through the real loop, on a screen of 60 Hz.

#include <thread>

#include "hurrying.h"
#include "rows.h"

namespace kolvane {
namespace {

constexpr GameTime kMustBeSeen = 30;  // ms for which a frame stands
constexpr std::chrono::nanoseconds kRefresh{1'000'000'000 / 60};

// The buttons to press, and for how long to watch what follows.
struct Move {
  std::vector<std::string_view> buttons;
  GameTime watch;
};
const Move kStart{{"BAok"}, 1000};
const Move kLight{{"box0", "DRBAbo"}, 1000};
const std::vector<Move> kFights[] = {{{{"BAok"}, 19'500}},                    // it strikes first
                                     {kStart, {{"DRBAbo"}, 4500}},            // provoked
                                     {kStart, {{"box5", "DRBAbo"}, 5900}},    // it dodges
                                     {kStart, {{"box0", "DRBAbo"}, 10'100}},  // it recovers from the light
                                     {kStart, kLight, {{"DRBAbo2"}, 4500}},   // it strikes back
                                     {kStart, kLight, {{"box5", "DRBAbo2"}, 4200}}};  // knocked out

// Xvfb has no refresh to wait for, so the wait is made here.
void awaitRefresh() {
  const auto sinceLast = std::chrono::steady_clock::now().time_since_epoch() % kRefresh;
  std::this_thread::sleep_for(kRefresh - sinceLast);
}

struct Tally {
  int due = 0, missed = 0, delayed = 0;
};

// Follows the pictures that the game puts on the battle's overlays, and whether each reached the screen.
class Watcher {
 public:
  Watcher(App& app, Tally& tally) : app_(app), tally_(tally) {
    app.game().engine.setTracer([this](const std::string& call) {
      if (call.find(" setPicture ga005") != std::string::npos) nextFrame();
    });
  }
  Watcher(const Watcher&) = delete;
  ~Watcher() { app_.game().engine.setTracer({}); }

  void play(const Move& move) {
    const Engine& engine = app_.game().engine;
    for (const std::string_view button : move.buttons) {
      queueTap(app_, button);
      app_.turn();
    }
    for (const GameTime end = engine.now() + move.watch; engine.now() < end && engine.timeToNextCall();)
      turn();
  }

 private:
  void nextFrame() {
    const GameTime now = app_.game().engine.now();
    if (since_ && now - *since_ >= kMustBeSeen) {
      ++tally_.due;
      tally_.missed += app_.framesDrawn() == drawnBefore_ ? 1 : 0;
    }
    since_ = now;
    drawnBefore_ = app_.framesDrawn();
  }

  void turn() {
    const int frames = app_.framesDrawn(), delays = app_.painter().decodingDelays();
    const std::optional<GameTime> frame = since_;
    app_.turn();
    if (since_ != frame && app_.painter().decodingDelays() != delays) ++tally_.delayed;
    if (app_.framesDrawn() != frames) awaitRefresh();
  }

  App& app_;
  Tally& tally_;
  std::optional<GameTime> since_;  // the present frame has stood
  int drawnBefore_ = 0;
};

}  // namespace

// Each fight starts with a cache that holds none of its frames.
Row measureBattle(Setting& setting) {
  Tally tally;
  for (const std::vector<Move>& fight : kFights) {
    App app(setting.assets, setting.newSave());
    for (const std::string& command : commandsBefore("battle")) Driver(app.game()).execute(command);
    app.turn();
    Watcher watcher(app, tally);
    for (const Move& move : fight) watcher.play(move);
  }
  return {"battle at 60 Hz",
          text(tally.due - tally.missed, " frames shown"),
          text(tally.due, " stand for 30 ms or more"),
          text(tally.missed, " missed; ", tally.delayed, " delayed by decoding"),
          "none missed or delayed",
          tally.due > 0 && tally.missed == 0 && tally.delayed == 0};
}

}  // namespace kolvane
