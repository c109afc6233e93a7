#include "hosts/desktop/save_copier.h"

#include <utility>

#include "hosts/desktop/save_files.h"
#include "hosts/desktop/save_format.h"

namespace kolvane {

SaveCopier::SaveCopier(const std::filesystem::path& save)
    : save_(save), copy_(beside(save, kCopySuffix)), thread_([this](const std::stop_token& stop) {
        while (const std::optional<SavedValues> values = next(stop)) write(*values);
      }) {}

void SaveCopier::keep(SavedValues values) {
  const std::lock_guard lock(mutex_);
  waiting_ = std::move(values);
  wake_.notify_one();
}

bool SaveCopier::busy() {
  const std::lock_guard lock(mutex_);
  return waiting_ || writing_;
}

// Also says that the values before are written.
std::optional<SavedValues> SaveCopier::next(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  writing_ = false;
  wake_.wait(lock, stop, [this] { return waiting_.has_value(); });
  writing_ = waiting_.has_value();
  return std::exchange(waiting_, std::nullopt);
}

// On a disk that is nearly full the save comes first: a draft of the copy lasts as long as the disk takes,
// and the commits that it would crowd out in that time would stop the save again and again.
void SaveCopier::write(const SavedValues& values) const try {
  const Reading found = readSave(copy_);
  if (found.condition == Reading::kGood && found.values == values) return;
  if (roomForACopy(save_)) writeSave(copy_, found, values, Sync::kWait);
} catch (const std::runtime_error&) {
  // The save itself has these values. The older copy stays until the next commit tries again.
}

}  // namespace kolvane
