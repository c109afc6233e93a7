// The real program, killed at random moments of the walkthrough.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <random>
#include <thread>

#include "playing.h"
#include "save_folder.h"

namespace kolvane {
namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr int kKillsPerSeed = 15;
#else
constexpr int kKillsPerSeed = 250;
#endif
constexpr int kSeeds = 4;
constexpr int kLongestDelay = 2000;  // microseconds: a few commits

// Every state that the store passes through in a walkthrough that nobody interrupts.
struct History : MemoryStorage {
  std::vector<SavedValues> states{{}};
  std::vector<size_t> reached{0};  // the state after so many commands

  History() {
    Host host;
    Game game(realScene(), host, *this);
    game.engine.start();
    for (const Chapter& chapter : walkthrough()) {
      for (const std::string& command : chapter.commands) {
        Driver(game).execute(command);
        reached.push_back(states.size() - 1);
      }
    }
  }

  bool commit(const SavedValues& changed) override {
    MemoryStorage::commit(changed);
    states.push_back(values);
    return true;
  }

  // Did the store hold this at some time from the end of one command to the end of another?
  bool held(const SavedValues& state, size_t from, size_t to) const {
    const auto end = states.begin() + reached[std::min(to, reached.size() - 1)] + 1;
    return std::find(states.begin() + reached[from], end, state) != end;
  }
};

class DriverProcess {
 public:
  explicit DriverProcess(const fs::path& save) {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, KOLVANE_SOURCE "/tests/scripts/walkthrough.txt",
                                     O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&files, ends[1], STDOUT_FILENO);
    const std::array<const char*, 4> arguments = {KOLVANE_DRIVE, "--save", save.c_str(), nullptr};
    const int error =
        posix_spawn(&id_, KOLVANE_DRIVE, &files, nullptr, const_cast<char**>(arguments.data()), environ);
    posix_spawn_file_actions_destroy(&files);
    close(ends[1]);
    if (error != 0) throw std::runtime_error("cannot start " KOLVANE_DRIVE);
    output_ = fdopen(ends[0], "r");
  }

  ~DriverProcess() { fclose(output_); }

  // The number of commands acknowledged so far, which is less than wanted only if the process has ended.
  size_t awaitAnswers(size_t wanted) {
    std::array<char, 256> line{};
    while (answers_ < wanted && fgets(line.data(), line.size(), output_) != nullptr) {
      EXPECT_STREQ(line.data(), "ok\n");
      ++answers_;
    }
    return answers_;
  }

  void awaitFirstFile(const fs::path& folder) const {
    siginfo_t ended{};
    while (fs::is_empty(folder) && ended.si_pid == 0) {
      std::this_thread::sleep_for(std::chrono::microseconds(50));
      waitid(P_PID, id_, &ended, WEXITED | WNOHANG | WNOWAIT);
    }
  }

  // False if it had finished already.
  bool kill() const {
    int status = 0;
    ::kill(id_, SIGKILL);
    waitpid(id_, &status, 0);
    const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (!killed && status != 0) throw std::runtime_error("the driver failed by itself");
    return killed;
  }

 private:
  pid_t id_ = 0;
  FILE* output_ = nullptr;
  size_t answers_ = 0;
};

class Kill : public SaveFolder, public testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(Seed, Kill, testing::Range(0, kSeeds));

TEST_P(Kill, LeavesTheStateBeforeOrAfterAnEvent) {
  const History history;
  std::mt19937 random(GetParam());
  int insideCommits = 0;
  for (int kills = 0; kills < kKillsPerSeed;) {
    // One kill in ten aims at the making of the file.
    const size_t command = random() % 10 == 0 ? 0 : random() % history.reached.size();
    const std::chrono::microseconds delay(random() % kLongestDelay);
    clear();
    DriverProcess driver(save);
    driver.awaitFirstFile(folder);
    driver.awaitAnswers(command);
    std::this_thread::sleep_for(delay);
    kills += driver.kill() ? 1 : 0;
    const size_t acknowledged = driver.awaitAnswers(SIZE_MAX);
    insideCommits += fs::exists(journal) ? 1 : 0;

    SCOPED_TRACE(testing::Message() << "kill " << kills << ", after " << acknowledged << " commands");
    const Reading spare = readSave(copy);
    ASSERT_NE(spare.condition, Reading::kDamaged);
    ASSERT_TRUE(history.held(spare.values, 0, acknowledged + 1));
    const SavedValues found = run({{"next", 1}});
    ASSERT_TRUE(notices.empty()) << notices.front();  // or the copy would hide a torn save
    ASSERT_TRUE(history.held(found, acknowledged, acknowledged + 1));
  }
  std::cout << insideCommits << " of " << kKillsPerSeed << " kills fell inside a transaction\n";
}

}  // namespace
}  // namespace kolvane
