// soak TOUCHES [FIRST_SEED]: seeded random players on every core, until the first finding.

#include <atomic>
#include <charconv>
#include <iostream>
#include <thread>

#include "soak/promise.h"

namespace {

// The whole text has to be a number that fits: "12x", "-1", an empty text and one too large for
// unsigned all give nothing.
std::optional<unsigned> count(std::string_view text) {
  unsigned value = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  return error == std::errc{} && end == text.end() ? std::optional(value) : std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  const auto wanted = argc == 2 || argc == 3 ? count(argv[1]) : std::nullopt;
  const auto firstSeed = argc == 3 ? count(argv[2]) : 1;
  if (!wanted || !firstSeed) {
    std::cerr << "usage: soak TOUCHES [FIRST_SEED]\n";
    return 2;
  }

  std::atomic<unsigned> nextSeed = *firstSeed;
  std::atomic<uint64_t> touched = 0;
  std::atomic<bool> broken = false;
  const auto work = [&] {
    // The touches are counted before a game is played, and games already begun are played out, so
    // the total may pass the number wanted.
    while (!broken && touched < *wanted) {
      const unsigned seed = nextSeed++;
      // The remainder is taken before the shift: seed 0 gets 3 touches, seed 7 gets 384, and seed
      // 8 gets 3 again.
      const int touches = 3 << seed % 8;  // short games end in odd places, long ones wander far
      touched += touches;
      const auto finding = kolvane::playAtRandom(seed, touches);
      // exchange lets one thread alone print, even if several find something at once.
      if (finding && !broken.exchange(true)) std::cout << "# seed " << seed << '\n' << *finding;
    }
  };
  std::vector<std::thread> players(std::max(1U, std::thread::hardware_concurrency()));
  for (std::thread& player : players) player = std::thread(work);
  for (std::thread& player : players) player.join();
  if (broken) return 1;
  std::cout << touched << " touches in " << nextSeed - *firstSeed << " games: never stuck, nothing lost\n";
}
