// The file operations under the save. Each throws a std::system_error if the system refuses it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kolvane {

// The files that belong to a save are named after it. The first is SQLite's own.
constexpr std::string_view kJournalSuffix = "-journal";
constexpr std::string_view kCopySuffix = "-copy";

inline std::filesystem::path beside(std::filesystem::path file, std::string_view suffix) {
  return file += suffix;
}

// Follows links to the file itself. The result is absolute, so SQLite reads no meaning into ":memory:".
std::filesystem::path resolvePath(const std::filesystem::path& file);

std::string readBytes(const std::filesystem::path& file, size_t most);

// A name for a damaged file that no other file has.
std::filesystem::path asideName(const std::filesystem::path& file);

// Whether the disk has room for a new copy of the file and, beside it, for a commit that changes the file
// whole (its journal takes a block more than the file). True if the disk does not say.
bool roomForACopy(const std::filesystem::path& file);

enum class OldFile { kDiscard, kSetAside };

// Whether the new bytes are on the disk before they take the name, which can take a slow disk a good part of
// a second. Left to the system, a power cut can give the name to a torn file.
enum class Sync { kWait, kLater };

// Whenever the process dies, and with `Sync::kWait` the power, the name leads to the whole old file or the
// whole new one. A write that fails leaves the old one, and nothing beside it.
void replaceFile(const std::filesystem::path& file, std::string_view bytes, OldFile old,
                 Sync sync = Sync::kWait);

// The same for any file, through its links. One that is not a plain file, such as a device, is written to.
void writeFile(const std::filesystem::path& file, std::string_view bytes);

// Opens without waiting on what is no plain file, such as a pipe or a device, and refuses it with ENXIO;
// a folder passes only with `folders`. SQLite opens the save, its journal and their folder through this.
int openWithoutWaiting(const char* file, int flags, int mode, bool folders = false);

class Descriptor {
 public:
  enum Kind { kAnyFile, kPlainFile };
  // A plain file is opened without waiting on anything else, which is refused.
  Descriptor(const std::filesystem::path& file, int flags, Kind kind = kAnyFile);
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor();

  int number() const { return number_; }

 private:
  int number_;
};

// Keeps other copies of the game off a save for as long as this object or its process lives.
class SaveLock {
 public:
  // Throws a plain std::runtime_error if another copy has the lock.
  explicit SaveLock(const std::filesystem::path& save);

  bool held() const;  // not once somebody has deleted the lock's file

 private:
  Descriptor file_;
};

}  // namespace kolvane
