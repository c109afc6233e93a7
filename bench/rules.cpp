// The game and the engine with no window, under Google Benchmark.

#include <benchmark/benchmark.h>

#include "hurrying.h"
#include "rows.h"

namespace {
// One count for each thread, so a reading before and after a call sees only what the calling
// thread allocated.
thread_local size_t allocations = 0;
}

// The standard library's other forms of `new` call this one, and its `delete` calls free.
[[gnu::noinline]] void* operator new(size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}

namespace kolvane {
namespace {

constexpr int kRepetitions = 9;
constexpr double kSecondsEach = 0.2;
constexpr double kTimesGameTime = 10'000;

using Run = benchmark::BenchmarkReporter::Run;

// The median of several repetitions, in microseconds of real time.
Run medianRun(const std::function<void(benchmark::State&)>& body) {
  // With repetitions, Google Benchmark reports its aggregates as further runs beside the single
  // ones. Only the one named "median" is kept.
  struct Reporter : benchmark::BenchmarkReporter {
    Run median;
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
      for (const Run& run : runs) {
        if (run.aggregate_name == "median") median = run;
      }
    }
  } reporter;
  benchmark::RegisterBenchmark("row", body)
      ->Repetitions(kRepetitions)
      ->MinTime(kSecondsEach)
      ->UseRealTime()
      ->Unit(benchmark::kMicrosecond);
  benchmark::RunSpecifiedBenchmarks(&reporter, "all");
  // The registered body refers to its caller's local variables, and "all" picks whatever is
  // registered. Without this, the next call would run the old body again.
  benchmark::ClearRegisteredBenchmarks();
  return reporter.median;
}

// The engine's only way to the disk.
struct CountingStorage : Storage {
  SqliteStorage disk;
  size_t commits = 0;

  explicit CountingStorage(const std::string& file) : disk(file, [](const Notice&) {}) {}
  SavedValues load() override { return disk.load(); }
  bool commit(const SavedValues& changed) override {
    // Counted before the disk is asked, so a commit that fails is counted too.
    ++commits;
    return disk.commit(changed);
  }
};

// The counts are totals over every save made, including the trial passes by which Google Benchmark
// settles its number of iterations. `micros` is the median time of a single save.
struct Autosave {
  size_t saves = 0, allocations = 0, commits = 0;
  double micros = 0;

  std::string describe() const {
    return text(micros, " µs; ", allocations, " allocations and ", commits, " commits in ", saves, " saves");
  }
};

// In the middle of a game, with one saved value changed by `step` before each.
Autosave autosave(Setting& setting, int step) {
  // A step of 0 leaves the value as it was, so each save finds nothing new; a step of 1 gives each
  // save one change to write.
  Host host;
  CountingStorage storage(setting.newSave());
  Game game(realScene(), host, storage);
  game.engine.start();
  for (const std::string& command : commandsBefore("safe")) Driver(game).execute(command);
  const Operation& save = *game.director->findOperation("SAVE");
  int& value = *std::get<int*>(game.director->findField("HINT2")->value);
  // Writes whatever the walkthrough has left unsaved, so that the first counted save does not pay
  // for it. The commit count is cleared only after this.
  game.engine.run(save);

  Autosave result;
  storage.commits = 0;
  result.micros = medianRun([&](benchmark::State& state) {
                    for ([[maybe_unused]] auto iteration : state) {
                      value += step;
                      // Read right beside the save, so that allocations made by the benchmark's
                      // own loop stay out of the sum.
                      const size_t before = allocations;
                      game.engine.run(save);
                      result.allocations += allocations - before;
                      ++result.saves;
                    }
                  }).GetAdjustedRealTime();
  result.commits = storage.commits;
  return result;
}

}  // namespace

Row measureAutosave(Setting& setting) {
  // Only the unchanged case decides whether the row is met. The changed one is there to compare
  // with, and the times are shown but not judged.
  const Autosave same = autosave(setting, 0), changed = autosave(setting, 1);
  const bool met = same.allocations == 0 && same.commits == 0;
  return {"an autosave with nothing changed",
          same.describe(),
          "with one value changed: " + changed.describe(),
          text(same.allocations, " allocations, ", same.commits, " disk accesses"),
          "none of either",
          met};
}

// Each pass makes a new game object and binds it to the scene.
Row measureWalkthrough(Setting& /*setting*/) {
  const std::vector<std::string> commands = commandsBefore();
  double gameMillis = 0;
  const auto play = [&](benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
      Playing playing;
      Driver driver(*playing.game);
      for (const std::string& command : commands) driver.execute(command);
      // Each pass overwrites this, so the last one's game time is set against the median real
      // time. The two compare only because each pass plays the same commands from a new game.
      gameMillis = static_cast<double>(playing.game->engine.now());
    }
  };
  // The median comes in microseconds, and the division makes it milliseconds like the game's
  // clock. For example, 600,000 ms of game time played in 60 ms is 10,000 times, which just meets
  // the target.
  const double millis = medianRun(play).GetAdjustedRealTime() / 1000;
  const double times = gameMillis / millis;
  return {"the whole walkthrough, no drawing",
          text(millis, " ms"),
          text(gameMillis / 1000, " s of game time"),
          text(std::lround(times), " times faster"),
          "10,000 times",
          times >= kTimesGameTime};
}

}  // namespace kolvane
