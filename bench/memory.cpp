// Ten whole games in one window, with every picture drawn and every sound played.

#include <unistd.h>

#include <fstream>

#include "hurrying.h"
#include "rows.h"

namespace kolvane {
namespace {

constexpr int kGames = 10;
constexpr double kAllowance = 100;  // MB
constexpr double kNoise = 2;        // MB by which the allocator's layout differs from game to game

// From the clear screen to a new game's wipe, which the walkthrough's first command would have started.
constexpr const char* kPlayAgain[] = {"wait 1",           "press boTAI2", "wait 3",
                                      "press hazimekara", "wait 1",       "press Ral"};

double statusMegabytes(pid_t process, std::string_view key) {
  std::ifstream status(text("/proc/", process, "/status"));
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(key)) return std::stod(line.substr(key.size())) * 1024 / 1e6;
  }
  throw std::runtime_error("cannot read a program's memory use");
}

double residentMegabytes(pid_t process) { return statusMegabytes(process, "VmRSS:"); }
double peakMegabytes(pid_t process) { return statusMegabytes(process, "VmHWM:"); }

double barePeak(const Setting& setting) {
  const Process bare(reportingFrames({BARE_PROGRAM, setting.titlePicture()}));
  bare.readLine();
  return peakMegabytes(bare.id());
}

}  // namespace

Row measureMemory(Setting& setting) {
  const double bare = barePeak(setting);
  App app(setting.assets, setting.newSave());
  std::vector<std::string> commands = commandsBefore();
  std::vector<double> resident;
  for (int game = 0; game < kGames; ++game) {
    if (game == 1)
      commands.insert(commands.erase(commands.begin()), std::begin(kPlayAgain), std::end(kPlayAgain));
    for (const std::string& command : commands) hurryThrough(app, command);
    resident.push_back(residentMegabytes(getpid()));
  }
  const double peak = peakMegabytes(getpid());
  const double growth = resident.back() - resident.front();
  return {"peak memory over ten games",
          text(peak, " MB; ", resident.front(), " MB after the first, ", resident.back(), " after the last"),
          text(bare, " MB"),
          text(peak - bare, " MB more; grew by ", growth, " MB"),
          "100 MB more; no growth",
          peak - bare <= kAllowance && growth <= kNoise};
}

}  // namespace kolvane
