#include "hosts/desktop/save_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <utility>

namespace kolvane {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLockSuffix = "-lock";
constexpr std::string_view kDraftSuffix = "-draft";
// SQLite would play these into whichever file has the name that they are named after.
constexpr std::array<std::string_view, 3> kCompanions = {kJournalSuffix, "-wal", "-shm"};
constexpr int kMostLinks = 40;
constexpr size_t kChunk = 16384;

template <class T>
T checked(T result, const fs::path& file) {
  if (result >= 0) return result;
  const int error = errno;
  throw std::system_error(error, std::generic_category(), file.string());
}

bool taken(const fs::path& name) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(name, ignored));
}

void writeAll(const Descriptor& out, std::string_view bytes, const fs::path& file) {
  while (!bytes.empty()) bytes.remove_prefix(checked(write(out.number(), bytes.data(), bytes.size()), file));
}

// A file's new bytes under a name of their own until they are whole on the disk. Errors name the file.
class Draft {
 public:
  Draft(fs::path file, std::string_view bytes, Sync sync = Sync::kWait)
      : file_(std::move(file)), name_(beside(file_, kDraftSuffix)) {
    try {
      fs::remove(name_);
      const Descriptor out(name_, O_WRONLY | O_CREAT | O_EXCL);
      writeAll(out, bytes, file_);
      if (sync == Sync::kWait) checked(fsync(out.number()), file_);
    } catch (const std::system_error& error) {
      removeDraft();
      throw std::system_error(error.code(), file_.string());
    }
  }
  Draft(const Draft&) = delete;
  Draft& operator=(const Draft&) = delete;
  ~Draft() {
    if (!placed_) removeDraft();
  }

  void putInPlace() {
    fs::rename(name_, file_);
    placed_ = true;
  }

 private:
  void removeDraft() const {
    std::error_code ignored;
    fs::remove(name_, ignored);
  }

  const fs::path file_, name_;
  bool placed_ = false;
};

// By a second link where the disk has links: a moment with no save would look like a wish to start afresh.
void setAside(const fs::path& file) {
  const fs::path aside = asideName(file);
  if (link(file.c_str(), aside.c_str()) != 0 && errno != EEXIST) fs::rename(file, aside);
  for (const std::string_view suffix : kCompanions) {
    if (taken(beside(file, suffix))) fs::rename(beside(file, suffix), beside(aside, suffix));
  }
}

fs::path withFolder(const fs::path& file) {
  fs::create_directories(file.parent_path());
  return file;
}

}  // namespace

fs::path resolvePath(const fs::path& file) {
  std::error_code ignored;  // a path that cannot be followed is reported when it is read
  fs::path path = fs::absolute(file);
  for (int links = 0; links < kMostLinks && fs::is_symlink(path, ignored); ++links) {
    path = path.parent_path() / fs::read_symlink(path);
  }
  return path;
}

std::string readBytes(const fs::path& file, size_t most) {
  const Descriptor in(file, O_RDONLY, Descriptor::kPlainFile);
  std::string bytes;
  std::array<char, kChunk> chunk;
  while (bytes.size() < most) {
    const ssize_t count = checked(read(in.number(), chunk.data(), chunk.size()), file);
    if (count == 0) break;
    bytes.append(chunk.data(), count);
  }
  return bytes;
}

fs::path asideName(const fs::path& file) {
  for (int number = 1;; ++number) {
    fs::path name = beside(file, ".damaged-" + std::to_string(number));
    std::error_code ignored;
    const bool linkedBefore = !fs::is_symlink(name, ignored) && fs::equivalent(file, name, ignored);
    const auto hasCompanion = [&](std::string_view suffix) { return taken(beside(name, suffix)); };
    if (linkedBefore || (!taken(name) && std::ranges::none_of(kCompanions, hasCompanion))) return name;
  }
}

bool roomForACopy(const fs::path& file) {
  struct statvfs disk {};
  if (statvfs(file.parent_path().c_str(), &disk) != 0 || disk.f_frsize == 0) return true;
  std::error_code missing;
  const uintmax_t size = fs::file_size(file, missing);
  const uintmax_t blocks = missing ? 0 : (size + disk.f_frsize - 1) / disk.f_frsize;
  return disk.f_bavail >= 2 * blocks + 1;
}

void replaceFile(const fs::path& file, std::string_view bytes, OldFile old, Sync sync) {
  Draft draft(file, bytes, sync);
  if (old == OldFile::kSetAside) setAside(file);
  for (const std::string_view suffix : kCompanions) fs::remove(beside(file, suffix));
  draft.putInPlace();
}

void writeFile(const fs::path& file, std::string_view bytes) {
  const fs::path target = resolvePath(file);
  std::error_code ignored;
  const fs::file_status found = fs::status(target, ignored);
  if (fs::exists(found) && !fs::is_regular_file(found)) {
    // A device or a pipe keeps no half file, and its name is not to be taken over.
    writeAll(Descriptor(target, O_WRONLY | O_TRUNC), bytes, target);
    return;
  }
  Draft(target, bytes).putInPlace();
}

int openWithoutWaiting(const char* file, int flags, int mode, bool folders) {
  const int number = open(file, flags | O_NONBLOCK | O_CLOEXEC, mode);
  if (number < 0) return number;
  struct stat status {};
  if (fstat(number, &status) != 0 || !(S_ISREG(status.st_mode) || (folders && S_ISDIR(status.st_mode)))) {
    close(number);
    errno = ENXIO;
    return -1;
  }
  if ((flags & O_NONBLOCK) == 0) fcntl(number, F_SETFL, fcntl(number, F_GETFL) & ~O_NONBLOCK);
  return number;
}

Descriptor::Descriptor(const fs::path& file, int flags, Kind kind) {
  if (kind == kAnyFile) {
    number_ = checked(open(file.c_str(), flags | O_CLOEXEC, DEFFILEMODE), file);
    return;
  }
  number_ = openWithoutWaiting(file.c_str(), flags, DEFFILEMODE);
  if (number_ < 0 && errno == ENXIO) {
    throw std::system_error(ENXIO, std::generic_category(), file.string() + " is not a plain file");
  }
  checked(number_, file);
}

Descriptor::~Descriptor() { close(number_); }

// The lock has a file of its own, as the save's is replaced when it is damaged. A disk that has no locks
// is no reason not to save.
SaveLock::SaveLock(const fs::path& save)
    : file_(withFolder(beside(save, kLockSuffix)), O_RDONLY | O_CREAT, Descriptor::kPlainFile) {
  if (flock(file_.number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw std::runtime_error("ゲームはすでに起動しています。\nAnother copy of the game is using " +
                             save.string());
  }
}

bool SaveLock::held() const {
  struct stat status {};
  return fstat(file_.number(), &status) == 0 && status.st_nlink > 0;
}

}  // namespace kolvane
