// kolvane-bench: measures each promise of speed beside its yardstick, and prints the table.
// Fails if one is missed. The arguments choose rows; without any, all are measured.

#include <iostream>

#include "hosts/desktop/window.h"
#include "rows.h"

namespace kolvane {
namespace {

// The rows run in this order, whatever the order of the arguments. Memory stands first because it
// reads the peak of this very process, which would still carry the mark of a heavier row run
// before it.
constexpr std::pair<std::string_view, Row (*)(Setting&)> kRows[] = {
    {"memory", measureMemory},          {"touch", measureTouch},   {"start", measureStart},
    {"still", measureStillScreen},      {"battle", measureBattle}, {"autosave", measureAutosave},
    {"walkthrough", measureWalkthrough}};

// Opens a window of its own, so it has to be called while measure() holds the display. The load is
// the one-minute average once the rows are done, and stays 0 if the system gives none.
void describeDisplay() {
  const Window window;
  SDL_RendererInfo renderer;
  SDL_GetRendererInfo(window.renderer(), &renderer);
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(window.renderer(), &width, &height);
  double load = 0;
  getloadavg(&load, 1);
  std::cout << text("\nWindow ", width, "x", height, ", ", SDL_GetCurrentVideoDriver(), ", ", renderer.name,
                    "; ", SDL_GetCPUCount(), " cores, load ", load, ".\n");
}

bool measure(const std::vector<std::string_view>& chosen) {
  const Library display = openDisplay();
  Setting setting;
  bool allMet = true;
  std::cout << "| what | the game | yardstick | result | must reach | met |\n|---|---|---|---|---|---|"
            << std::endl;
  for (const auto& [name, measureRow] : kRows) {
    // A name given twice still runs its row once, since the loop goes over the table and not over
    // the arguments.
    if (!chosen.empty() && std::ranges::count(chosen, name) == 0) continue;
    const Row row = measureRow(setting);
    for (const std::string& cell : {row.what, row.game, row.yardstick, row.result, row.target}) {
      std::cout << "| " << cell << ' ';
    }
    std::cout << (row.met ? "| yes |" : "| **no** |") << std::endl;
    // A missed row does not end the run: the rest are still measured, and the miss shows in the
    // exit status.
    allMet = allMet && row.met;
  }
  describeDisplay();
  return allMet;
}

}  // namespace
}  // namespace kolvane

int main(int argc, char** argv) {
  const std::vector<std::string_view> chosen(argv + 1, argv + argc);
  for (const std::string_view name : chosen) {
    // All names are checked before anything is measured, so an unknown one ends at once with
    // status 2. Status 1 is kept for a missed promise or an exception.
    if (std::ranges::count(kolvane::kRows, name, [](const auto& row) { return row.first; }) > 0) continue;
    std::cerr << "usage: kolvane-bench";
    for (const auto& row : kolvane::kRows) std::cerr << " [" << row.first << ']';
    std::cerr << '\n';
    return 2;
  }
  // The last argument, 0, keeps a driver that the caller has already chosen. SDL reads the
  // variable when it opens the sound, so this must come before measure().
  setenv("SDL_AUDIODRIVER", "dummy", 0);  // mixes in real time, like a device, but in silence
  try {
    return kolvane::measure(chosen) ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "kolvane-bench: " << error.what() << '\n';
    return 1;
  }
}
