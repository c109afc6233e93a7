#include "hosts/desktop/sqlite_storage.h"

#include <sqlite3.h>

namespace kolvane {

SqliteStorage::SqliteStorage(std::filesystem::path file, std::function<void(const Notice&)> tell)
    : file_(std::move(file)), tell_(std::move(tell)) {}

SqliteStorage::~SqliteStorage() { sqlite3_close(db_); }

SavedValues SqliteStorage::load() {
  sqlite3_stmt* select = nullptr;
  if (sqlite3_open(std::filesystem::absolute(file_).c_str(), &db_) != SQLITE_OK ||
      sqlite3_exec(db_, "CREATE TABLE IF NOT EXISTS store(key TEXT PRIMARY KEY, value INTEGER NOT NULL)",
                   nullptr, nullptr, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db_, "SELECT key, value FROM store", -1, &select, nullptr) != SQLITE_OK) {
    throw std::runtime_error(file_.string() + ": " + sqlite3_errmsg(db_));
  }
  SavedValues values;
  while (sqlite3_step(select) == SQLITE_ROW) {
    values.emplace(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)),
                   sqlite3_column_int(select, 1));
  }
  sqlite3_finalize(select);
  return values;
}

bool SqliteStorage::commit(const SavedValues& changed) {
  sqlite3_stmt* put = nullptr;
  bool ok = sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK &&
            sqlite3_prepare_v2(db_, "REPLACE INTO store VALUES(?, ?)", -1, &put, nullptr) == SQLITE_OK;
  for (const auto& [key, value] : changed) {
    if (!ok) break;
    sqlite3_bind_text(put, 1, key.c_str(), -1, SQLITE_STATIC);
    sqlite3_bind_int(put, 2, value);
    ok = sqlite3_step(put) == SQLITE_DONE && sqlite3_reset(put) == SQLITE_OK;
  }
  sqlite3_finalize(put);
  if (ok && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  tell_({"セーブできませんでした。", file_.string() + ": " + sqlite3_errmsg(db_)});
  sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

}  // namespace kolvane
