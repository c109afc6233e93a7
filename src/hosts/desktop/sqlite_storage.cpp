#include "hosts/desktop/sqlite_storage.h"

#include <csignal>

#include "hosts/desktop/save_copier.h"
#include "hosts/desktop/save_files.h"
#include "hosts/desktop/save_format.h"

namespace kolvane {
namespace {

namespace fs = std::filesystem;

constexpr const char* kRestored = "セーブデータが壊れていたため、バックアップから復元しました。\n";
constexpr const char* kNotRestored = "セーブデータが壊れていたため、最初から始めます。\n";
constexpr const char* kSavedAnew = "セーブデータが壊れていたため、いまの状態で保存し直しました。\n";
constexpr const char* kFoundDamaged = "セーブデータが壊れていました。\n";
constexpr const char* kNothingLost = "ここまでの進み具合は失われていません。\n";
constexpr const char* kKeptAside = "元のファイルは別の名前で残しました。";
constexpr const char* kLeftAlone = "元のファイルはそのまま残してあります。";
constexpr const char* kKeptAsideAfterAll =
    "セーブを再開しました。\n壊れていた元のファイルは、別の名前で残しました。";
constexpr const char* kCannotRead =
    "セーブデータを読み込めませんでした。\nこのまま遊べますが、セーブされないことがあります。\n"
    "ファイルを確認して、ゲームを起動し直してください。";
constexpr const char* kCannotWrite =
    "セーブできませんでした。\n空き容量と、保存先に書き込めるかを確認してください。\n"
    "このまま遊べます。書き込めるようになると、セーブを再開します。";

constexpr const char* kNotAFile =
    "セーブの保存先がファイルではないため、セーブできません。\n保存先のファイルを確認してください。\n";

void requireReadable(const Reading& reading) {
  if (reading.condition == Reading::kUnreadable) throw std::runtime_error(reading.problem);
}

}  // namespace

SqliteStorage::SqliteStorage(fs::path file, std::function<void(const Notice&)> tell)
    : file_(std::move(file)), tell_(std::move(tell)) {}

SqliteStorage::~SqliteStorage() = default;

SavedValues SqliteStorage::load() {
  std::signal(SIGXFSZ, SIG_IGN);  // a limit on file sizes is then a full disk, and does not end the game
  file_ = resolvePath(file_);
  std::error_code ignored;
  if (!file_.has_filename() || fs::is_directory(file_, ignored) || fs::is_other(file_, ignored)) {
    throw std::runtime_error(kNotAFile + file_.string() + " is not a file, and cannot hold a save");
  }
  try {
    lock();
  } catch (const std::system_error&) {
    // The save may be readable all the same. Nothing is stored without the lock.
  }
  copier_ = std::make_unique<SaveCopier>(file_);

  const Reading save = readSave(file_);
  const Reading start = lastGood(save);
  values_ = start.values;
  if (save.condition == Reading::kUnreadable || start.condition == Reading::kUnreadable) {
    reportFailure(kCannotRead, (save.condition == Reading::kUnreadable ? save : start).problem);
  } else {
    store(values_, &save);  // creates or mends the file, if that is needed
  }
  return values_;
}

bool SqliteStorage::commit(const SavedValues& changed) {
  SavedValues wanted = changed;
  wanted.insert(values_.begin(), values_.end());
  if (!store(wanted)) return false;
  values_ = std::move(wanted);
  return true;
}

bool SqliteStorage::copying() { return copier_->busy(); }

void SqliteStorage::lock() {
  if (lock_ && lock_->held()) return;
  claimed_ = false;
  lock_ = std::make_unique<SaveLock>(file_);
}

// A missing save was deleted on purpose, and its copy is not wanted.
Reading SqliteStorage::lastGood(const Reading& save) const {
  if (save.condition == Reading::kGood || save.condition == Reading::kMissing) return save;
  return readSave(beside(file_, kCopySuffix));
}

// A file that could not be read or locked at the start may hold a game that this one knows nothing of.
void SqliteStorage::claim(const Reading& save) {
  if (claimed_) return;
  const Reading other = lastGood(save);
  requireReadable(other);
  if (!other.values.empty() && other.values != values_) throw std::runtime_error("it holds another game");
  claimed_ = true;
}

// Looks at the file anew each time, so whatever has happened to it during play is met as at the start.
// What the start found is the game's own even if the lock then fails, before the file is looked at again.
bool SqliteStorage::store(const SavedValues& wanted, const Reading* foundAtStart) {
  Reading save = foundAtStart != nullptr ? *foundAtStart : Reading{Reading::kMissing};
  try {
    lock();
    save = readSave(file_);
    requireReadable(save);
    claim(save);
    if (save.condition == Reading::kGood) {
      updateSave(file_, save.values, wanted);
    } else {
      const fs::path aside = asideName(file_);  // the name that writing the new save gives a damaged one
      // During play, a touch never waits for the disk: the copy, which does, takes the place of a torn save.
      writeSave(file_, save, wanted, foundAtStart != nullptr ? Sync::kWait : Sync::kLater);
      reportDamage(save, aside, foundAtStart != nullptr);
    }
    copier_->keep(wanted);
    damageReported_ = failureReported_ = false;
    return true;
  } catch (const std::runtime_error& error) {
    // A file that may hold another game is not called damaged.
    if (claimed_ || foundAtStart != nullptr) reportDamage(save, std::nullopt, foundAtStart != nullptr);
    reportFailure(kCannotWrite, error.what());
    return false;
  }
}

// Names the file that a damaged save is kept as only once it is. Found at the start, the save gives way to
// its copy; found during play, to the game as it stands, which is newer than either.
void SqliteStorage::reportDamage(const Reading& save, const std::optional<fs::path>& aside, bool atStart) {
  if (save.condition != Reading::kDamaged) return;
  if (damageReported_) {
    // Only a save that failed leaves the damage told, and then as left untouched, which holds no longer.
    if (aside) {
      tell_(
          {kKeptAsideAfterAll, file_.string() + " is kept as " + aside->string() + " now that saving works"});
    }
    return;
  }
  damageReported_ = true;
  std::string message, outcome;
  if (!atStart) {
    message = std::string(aside ? kSavedAnew : kFoundDamaged) + kNothingLost;
    outcome = "; the game goes on as it stands, and nothing of it is lost";
  } else if (!values_.empty()) {
    message = kRestored;
    outcome = "; the last good copy is restored";
  } else {
    message = kNotRestored;
    outcome = "; there is no progress to restore";
  }
  tell_(
      {message + (aside ? kKeptAside : kLeftAlone),
       file_.string() + " is damaged (" + save.problem + ") and " +
           (aside ? "is kept as " + aside->string() : "is left untouched, as no new save could be written") +
           outcome});
}

void SqliteStorage::reportFailure(const char* message, const std::string& problem) {
  if (failureReported_) return;
  failureReported_ = true;
  tell_({message, "cannot save to " + file_.string() + ": " + problem});
}

}  // namespace kolvane
