// The save: one SQLite file, which holds the state before an event or after it whenever the game dies.
// No trouble with the file stops the game, and nothing that might be a player's progress is overwritten.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "engine/host.h"

namespace kolvane {

class SaveCopier;
class SaveLock;
struct Reading;

// Something about the save that the player must hear.
struct Notice {
  std::string message;  // for the player, in Japanese
  std::string detail;   // for the terminal, with the file's name
};

class SqliteStorage final : public Storage {
 public:
  // Touches no file until `load`.
  SqliteStorage(std::filesystem::path file, std::function<void(const Notice&)> tell);
  ~SqliteStorage() override;

  // Throws a std::runtime_error if another copy of the game has this save, or the name is no file's.
  SavedValues load() override;
  bool commit(const SavedValues& changed) override;

  // For the tests: whether the copy of the last commit is still being written.
  bool copying();

 private:
  void lock();
  Reading lastGood(const Reading& save) const;
  void claim(const Reading& save);
  bool store(const SavedValues& wanted, const Reading* foundAtStart = nullptr);
  void reportDamage(const Reading& save, const std::optional<std::filesystem::path>& aside, bool atStart);
  void reportFailure(const char* message, const std::string& problem);

  std::filesystem::path file_;
  std::function<void(const Notice&)> tell_;
  SavedValues values_;    // as loaded, or as last committed
  bool claimed_ = false;  // the game being played is known to continue the one in the file
  bool damageReported_ = false;
  bool failureReported_ = false;
  std::unique_ptr<SaveLock> lock_;
  std::unique_ptr<SaveCopier> copier_;  // finishes before the lock goes
};

}  // namespace kolvane
