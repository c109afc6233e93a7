// kolvane: the game in a window.

#include <fcntl.h>
#include <unistd.h>

#include <iostream>

#include "hosts/desktop/app.h"
#include "hosts/desktop/asset_folder.h"

namespace kolvane {
namespace {

namespace fs = std::filesystem;

constexpr int kBadUsage = 2;
constexpr const char* kInstallAgain =
    "インストールされたゲームのファイルが、壊れているか足りません。\n"
    "ゲームをインストールし直してください。\n"
    "The installed game is damaged or incomplete. Install it again.\n";
constexpr const char* kUsage =
    "usage: kolvane [--save FILE] [--help]\n"
    "  --save FILE  keep the game in FILE, not in ~/.local/share/kolvane/save.sqlite\n"
    "  --help       show this text\n";

fs::path dataFolder() {
  const auto variable = [](const char* name) { return fs::path(std::getenv(name) ? std::getenv(name) : ""); };
  if (fs::path data = variable("XDG_DATA_HOME"); data.is_absolute()) return data;
  if (const fs::path home = variable("HOME"); !home.empty()) return home / ".local" / "share";
  throw std::runtime_error(
      "HOME が設定されていないため、セーブの保存先がありません。\n"
      "--save FILE で保存先のファイルを指定してください。\n"
      "HOME is not set, so there is no place for the save; name one with --save FILE");
}

fs::path usualSave() {
  const fs::path folder = dataFolder() / "kolvane";
  std::error_code reportedByTheStorage;
  fs::create_directories(folder, reportedByTheStorage);
  return folder / "save.sqlite";
}

// A game started from a menu has no terminal, so a refusal is told in a box as well, where a window could
// be seen. The box has a process of its own: the refusal waits for nobody, and its output ends with it.
void showInABox(const char* message) {
  if (fork() != 0) return;
  const int nothing = open("/dev/null", O_RDWR);
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(nothing, stream);
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Kolvane", message, nullptr);
  _exit(0);
}

void play(const fs::path& save, bool& seen) {
  const Library display = openDisplay();
  seen = true;
  App app(AssetFolder::locate(), save.empty() ? usualSave() : save);
  while (app.turn()) {
  }
}

}  // namespace
}  // namespace kolvane

int main(int argc, char** argv) {
  std::filesystem::path save;
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    if (option == "--help") {
      std::cout << kolvane::kUsage;
      return 0;
    }
    if (option != "--save" || i + 1 == argc || *argv[i + 1] == '\0') {
      std::cerr << kolvane::kUsage;
      return kolvane::kBadUsage;
    }
    save = argv[++i];
  }
  bool seen = false;  // a window could be opened
  try {
    kolvane::play(save, seen);
  } catch (const std::exception& error) {
    // What a player can mend comes first, in the player's own language; the files, for an engineer, after.
    const bool damaged = dynamic_cast<const kolvane::InstallError*>(&error) != nullptr;
    const std::string message = (damaged ? kolvane::kInstallAgain : "") + std::string(error.what());
    std::cerr << "kolvane: " << message << '\n';
    if (seen) kolvane::showInABox(message.c_str());
    return 1;
  }
}
