// The real program and the bare one, watched from outside.

#include <thread>

#include "rows.h"

namespace kolvane {
namespace {

// Being odd, it gives a true middle value: median() takes index 20 * 50 / 100 = 10, with ten
// values on either side.
constexpr int kStarts = 21;
constexpr int kStillRounds = 9;
constexpr int kSettleMillis = 1000;
constexpr int kMostFrames = 500;  // a program that never settles is not waited for
constexpr std::chrono::seconds kStillTime{2};

// The watch starts before the program does, so creating the process and loading the probe count
// for both programs alike. The time is taken before `program` is destroyed, so ending it is not
// included.
double millisToFirstFrame(const Command& command) {
  const Stopwatch watch;
  const Process program(reportingFrames(command));
  program.readLine();
  return watch.millis();
}

// Of all its threads.
double processorMillis(const Process& program) {
  clockid_t clock{};
  timespec used{};
  if (clock_getcpuclockid(program.id(), &clock) != 0 || clock_gettime(clock, &used) != 0) {
    throw std::runtime_error("cannot read a program's processor time");
  }
  return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

// Reads frame lines until none comes for kSettleMillis, so even a quiet program costs that one
// wait. A result of kMostFrames means that it gave up, not that the program has settled.
int framesUntilQuiet(const Process& program) {
  int frames = 0;
  for (; program.writesWithin(kSettleMillis) && frames < kMostFrames; ++frames) program.readLine();
  return frames;
}

}  // namespace

Row measureStart(Setting& setting) {
  const std::string save = setting.newSave();
  std::vector<double> game, bare, ratios;
  for (int i = 0; i < kStarts; ++i) {
    game.push_back(millisToFirstFrame({GAME_PROGRAM, "--save", save}));
    bare.push_back(millisToFirstFrame({BARE_PROGRAM, setting.titlePicture()}));
    // Each start of the game is divided by the bare start right after it, so a slow spell of the
    // machine weighs on both. The row is judged by the median of these ratios, not by the ratio of
    // the medians.
    ratios.push_back(game.back() / bare.back());
  }
  return {"start to the title on screen",
          text(median(game), " ms"),
          text(median(bare), " ms"),
          text(median(ratios), " times"),
          "2 times",
          median(ratios) <= 2};
}

// The two wait side by side, so that they meet the same load.
Row measureStillScreen(Setting& setting) {
  std::vector<double> game, bare, ratios;
  int frames = 0;
  for (int i = 0; i < kStillRounds; ++i) {
    const Process bareProgram(reportingFrames({BARE_PROGRAM, setting.titlePicture()}));
    bareProgram.readLine();
    const Process gameProgram(reportingFrames({GAME_PROGRAM, "--save", setting.newSave()}));
    gameProgram.readLine();
    // The frames with which the game settles are read and dropped here; otherwise they would count
    // as drawn on a still screen.
    framesUntilQuiet(gameProgram);

    // Both programs are read in the same order before and after the sleep, so the two spans are
    // nearly equal.
    const double gameBefore = processorMillis(gameProgram), bareBefore = processorMillis(bareProgram);
    std::this_thread::sleep_for(kStillTime);
    // Divided by the seconds slept: 3 ms used in 2 s is 1.5 ms a second.
    game.push_back((processorMillis(gameProgram) - gameBefore) / kStillTime.count());
    bare.push_back((processorMillis(bareProgram) - bareBefore) / kStillTime.count());
    ratios.push_back(game.back() / bare.back());
    // Lines written during the sleep are still unread, so this counts them, and any that follow
    // until a quiet second. It comes after the processor readings because its waiting would
    // lengthen their span.
    frames += framesUntilQuiet(gameProgram);
  }
  return {"a still screen",
          text(frames, " frames; ", median(game), " ms of processor a second"),
          text(median(bare), " ms a second"),
          text(median(ratios), " times"),
          "no frames; 1.2 times",
          frames == 0 && median(ratios) <= 1.2};
}

}  // namespace kolvane
