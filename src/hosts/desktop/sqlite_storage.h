// The save: one SQLite file.
#pragma once

#include <filesystem>
#include <functional>

#include "engine/host.h"

struct sqlite3;

namespace kolvane {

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

  SavedValues load() override;
  bool commit(const SavedValues& changed) override;

 private:
  std::filesystem::path file_;
  std::function<void(const Notice&)> tell_;
  sqlite3* db_ = nullptr;
};

}  // namespace kolvane
