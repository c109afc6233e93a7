#include "hosts/desktop/save_copier.h"

#include <utility>

#include "hosts/desktop/save_format.h"

namespace kolvane {

SaveCopier::SaveCopier(std::filesystem::path copy)
    : copy_(std::move(copy)), thread_([this](const std::stop_token& stop) {
        while (const std::optional<SavedValues> values = next(stop)) write(*values);
      }) {}

void SaveCopier::keep(SavedValues values) {
  const std::lock_guard lock(mutex_);
  waiting_ = std::move(values);
  wake_.notify_one();
}

std::optional<SavedValues> SaveCopier::next(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  wake_.wait(lock, stop, [this] { return waiting_.has_value(); });
  return std::exchange(waiting_, std::nullopt);
}

void SaveCopier::write(const SavedValues& values) const try {
  const Reading found = readSave(copy_);
  if (found.condition != Reading::kGood || found.values != values)
    writeSave(copy_, found, values, Sync::kWait);
} catch (const std::runtime_error&) {
  // The save itself has these values. The older copy stays until the next commit tries again.
}

}  // namespace kolvane
