// The promise to players: whatever they touch and whenever the app dies, the game can be continued and
// finished, and nothing that they hold or have earned is gone. Each check throws what it finds.
#pragma once

#include "playing.h"

namespace kolvane {

// Once the timed calls have run out: nothing of another view or screen is showing.
void checkNoLeftovers(const Playing& playing);

// From wherever the game is to the clear screen, by presses and waits alone.
void solve(Playing& playing);

// A script is driver commands, and two lines for what the driver takes from outside.
inline constexpr std::string_view kKill = "# killed here: go on in a new run with the same --save";
inline constexpr std::string_view kOffline = "# run with --offline";
using Commands = std::vector<std::string>;

// Plays a script, but for the presses that no finger could make, and checks the whole promise.
// Returns what is broken, or nothing.
std::string replay(const Commands& script);

struct Finding {
  std::string broken;
  Commands script;  // as short as it could be made
};

// Plays the walkthrough up to some point, then touches whatever is live.
std::optional<Finding> playAtRandom(unsigned seed, int touches);

std::ostream& operator<<(std::ostream& out, const Finding& finding);

}  // namespace kolvane
