// Scripts that once broke the promise to players, and saves that no game wrote.

#include <gmock/gmock.h>

#include <fstream>
#include <random>

#include "soak/promise.h"

namespace kolvane {
namespace {

TEST(Promise, HoldsForEveryScriptThatOnceBrokeIt) {
  int scripts = 0;
  for (const auto& entry : std::filesystem::directory_iterator(KOLVANE_SOURCE "/tests/scripts/findings")) {
    Commands script;
    std::ifstream file(entry.path());
    for (std::string line; std::getline(file, line);) script.push_back(line);
    EXPECT_EQ(replay(script), "") << entry.path();
    ++scripts;
  }
  // An empty folder would otherwise pass with nothing replayed.
  EXPECT_GT(scripts, 0);
}

TEST(Promise, AnyIntegersInTheStoreAreHarmlessAndANewGamePlaysToTheEnd) {
  // Repeats weight the draw: of 16 entries, three are 1 and two are 0.
  constexpr int kOdd[] = {INT_MIN, -1, 0, 0, 1, 1, 1, 2, 3, 4, 5, 12, 13, 99, 999, INT_MAX};
  // Only the keys of this store are used; the values are replaced for each seed.
  SavedValues saved = Playing().storage.values;
  for (unsigned seed = 0; seed < 60; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    // Seeds 0, 4, 8 and so on draw from all integers, the others from kOdd.
    for (auto& [key, value] : saved)
      value = seed % 4 == 0 ? static_cast<int>(random()) : kOdd[random() % std::size(kOdd)];
    Playing p(saved);
    for (int touch = 0; touch < 400; ++touch) {
      const std::vector<Target> targets = p.game->engine.stage().targets();
      if (!targets.empty()) p.game->engine.tap(targets[random() % targets.size()].at);
      p.play("2");
    }

    // The touches may have changed the store, so the odd values are put back: the new game has to
    // cope with them, not with what play left.
    p.storage.values = saved;
    p.restart();
    p.play("hazimekara");
    if (p.live("Ral")) p.play("Ral");
    EXPECT_NO_THROW(solve(p));
  }
}

}  // namespace
}  // namespace kolvane
