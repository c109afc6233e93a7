#include "hosts/desktop/save_format.h"

#include <sqlite3.h>

#include <cstring>
#include <memory>

#include "hosts/desktop/save_files.h"

namespace kolvane {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kMark = "Klvn";  // SQLite's application id, as the bytes of its header
constexpr size_t kMarkOffset = 68;
constexpr const char* kSetMark = "PRAGMA application_id = 0x4b6c766e";
constexpr const char* kSchema =
    "CREATE TABLE store(key TEXT PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID";
constexpr size_t kLargestSave = 1 << 20;  // a real one has 8 kB

// What is wrong with the bytes, not with the disk.
struct Malformed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

int openForSqlite(const char* file, int flags, int mode) {
  return openWithoutWaiting(file, flags, mode, true);
}

// Once for the process, before SQLite opens any file: it is then never kept waiting by a pipe in the place of
// the save or of its journal.
void openWithoutWaitingInSqlite() {
  static const bool done = [] {
    sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
    return files != nullptr && files->iVersion >= 3 && files->xSetSystemCall != nullptr &&
           files->xSetSystemCall(files, "open", reinterpret_cast<sqlite3_syscall_ptr>(&openForSqlite)) ==
               SQLITE_OK;
  }();
  if (!done) throw std::runtime_error("SQLite cannot be kept from waiting on a pipe");
}

class Database {
 public:
  using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

  explicit Database(const fs::path& file = ":memory:") {
    openWithoutWaitingInSqlite();
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    db_.reset(opened);
    check(result);
  }

  void run(const std::string& sql) { check(sqlite3_exec(db_.get(), sql.c_str(), nullptr, nullptr, nullptr)); }

  Statement prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(db_.get(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
  }

  bool step(const Statement& statement) { return check(sqlite3_step(statement.get())) == SQLITE_ROW; }

  static std::string text(const Statement& row) {
    const unsigned char* first = sqlite3_column_text(row.get(), 0);
    return {first, first + sqlite3_column_bytes(row.get(), 0)};
  }

  std::string ask(const char* sql) {
    const Statement answer = prepare(sql);
    return step(answer) ? text(answer) : "";
  }

  void setBytes(std::string_view bytes) {
    auto* own = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size()));
    if (own == nullptr) throw std::bad_alloc();
    std::memcpy(own, bytes.data(), bytes.size());
    check(sqlite3_deserialize(db_.get(), "main", own, std::ssize(bytes), std::ssize(bytes),
                              SQLITE_DESERIALIZE_FREEONCLOSE));
  }

  std::string bytes() {
    sqlite3_int64 size = 0;
    const std::unique_ptr<unsigned char, decltype(&sqlite3_free)> image(
        sqlite3_serialize(db_.get(), "main", &size, 0), sqlite3_free);
    if (!image) throw std::bad_alloc();
    return {image.get(), image.get() + size};
  }

 private:
  int check(int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) throw Malformed(sqlite3_errmsg(db_.get()));
    throw std::runtime_error(sqlite3_errmsg(db_.get()));
  }

  // Closing rolls back a transaction that an error has left open.
  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db_{nullptr, sqlite3_close};
};

// FNV-1a. SQLite checks the shape of its pages, but not the values in them.
std::string checksum(const SavedValues& values) {
  constexpr uint32_t kBasis = 2166136261;
  constexpr uint32_t kPrime = 16777619;
  uint32_t hash = kBasis;
  for (const auto& [key, value] : values) {
    for (const unsigned char byte : key + '=' + std::to_string(value) + '\n') hash = (hash ^ byte) * kPrime;
  }
  return std::to_string(static_cast<int32_t>(hash));
}

void commitChanges(Database& db, const SavedValues& stored, const SavedValues& wanted) {
  db.run("BEGIN IMMEDIATE");
  const Database::Statement put = db.prepare("REPLACE INTO store VALUES(?, ?)");
  for (const auto& [key, value] : wanted) {
    const auto old = stored.find(key);
    if (old != stored.end() && old->second == value) continue;
    sqlite3_bind_text(put.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(put.get(), 2, value);
    db.step(put);
    sqlite3_reset(put.get());
  }
  db.run("PRAGMA user_version = " + checksum(wanted));
  db.run("COMMIT");
}

void require(bool sound, const char* problem) {
  if (!sound) throw Malformed(problem);
}

bool looksLikeOurs(std::string_view bytes) {
  return bytes.size() > kMarkOffset && bytes.size() < kLargestSave &&
         bytes.substr(kMarkOffset).starts_with(kMark);
}

// Works in memory, since SQLite may write to a file that it merely opens.
Reading decode(std::string_view bytes) try {
  require(looksLikeOurs(bytes), "not a save of this game");
  Database db;
  db.setBytes(bytes);
  db.run("BEGIN IMMEDIATE");  // a garbled header can forbid writing alone
  require(db.ask("SELECT group_concat(sql) FROM sqlite_schema") == kSchema, "wrong tables");
  require(db.ask("PRAGMA integrity_check") == "ok", "broken pages");
  SavedValues values;
  const Database::Statement row = db.prepare("SELECT key, value FROM store");
  while (db.step(row)) values.emplace(Database::text(row), sqlite3_column_int(row.get(), 1));
  require(db.ask("PRAGMA user_version") == checksum(values), "wrong checksum");
  return {Reading::kGood, std::move(values)};
} catch (const std::runtime_error& error) {
  return {Reading::kDamaged, {}, error.what()};
}

Reading rollBack(const fs::path& file, std::string_view before) {
  try {
    Database(file).run("PRAGMA user_version");  // SQLite plays the journal back at its first look
  } catch (const Malformed&) {
    // Decoding says so too.
  }
  const std::string after = readBytes(file, kLargestSave);
  Reading reading = decode(after);
  // If that was no cure, the file is to be set aside as it was found.
  if (reading.condition == Reading::kDamaged && after != before) replaceFile(file, before, OldFile::kDiscard);
  return reading;
}

}  // namespace

Reading readSave(const fs::path& file) try {
  if (!fs::exists(file)) return {Reading::kMissing};
  const std::string bytes = readBytes(file, kLargestSave);
  const Reading reading = decode(bytes);
  const bool cutShort = reading.condition == Reading::kDamaged && looksLikeOurs(bytes) &&
                        fs::exists(beside(file, kJournalSuffix));
  return cutShort ? rollBack(file, bytes) : reading;
} catch (const std::runtime_error& error) {
  return {Reading::kUnreadable, {}, error.what()};
}

void updateSave(const fs::path& file, const SavedValues& stored, const SavedValues& wanted) {
  if (stored == wanted) return;
  // The file is known to be whole, so a journal left by a kill could only take it away from `stored`.
  fs::remove(beside(file, kJournalSuffix));
  Database db(file);
  // A touch never waits for the disk. The journal is enough against a kill; if a power cut tears the file,
  // the checksum shows it and the copy takes its place.
  db.run("PRAGMA synchronous = OFF");
  commitChanges(db, stored, wanted);
}

void writeSave(const fs::path& file, const Reading& found, const SavedValues& values, Sync sync) {
  Database db;
  db.run(kSetMark);
  db.run(kSchema);
  commitChanges(db, {}, values);
  replaceFile(file, db.bytes(), found.condition == Reading::kDamaged ? OldFile::kSetAside : OldFile::kDiscard,
              sync);
}

}  // namespace kolvane
