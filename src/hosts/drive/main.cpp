// kolvane-drive: the real game with no window and no sound, played from standard input.

#include <csignal>
#include <iostream>

#include "hosts/desktop/asset_folder.h"
#include "hosts/desktop/screenshot.h"
#include "hosts/desktop/sqlite_storage.h"
#include "hosts/drive/driver.h"

namespace kolvane {
namespace {

constexpr int kBadUsage = 2;

// Serves as the parsed command line and as the Host that drive() gives the game, so --offline
// takes effect through networkReachable().
struct Options : Host {
  std::filesystem::path save;
  bool offline = false;
  bool trace = false;

  bool networkReachable() override { return !offline; }

  // Starts at 1 to skip the program's name. False means an unknown option, or a --save with a
  // missing or empty value; an empty path has to stay free, as storageFor() reads it as no --save.
  bool parse(std::span<char*> arguments) {
    for (size_t i = 1; i < arguments.size(); ++i) {
      const std::string_view option = arguments[i];
      if (option == "--offline") {
        offline = true;
      } else if (option == "--trace") {
        trace = true;
      } else if (option == "--save" && i + 1 < arguments.size() && *arguments[i + 1] != '\0') {
        // Steps over the value, so that the loop does not read it as an option: after `--save a
        // --trace`, i goes from 1 to 2 and the loop resumes at 3.
        save = arguments[++i];
      } else {
        return false;
      }
    }
    return true;
  }
};

std::unique_ptr<Storage> storageFor(const Options& options) {
  if (options.save.empty()) return std::make_unique<MemoryStorage>();
  return std::make_unique<SqliteStorage>(
      options.save, [](const Notice& notice) { std::cerr << "kolvane-drive: " << notice.detail << '\n'; });
}

int drive(Options& options) {
  const AssetFolder assets = AssetFolder::locate();
  const SceneData scene = loadScene(assets.scene());
  const std::unique_ptr<Storage> storage = storageFor(options);
  Game game(scene, options, *storage);
  // Set before start(), so that the lines of the start are traced too.
  if (options.trace) game.engine.setTracer([](const std::string& line) { std::cout << line << '\n'; });
  game.engine.start();

  // Made at the first shot and kept for later ones. It stands before the driver, whose camera
  // refers to it.
  std::optional<Screenshots> screenshots;
  Driver driver(game, [&](const DrawList& screen, const std::string& file) {
    if (!screenshots) screenshots.emplace(assets);
    screenshots->write(screen, file);
  });

  int status = 0;
  for (std::string line; std::getline(std::cin, line);) {
    // Skipped lines get no reply, so each reply belongs to one command.
    if (!Driver::isCommand(line)) continue;
    try {
      const std::string output = driver.execute(line);
      // The flush lets a program at the other end of a pipe read the reply before it sends the
      // next command.
      std::cout << output << "ok" << std::endl;
    } catch (const std::runtime_error& error) {
      std::cout << "error: " << error.what() << std::endl;
      // Later commands still run, but the exit status stays 1. Exceptions of other kinds end the
      // run in main().
      status = 1;
    }
  }
  return status;
}

}  // namespace
}  // namespace kolvane

int main(int argc, char** argv) {
  kolvane::Options options;
  if (!options.parse({argv, static_cast<size_t>(argc)})) {
    std::cerr << "usage: kolvane-drive [--save FILE] [--offline] [--trace] < COMMANDS\n";
    return kolvane::kBadUsage;
  }
  std::signal(SIGXFSZ, SIG_IGN);  // a shot over the limit on file sizes is then an error, as on a full disk
  try {
    return kolvane::drive(options);
  } catch (const std::exception& error) {
    std::cerr << "kolvane-drive: " << error.what() << '\n';
    return 1;
  }
}
