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
  explicit SaveCopier(std::filesystem::path copy);

  // Returns at once. Newer values overtake those still waiting; the destructor waits for the newest.
  void keep(SavedValues values);

 private:
  std::optional<SavedValues> next(const std::stop_token& stop);
  void write(const SavedValues& values) const;

  const std::filesystem::path copy_;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::optional<SavedValues> waiting_;
  std::jthread thread_;  // last, as it uses the others
};

}  // namespace kolvane
