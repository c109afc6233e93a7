// Whatever is found under the save's name.

#include <gmock/gmock.h>
#include <sqlite3.h>

#include "disk_waits.h"
#include "save_folder.h"

namespace kolvane {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The default page size of SQLite. The cases below cut or overwrite the file at page borders and
// inside pages.
constexpr size_t kPage = 4096;
// SQLite stores integers with the high byte first, so score stands in the file as the bytes
// "ABCD", where a test can find it.
const SavedValues kProgress = {{"door", 1}, {"item12[3]", -7}, {"lamp", 0}, {"score", 0x41424344}};

class Damage : public SaveFolder {
 protected:
  // The files of a database as a kill after these statements would leave them, by suffix.
  std::map<std::string, std::string> killedAfter(const char* sql, const std::string& start = "") {
    const fs::path file = folder / "other";
    // An empty start gives SQLite a new database; otherwise the statements run on the bytes of an
    // existing one.
    putBytes(file, start);
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    // Writes the changed pages of a transaction still open into the file, which a commit would
    // otherwise do.
    sqlite3_db_cacheflush(db);
    std::map<std::string, std::string> files;
    for (const char* suffix : {"", "-journal", "-wal"}) {
      // Read before the close, which would roll the transaction back and remove the journal. Files
      // that do not exist are left out of the map.
      if (fs::exists(beside(file, suffix))) files[suffix] = bytesOf(beside(file, suffix));
    }
    sqlite3_close(db);
    return files;
  }

  fs::path aside(int number) const { return beside(save, ".damaged-" + std::to_string(number)); }
};

TEST_F(Damage, EachKindIsSetAsideUnchangedAndTheCopyRestored) {
  run(kProgress);
  const std::string good = bytesOf(save);
  std::string flipped = good;
  // "A" becomes "@", so score reads 0x40424344: still a well-formed integer in a well-formed
  // database, which only a check of the contents can tell from the right one.
  flipped.at(good.find("ABCD")) ^= 1;
  const std::vector<std::map<std::string, std::string>> cases = {
      {{"", ""}},
      {{"", good.substr(0, 80)}},
      {{"", good.substr(0, kPage)}},
      {{"", good.substr(0, kPage + kPage / 2)}},
      {{"", good.substr(0, good.size() - 1)}},
      {{"", good.substr(0, kPage) + std::string(kPage, '\xa5')}},
      {{"", flipped}},
      {{"", good.substr(0, kPage)}, {"-journal", ""}},
      {{"", "milk, eggs, batteries\n"}},
      killedAfter("CREATE TABLE store(key, value); INSERT INTO store VALUES('door', 2)"),
      killedAfter("PRAGMA journal_mode = WAL; CREATE TABLE notes(text)"),
      killedAfter("CREATE TABLE notes(text); BEGIN; INSERT INTO notes VALUES(1)"),
  };
  int number = 0;
  for (const auto& files : cases) {
    SCOPED_TRACE(++number);
    for (const auto& [suffix, bytes] : files) putBytes(beside(save, suffix), bytes);
    notices.clear();
    EXPECT_EQ(run(), kProgress);
    EXPECT_EQ(readSave(save).values, kProgress);
    EXPECT_EQ(run(), kProgress);
    // One notice for both runs: the first repairs the save, and the second finds nothing more to
    // report.
    EXPECT_THAT(notices, ElementsAre(HasSubstr(aside(number).string() + "; the last good copy")));
  }
  // Looked at only after all the cases, so that a later file set aside over an earlier one would
  // show. The twelve cases must stand as .damaged-1 to .damaged-12, each with its journal or log
  // beside it.
  number = 0;
  for (const auto& files : cases) {
    ASSERT_TRUE(fs::exists(aside(++number)));
    for (const auto& [suffix, bytes] : files)
      EXPECT_TRUE(bytesOf(beside(aside(number), suffix)) == bytes) << number;
  }
}

TEST_F(Damage, AFlipInAnyByteIsFoundOrDoesNoHarm) {
  run(kProgress);
  const std::string good = bytesOf(save);
  SavedValues later = kProgress;
  later["door"] = later["new"] = 2;
  for (size_t at = 0; at < good.size(); ++at) {
    // Skips a byte with 16 zero bytes before it and 15 after, to save time in unused space. The
    // first 256 bytes are always tried, which also keeps at - 16 from going below zero; so are the
    // last 15, where the piece compared is too short to match.
    const bool freeSpace = at >= kPage / 16 && good.compare(at - 16, 32, std::string(32, '\0')) == 0;
    for (int bit = 0; bit < 8 && !freeSpace; ++bit) {
      SCOPED_TRACE(testing::Message() << "byte " << at << ", bit " << bit);
      std::string flipped = good;
      flipped[at] = static_cast<char>(flipped[at] ^ (1 << bit));
      fs::remove(save);
      putBytes(save, flipped);
      const Reading reading = readSave(save);
      // A flip may go unnoticed only if the values still read right and the file still takes an
      // update, of an old key and a new one.
      if (reading.condition == Reading::kDamaged) continue;
      ASSERT_EQ(reading.values, kProgress);
      ASSERT_NO_THROW(updateSave(save, kProgress, later));
      ASSERT_EQ(readSave(save).values, later);
    }
  }
}

TEST_F(Damage, WithNoGoodCopyBothAreKeptAndTheGameStartsAfresh) {
  putBytes(save, "one");
  putBytes(copy, "two");
  // run gives back what it found, here nothing, and saves kProgress, which the next run finds.
  EXPECT_THAT(run(kProgress), IsEmpty());
  EXPECT_EQ(run(), kProgress);
  EXPECT_THAT(notices, ElementsAre(HasSubstr("no progress to restore")));
  EXPECT_EQ(bytesOf(aside(1)), "one");
  EXPECT_EQ(bytesOf(beside(copy, ".damaged-1")), "two");
}

// The game in play is newer than the copy, so it is what takes the damaged file's place.
TEST_F(Damage, DuringPlayNothingIsLostAndThePlayerIsToldSo) {
  for (const std::string damage : {"scribble", ""}) {
    SCOPED_TRACE(damage.empty() ? "emptied" : damage);
    clear();
    SqliteStorage storage = storageAt(save);
    storage.load();
    storage.commit({{"a", 1}});
    putBytes(save, damage);
    EXPECT_TRUE(storage.commit({{"b", 2}}));
    EXPECT_EQ(bytesOf(aside(1)), damage);
    // A save that vanishes during play is written anew with all values, a and b included, and
    // without a second notice.
    fs::remove(save);
    EXPECT_TRUE(storage.commit({{"c", 3}}));
    EXPECT_EQ(readSave(save).values, (SavedValues{{"a", 1}, {"b", 2}, {"c", 3}}));
    ASSERT_EQ(notices.size(), 1);
    EXPECT_THAT(notices[0], AllOf(HasSubstr("is kept as " + aside(1).string()),
                                  HasSubstr("nothing of it is lost"), Not(HasSubstr("restored"))));
    EXPECT_EQ(messages[0],
              "セーブデータが壊れていたため、いまの状態で保存し直しました。\n"
              "ここまでの進み具合は失われていません。\n元のファイルは別の名前で残しました。");
  }
}

// Only the copy waits for the disk, on a thread of its own: a touch that finds the save damaged, emptied or
// gone goes on at once.
TEST_F(Damage, DuringPlayNoTouchWaitsForTheDisk) {
  SqliteStorage storage = storageAt(save);
  storage.load();
  storage.commit(kProgress);
  SavedValues values = kProgress;
  const std::vector<std::pair<std::string, std::function<void()>>> damages = {
      {"damaged", [&] { putBytes(save, "scribble"); }},
      {"emptied", [&] { putBytes(save, ""); }},
      {"deleted", [&] { fs::remove(save); }},
  };
  for (const auto& [name, damage] : damages) {
    SCOPED_TRACE(name);
    damage();
    // Counted after the damage is done, so only the commit is measured. The count is per thread
    // and leaves out the waits of the copy's thread.
    const int before = diskWaitsOnThisThread();
    values["touches"] += 1;
    EXPECT_TRUE(storage.commit(values));
    EXPECT_EQ(diskWaitsOnThisThread(), before);
    EXPECT_EQ(readSave(save).values, values);
  }
}

TEST_F(Damage, AHalfWrittenCommitIsUndoneAndIsNoDamage) {
  run(kProgress);
  const auto files = killedAfter("BEGIN; UPDATE store SET value = 5", bytesOf(save));
  // If the update had not reached the file, there would be nothing to undo and the test would
  // prove nothing.
  ASSERT_NE(files.at(""), bytesOf(save));
  for (const auto& [suffix, bytes] : files) putBytes(beside(save, suffix), bytes);
  // Without the copy, the old values can come only from the journal.
  fs::remove(copy);
  EXPECT_EQ(run(), kProgress);
  EXPECT_THAT(notices, IsEmpty());
}

TEST_F(Damage, WhatTheJournalCannotMendIsSetAsideAsItWasFound) {
  run(kProgress);
  auto files = killedAfter("BEGIN; UPDATE store SET value = 5", bytesOf(save));
  // Makes "CREATE" into "BREATE" in the schema, which the UPDATE did not touch, so rolling back
  // does not put it right.
  files[""].at(files[""].find("CREATE")) ^= 1;
  for (const auto& [suffix, bytes] : files) putBytes(beside(save, suffix), bytes);
  EXPECT_EQ(run(), kProgress);
  // The file must be kept with the half-written update still in it, as it was before any rollback.
  EXPECT_TRUE(bytesOf(aside(1)) == files[""]);
}

TEST_F(Damage, DeletingTheSaveStartsAfreshForGood) {
  run(kProgress);
  // A journal left without its save must not bring anything back.
  putBytes(journal, killedAfter("BEGIN; UPDATE store SET value = 5", bytesOf(save)).at("-journal"));
  fs::remove(save);
  // The copy still holds progress here, but a deleted save is not damage, so nothing is restored.
  EXPECT_THAT(run(), IsEmpty());
  EXPECT_THAT(notices, IsEmpty());
  // Nor may an empty file now fetch the old progress from the copy.
  putBytes(save, "");
  EXPECT_THAT(run(), IsEmpty());
}

}  // namespace
}  // namespace kolvane
