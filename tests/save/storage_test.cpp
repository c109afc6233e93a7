// The save on a disk that is full, read-only or shared, and on one that is left in peace.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "disk_waits.h"
#include "playing.h"
#include "process.h"
#include "save_folder.h"

namespace kolvane {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::ThrowsMessage;

// Permissions do not bind root.
class PlainUser {
 protected:
  PlainUser() { EXPECT_EQ(seteuid(user_ == 0 ? kNobody : user_), 0); }
  ~PlainUser() { EXPECT_EQ(seteuid(user_), 0); }

 private:
  static constexpr uid_t kNobody = 65534;
  const uid_t user_ = geteuid();
};

struct Obstacle {
  const char* name;
  std::optional<rlim_t> room;  // for each file; without it, the folder is read-only
};

void PrintTo(const Obstacle& obstacle, std::ostream* out) { *out << obstacle.name; }

class Blocked : PlainUser, public SaveFolder, public testing::WithParamInterface<Obstacle> {
 protected:
  Blocked() { getrlimit(RLIMIT_FSIZE, &usual_); }
  ~Blocked() override { unblock(); }

  void block() {
    const rlimit limit{GetParam().room.value_or(usual_.rlim_cur), usual_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
    if (!GetParam().room) fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
  }

  void unblock() {
    setrlimit(RLIMIT_FSIZE, &usual_);
    fs::permissions(folder, fs::perms::owner_all);
  }

  // Saves "a" while the way is clear, and then blocks it.
  void saveOneThenBlock(Store& store) {
    store.load();
    store.write("a", 1);
    store.commit();
    block();
  }

  // Three events, of which only the last finds the way clear.
  void playUntilUnblocked(Store& store) {
    for (const char* key : {"b", "c", "d"}) {
      if (*key == 'd') unblock();
      store.write(key, 2);
      store.commit();
      EXPECT_EQ(readSave(save).values.contains("b"), *key == 'd');
    }
  }

  const SavedValues kAll = {{"a", 1}, {"b", 2}, {"c", 2}, {"d", 2}};

 private:
  rlimit usual_{};
};

INSTANTIATE_TEST_SUITE_P(Save, Blocked,
                         testing::Values(Obstacle{"FullDisk", 0}, Obstacle{"NearlyFullDisk", 6000},
                                         Obstacle{"ReadOnlyFolder", {}}));

// Alone: with neither a copy nor a lock file, so that in a read-only folder the lock fails first.
TEST_P(Blocked, FromTheStart) {
  for (const std::string found :
       {"nothing", "a save", "a save alone", "a damaged save", "a damaged save alone"}) {
    SCOPED_TRACE(found);
    clear();
    const bool damaged = found.starts_with("a damaged save");
    if (found != "nothing") run({{"a", 1}});
    if (found.ends_with("alone")) fs::remove(copy), fs::remove(beside(save, "-lock"));
    if (damaged) putBytes(save, "scribble");
    block();
    SqliteStorage storage = storageAt(save);
    Store store(storage);
    store.load();
    EXPECT_EQ(store.read("a"), found == "nothing" || found == "a damaged save alone" ? 0 : 1);
    store.write("a", 1);
    playUntilUnblocked(store);
    EXPECT_EQ(readSave(save).values, kAll);
    const fs::path aside = beside(save, ".damaged-1");
    // Damage first, for it is what the player has lost; then that nothing is saved; then that the file is
    // set aside, which the first had said it was not.
    ASSERT_EQ(notices.size(), damaged ? 3 : 1);
    EXPECT_THAT(notices[damaged ? 1 : 0], HasSubstr("cannot save to " + save.string()));
    if (damaged) {
      EXPECT_THAT(notices.front(), AllOf(HasSubstr("left untouched"), Not(HasSubstr(".damaged-"))));
      EXPECT_THAT(notices.back(), HasSubstr("is kept as " + aside.string() + " now"));
    }
    EXPECT_EQ(bytesOf(aside), damaged ? "scribble" : "");
  }
}

TEST_P(Blocked, DuringPlayAndAgainLater) {
  SqliteStorage storage = storageAt(save);
  Store store(storage);
  saveOneThenBlock(store);
  playUntilUnblocked(store);
  EXPECT_EQ(readSave(save).values, kAll);
  EXPECT_EQ(notices.size(), 1);
  block();
  EXPECT_FALSE(storage.commit({{"e", 1}}));
  EXPECT_EQ(notices.size(), 2);
}

// What the disk refused is not taken as saved, so a value that changed and changed back is saved as it ends.
TEST_P(Blocked, AValueThatChangedAndChangedBackWhileRefusedIsSavedAsItEnds) {
  SqliteStorage storage = storageAt(save);
  Store store(storage);
  saveOneThenBlock(store);
  for (const int value : {0, 1}) {
    store.write("a", value);
    store.commit();
  }
  EXPECT_THAT(notices, ElementsAre(HasSubstr("cannot save")));
  unblock();
  store.write("b", 1);
  store.commit();
  EXPECT_EQ(readSave(save).values, (SavedValues{{"a", 1}, {"b", 1}}));
}

// From a first start on a blocked disk, through the first event that the disk takes again.
TEST_P(Blocked, GoingToTheTitleSaysThatTheGameIsSavedOnlyWhileItIs) {
  block();
  SqliteStorage storage = storageAt(save);
  Host host;
  Game game(realScene(), host, storage);
  game.engine.start();
  Driver driver(game);
  const auto play = [&](const std::vector<std::string>& commands) {
    for (const std::string& command : commands) driver.execute(command);
  };
  const auto secondLine = [&] {
    play({"press menu", "press menuT"});
    std::string line = game.engine.stage().find("alT2")->text;
    play({"press Lal", "press menuOFF"});
    return line;
  };
  play(walkthrough().front().commands);
  EXPECT_EQ(secondLine(), "データを保存できていません。");
  unblock();
  play({"press boL"});
  EXPECT_EQ(secondLine(), "データは自動保存されています。");
  EXPECT_EQ(readSave(save).values.at("sixyoki"), 1);
}

// A disk that really fills, where the system lets us make one.
class SmallDisk : public SaveFolder {
 protected:
  SmallDisk() : mounted_(mount("kolvane", folder.c_str(), "tmpfs", 0, "size=64k") == 0) {}
  ~SmallDisk() override {
    if (mounted_) umount(folder.c_str());
  }

  const bool mounted_;
};

TEST_F(SmallDisk, WhenFullIsReportedOnceAndSavingResumesOnceThereIsRoom) {
  if (!mounted_) GTEST_SKIP() << "no disk can be mounted here";
  const fs::path filler = folder / "filler";
  putBytes(filler, std::string(size_t{128} << 10, 'x'));
  SqliteStorage storage = storageAt(save);
  Store store(storage);
  store.load();
  for (const char* key : {"a", "b", "c"}) {
    if (*key == 'c') fs::remove(filler);
    store.write(key, 1);
    store.commit();
  }
  EXPECT_EQ(readSave(save).values, (SavedValues{{"a", 1}, {"b", 1}, {"c", 1}}));
  EXPECT_THAT(notices, ElementsAre(HasSubstr("No space left on device")));
}

// On a disk that is nearly full, the copy's draft would take the room that the next commit needs for as long
// as the draft waits for the disk, and so stop the save again and again.
TEST_F(SmallDisk, TheCopyLeavesTheSaveTheRoomForItsCommits) {
  if (!mounted_) GTEST_SKIP() << "no disk can be mounted here";
  SavedValues values;
  for (int key = 0; key < 100; ++key) values["key" + std::to_string(key)] = key;  // as big as a real save
  run(values);
  struct statvfs disk {};
  ASSERT_EQ(statvfs(folder.c_str(), &disk), 0);
  constexpr size_t kRoomForACommit = size_t{16} << 10;  // and not for a draft of the copy as well
  putBytes(folder / "filler", std::string(disk.f_bavail * disk.f_frsize - kRoomForACommit, 'x'));
  SqliteStorage storage = storageAt(save);
  storage.load();
  const SlowDisk slow;
  for (int touch = 1; touch <= 3; ++touch) {
    values["touch"] = touch;
    EXPECT_TRUE(storage.commit(values)) << touch;
    while (storage.copying() && !slow.waiting()) std::this_thread::yield();
  }
  EXPECT_EQ(readSave(save).values, values);
  EXPECT_THAT(notices, IsEmpty());
}

// However little room is left, each file is whole or not there.
TEST_F(SmallDisk, LeavesNothingHalfWritten) {
  if (!mounted_) GTEST_SKIP() << "no disk can be mounted here";
  SavedValues values;
  for (int key = 0; key < 100; ++key) values["key" + std::to_string(key)] = key;  // as big as a real save
  for (size_t room = 0; room <= size_t{32} << 10; room += 4096) {
    SCOPED_TRACE(room);
    clear();
    putBytes(save, "scribble");  // so that a new save is written whole, and then its copy
    putBytes(folder / "filler", std::string((size_t{60} << 10) - room, 'x'));
    {
      SqliteStorage storage = storageAt(save);
      storage.load();
      storage.commit(values);
    }  // once its copy is written
    for (const fs::path& file : fs::directory_iterator(folder)) {
      EXPECT_FALSE(file.string().ends_with("-draft")) << file;
    }
    EXPECT_TRUE(bytesOf(save) == "scribble" || readSave(save).condition == Reading::kGood);
    EXPECT_NE(readSave(copy).condition, Reading::kDamaged);
  }
}

// A shot that cannot be written whole is an error, and leaves no part of itself.
TEST_F(SmallDisk, AShotThatDoesNotFitLeavesNothing) {
  if (!mounted_) GTEST_SKIP() << "no disk can be mounted here";
  const fs::path shot = folder / "title.png";
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const auto usualSignal = std::signal(SIGXFSZ, SIG_DFL);  // as a program is started from a shell
  for (const auto& [limit, reason] :
       {std::pair{usual.rlim_cur, "No space left on device"}, {rlim_t{64} << 10, "File too large"}}) {
    const rlimit lower{limit, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &lower);
    const Outcome outcome = runToEnd({KOLVANE_DRIVE}, "shot " + shot.string());
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_THAT(outcome.output, HasSubstr("error: " + shot.string() + ": " + reason));
    EXPECT_EQ(outcome.status, 1);
    EXPECT_TRUE(fs::is_empty(folder)) << reason;
  }
  std::signal(SIGXFSZ, usualSignal);
}

class Unreadable : PlainUser, public SaveFolder {};

TEST_F(Unreadable, IsNeverOverwrittenByAFreshGame) {
  for (const fs::path& closed : {save, folder, copy}) {
    SCOPED_TRACE(closed);
    clear();
    run({{"a", 1}});
    if (closed == save) fs::remove(copy);
    if (closed == copy) putBytes(save, "scribble");
    fs::permissions(closed, fs::perms::none);
    {
      SqliteStorage storage = storageAt(save);
      EXPECT_THAT(storage.load(), IsEmpty());
      EXPECT_FALSE(storage.commit({{"a", 0}}));
      fs::permissions(closed, fs::perms::owner_all);
      EXPECT_FALSE(storage.commit({{"a", 0}}));
    }
    EXPECT_THAT(notices, ElementsAre(HasSubstr("Permission denied")));
    EXPECT_EQ(run(), (SavedValues{{"a", 1}}));
  }
}

TEST_F(Unreadable, IsContinuedFromItsCopy) {
  run({{"a", 1}});
  fs::permissions(save, fs::perms::none);
  SqliteStorage storage = storageAt(save);
  EXPECT_EQ(storage.load(), (SavedValues{{"a", 1}}));
  EXPECT_FALSE(storage.commit({{"b", 2}}));
  fs::permissions(save, fs::perms::owner_all);
  EXPECT_TRUE(storage.commit({{"b", 2}}));
  EXPECT_EQ(readSave(save).values, (SavedValues{{"a", 1}, {"b", 2}}));
  EXPECT_EQ(notices.size(), 1);
}

using Save = SaveFolder;

// The other end of a pipe: whoever waits to open it is let go at once and reads that it is empty, so that
// a wait is seen in what follows from it, not as a test that never ends.
class PipeEnd {
 public:
  explicit PipeEnd(fs::path pipe)
      : pipe_(std::move(pipe)), thread_([this](const std::stop_token& stop) {
          while (!stop.stop_requested()) {
            const int end = open(pipe_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (end >= 0) close(end);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
          }
        }) {}

 private:
  const fs::path pipe_;
  std::jthread thread_;
};

// Before the start or during play, what is not a plain file is looked at and never waited on: a pipe in
// place of the save or of its lock is a save that cannot be written, and one in place of the copy makes way
// for the copy. Nothing is lost, and nothing is set aside as damaged.
TEST_F(Save, APipeInPlaceOfAnyOfItsFilesIsNeverWaitedOn) {
  const struct {
    fs::path file;
    bool beforeTheStart, saves;
  } cases[] = {
      {save, false, false},
      {beside(save, "-lock"), true, false},
      {copy, true, true},
      {copy, false, true},
  };
  const SavedValues all = {{"a", 1}, {"b", 2}, {"c", 3}};
  for (const auto& [file, beforeTheStart, saves] : cases) {
    SCOPED_TRACE(file.filename().string() + (beforeTheStart ? " before the start" : " during play"));
    clear();
    run({{"a", 1}});
    // Put in place in one step, as the copier may be writing the copy again meanwhile.
    const auto pipeInPlace = [&] {
      const fs::path pipe = folder / "pipe";
      ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
      fs::rename(pipe, file);
    };
    if (beforeTheStart) pipeInPlace();
    const PipeEnd end(file);
    {
      SqliteStorage storage = storageAt(save);
      EXPECT_EQ(storage.load(), (SavedValues{{"a", 1}}));
      if (!beforeTheStart) pipeInPlace();
      EXPECT_EQ(storage.commit({{"b", 2}}), saves);
      if (!saves) {
        EXPECT_THAT(notices, ElementsAre(HasSubstr("cannot save to " + save.string())));
        EXPECT_TRUE(fs::is_fifo(file)) << "its name is not taken over";
        fs::remove(file);
      }
      EXPECT_TRUE(storage.commit({{"b", 2}, {"c", 3}}));  // as the store offers again what was refused
    }
    EXPECT_EQ(readSave(save).values, all);
    EXPECT_EQ(readSave(copy).values, all);
    for (const fs::path& found : fs::directory_iterator(folder)) {
      EXPECT_THAT(found.string(), Not(HasSubstr(".damaged"))) << "a pipe is no damaged save";
    }
  }
}

TEST_F(Save, ASecondCopyOfTheGameIsRefused) {
  fs::create_symlink("save", folder / "link");
  SqliteStorage first = storageAt(save);
  first.load();
  for (const fs::path& name : {save, folder / "link"}) {
    EXPECT_THAT(
        [&] { storageAt(name).load(); },
        ThrowsMessage<std::runtime_error>(HasSubstr("Another copy of the game is using " + save.string())));
  }
  EXPECT_NO_THROW(storageAt(folder / "another").load());
  EXPECT_TRUE(first.commit({{"a", 1}}));
}

// As a player would meet it: the game is already running, and is started again on the same save.
TEST_F(Save, ASecondProgramIsRefusedAndTheFirstPlaysOn) {
  Process first({KOLVANE_DRIVE, "--save", save.string()});
  first.writeLine("press hazimekara");
  ASSERT_EQ(first.readLine(), "ok");
  const SavedValues before = readSave(save).values;

  const Outcome second = runToEnd({KOLVANE_DRIVE, "--save", save.string()}, "press hazimekara");
  EXPECT_EQ(second.status, 1);
  EXPECT_THAT(second.output, HasSubstr("ゲームはすでに起動しています。"));
  EXPECT_THAT(second.output, HasSubstr("Another copy of the game is using " + save.string()));
  EXPECT_EQ(readSave(save).values, before);

  for (const char* command : {"wait 3", "press TBKr", "press TBKr", "press TBKr"}) {
    first.writeLine(command);
    EXPECT_EQ(first.readLine(), "ok") << command;
  }
  EXPECT_EQ(first.finish().status, 0);
  EXPECT_NE(readSave(save).values, before);
  EXPECT_EQ(runToEnd({KOLVANE_DRIVE, "--save", save.string()}, "get sixyoki").output, "1\nok\n");
}

TEST_F(Save, EveryNameIsAPlainFileName) {
  const fs::path before = fs::current_path();
  fs::current_path(folder);
  const SavedValues values = {{"a'); --", INT_MIN}, {"b", INT_MAX}};
  for (const char* name : {":memory:", "file:x", "file:y?mode=memory", "new/folder/セーブ 1"}) {
    SqliteStorage storage = storageAt(name);
    storage.load();
    storage.commit(values);
    EXPECT_EQ(readSave(folder / name).values, values) << name;
  }
  EXPECT_THROW(storageAt("new").load(), std::runtime_error);
  fs::current_path(before);
}

TEST_F(Save, TheCopyFollowsAndAnEventWithNoChangeTouchesNoFile) {
  Host host;
  SqliteStorage storage = storageAt(save);
  Game game(realScene(), host, storage);
  game.engine.start();
  Driver driver(game);
  for (const std::string& command : walkthrough().front().commands) driver.execute(command);
  driver.execute("wait 60");
  driver.execute("call SAVE");
  ASSERT_THAT(readSave(save).values, testing::Not(IsEmpty()));
  while (readSave(copy).values != readSave(save).values) std::this_thread::yield();

  const int watch = inotify_init1(IN_NONBLOCK);
  ASSERT_GE(inotify_add_watch(watch, folder.c_str(), IN_ALL_EVENTS), 0);
  const auto touched = [&](std::initializer_list<const char*> commands) {
    for (const char* command : commands) driver.execute(command);
    std::array<char, 4096> events;
    return read(watch, events.data(), events.size()) > 0;
  };
  EXPECT_FALSE(touched({"call SAVE", "wait 60", "tap 1 1", "pause", "resume"}));
  EXPECT_TRUE(touched({"set item12[4] 1", "call SAVE"}));
  close(watch);
}

}  // namespace
}  // namespace kolvane
