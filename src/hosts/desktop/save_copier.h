// Keeps the last good copy of the save. It waits for the disk, so it has a thread of its own.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/host.h"

namespace kolvane {

class SaveCopier {
 public:
  // Of the save at `save`.
  explicit SaveCopier(const std::filesystem::path& save);

  // Returns at once. Newer values overtake those still waiting; the destructor waits for the newest.
  void keep(SavedValues values);

  // Whether values that it was given are still to be written, or are being written.
  bool busy();

 private:
  std::optional<SavedValues> next(const std::stop_token& stop);
  void write(const SavedValues& values) const;

  const std::filesystem::path save_, copy_;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::optional<SavedValues> waiting_;
  bool writing_ = false;
  std::jthread thread_;  // last, as it uses the others
};

}  // namespace kolvane
