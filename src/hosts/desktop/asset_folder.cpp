#include "hosts/desktop/asset_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

namespace kolvane {
namespace {

namespace fs = std::filesystem;

constexpr uint64_t kOdd1 = 0x9E3779B185EBCA87, kOdd2 = 0xC2B2AE3D27D4EB4F, kOdd3 = 0x165667B19E3779F9;
constexpr size_t kLanes = 4, kWord = 8, kStripe = kLanes * kWord;
constexpr size_t kHexDigits = 2 * kWord;
constexpr size_t kLongestList = 16 << 20;  // the build's has some 30 kB

uint64_t wordAt(const unsigned char* at) {
  uint64_t word = 0;
  std::memcpy(&word, at, kWord);
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  return word;
}

uint64_t mix(uint64_t sum, uint64_t word) { return std::rotl(sum + word * kOdd2, 31) * kOdd1; }

// Not proof against a forger, but a changed, lost or added byte changes it save by the rarest chance. Four
// lanes that the processor runs side by side sum some gigabytes a second: reading the files costs more.
uint64_t checksum(const std::vector<unsigned char>& bytes) {
  uint64_t lanes[kLanes] = {kOdd1, kOdd2, kOdd3, ~kOdd1};
  size_t at = 0;
  for (; at + kStripe <= bytes.size(); at += kStripe) {
    for (size_t i = 0; i < kLanes; ++i) lanes[i] = mix(lanes[i], wordAt(&bytes[at + i * kWord]));
  }
  uint64_t sum = bytes.size();
  for (const uint64_t lane : lanes) sum = mix(sum, lane);
  for (; at + kWord <= bytes.size(); at += kWord) sum = mix(sum, wordAt(&bytes[at]));
  for (; at < bytes.size(); ++at) sum = mix(sum, bytes[at]);
  sum = (sum ^ (sum >> 33)) * kOdd2;
  sum = (sum ^ (sum >> 29)) * kOdd3;
  return sum ^ (sum >> 32);
}

std::string hexOf(uint64_t sum) {
  std::ostringstream hex;
  hex << std::hex;
  hex.width(static_cast<std::streamsize>(kHexDigits));
  hex.fill('0');
  hex << sum;
  return hex.str();
}

// What a look at a file, or a reading of it, found.
struct Found {
  enum Kind { kPlainFile, kMissing, kNotAPlainFile, kUnreadable };
  Kind kind;
  std::string reason{};  // the system's, for one that is unreadable
};

Found failure(int error) {
  if (error == ENOENT || error == ENOTDIR) return {Found::kMissing};
  return {Found::kUnreadable, std::generic_category().message(error)};
}

Found lookAt(const fs::path& file) {
  struct stat status {};
  if (stat(file.c_str(), &status) != 0) return failure(errno);
  return {S_ISREG(status.st_mode) ? Found::kPlainFile : Found::kNotAPlainFile};
}

// Its first `most` bytes, if it is a plain file. A pipe or a device is looked at and not waited on.
Found readPlainFile(const fs::path& file, uintmax_t most, std::vector<unsigned char>& bytes) {
  bytes.clear();
  const int in = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (in < 0) return failure(errno);
  struct stat status {};
  Found found = fstat(in, &status) != 0 ? failure(errno) : Found{Found::kPlainFile};
  if (found.kind == Found::kPlainFile && !S_ISREG(status.st_mode)) found = {Found::kNotAPlainFile};
  // A byte more than it has, to find one that grows meanwhile.
  if (found.kind == Found::kPlainFile)
    bytes.resize(std::min(most, static_cast<uintmax_t>(status.st_size) + 1));
  size_t count = 0;
  while (count < bytes.size()) {
    const ssize_t got = read(in, &bytes[count], bytes.size() - count);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) found = failure(errno);
    if (got <= 0) break;
    count += static_cast<size_t>(got);
  }
  bytes.resize(count);
  close(in);
  return found;
}

// What is wrong with the files, by kind.
class Problems {
 public:
  void add(const fs::path& file, const Found& found) {
    switch (found.kind) {
      case Found::kPlainFile: break;
      case Found::kMissing: missing_ += "\n  " + file.string(); break;
      case Found::kNotAPlainFile: damaged(file); break;
      case Found::kUnreadable: unreadable_ += "\n  " + file.string() + " (" + found.reason + ")"; break;
    }
  }
  void damaged(const fs::path& file) { damaged_ += "\n  " + file.string(); }

  void throwIfAny() const {
    std::string problems;
    for (const auto& [heading, files] : {std::pair{"assets are missing:", &missing_},
                                         {"assets are damaged:", &damaged_},
                                         {"assets cannot be read:", &unreadable_}}) {
      if (!files->empty()) problems += (problems.empty() ? "" : "\n") + (heading + *files);
    }
    if (!problems.empty()) throw InstallError(problems);
  }

 private:
  std::string missing_, damaged_, unreadable_;
};

// Every file or folder under `part` that the list does not name, or names nothing in.
void findUnlisted(const fs::path& root, std::string_view part, const std::set<std::string>& listed,
                  Problems& problems) {
  const fs::path folder = root / part;
  std::error_code error;
  fs::recursive_directory_iterator entry(folder, error);
  if (error) {
    if (error != std::errc::no_such_file_or_directory) problems.add(folder, failure(error.value()));
    return;
  }
  for (; entry != fs::recursive_directory_iterator(); entry.increment(error)) {
    if (error) break;
    const std::string name = entry->path().lexically_relative(root).generic_string();
    std::error_code ignored;
    if (entry->symlink_status(ignored).type() != fs::file_type::directory) {
      if (!listed.contains(name)) problems.damaged(entry->path());
      continue;
    }
    const auto next = listed.lower_bound(name + '/');
    if (listed.contains(name)) {
      entry.disable_recursion_pending();  // a folder in place of a file, named as that file was read
    } else if (next == listed.end() || !next->starts_with(name + '/')) {
      problems.damaged(entry->path());
      entry.disable_recursion_pending();
    }
  }
  if (error)
    problems.add(entry == fs::recursive_directory_iterator() ? folder : entry->path(),
                 failure(error.value()));
}

std::string endLine(size_t files) { return "end " + std::to_string(files); }

}  // namespace

AssetFolder AssetFolder::locate() {
  const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
  const fs::path built = folder / "assets";
  const fs::path installed = folder.parent_path() / "share" / "kolvane";
  std::error_code ignored;
  if (fs::is_directory(built, ignored)) return {built};
  if (fs::is_directory(installed, ignored)) return {installed};
  throw InstallError("the assets are neither in " + built.string() + " nor in " + installed.string());
}

void AssetFolder::require(const Assets& assets) const {
  Problems problems;
  const auto need = [&](const fs::path& file) { problems.add(file, lookAt(file)); };
  need(font());
  for (const std::string& name : assets.pictures) need(picture(name));
  for (const std::string& name : assets.sounds) need(sound(name));
  problems.throwIfAny();
}

// A line for each file, "SIZE CHECKSUM PATH", in the order of their paths; the last line counts them, so
// that a list cut short is known.
void AssetFolder::listBaked() const {
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file() && entry.path() != baked())
      files.push_back(entry.path().lexically_relative(root));
  }
  std::ranges::sort(files);
  std::ostringstream list;
  std::vector<unsigned char> bytes;
  for (const fs::path& file : files) {
    const uintmax_t size = fs::file_size(root / file);
    if (readPlainFile(root / file, size, bytes).kind != Found::kPlainFile || bytes.size() != size)
      throw SceneError("cannot read " + (root / file).string());
    list << size << ' ' << hexOf(checksum(bytes)) << ' ' << file.generic_string() << '\n';
  }
  list << endLine(files.size()) << '\n';
  std::ofstream out(baked());
  out << list.str();
  if (!out.flush()) throw SceneError("cannot write " + baked().string());
}

void AssetFolder::checkBaked(std::initializer_list<std::string_view> parts) const {
  Problems problems;
  std::vector<unsigned char> bytes;
  const Found found = readPlainFile(baked(), kLongestList, bytes);
  if (found.kind != Found::kPlainFile) {
    problems.add(baked(), found);
    problems.throwIfAny();
  }
  std::istringstream list(std::string(bytes.begin(), bytes.end()));
  std::set<std::string> listed;
  size_t files = 0;
  bool ended = false;
  for (std::string line; !ended && std::getline(list, line);) {
    ended = line == endLine(files);
    if (ended) continue;
    std::istringstream fields(line);
    uintmax_t size = 0;
    std::string sum, name;
    if (!(fields >> size >> sum) || sum.size() != kHexDigits || !std::getline(fields >> std::ws, name)) break;
    ++files;
    listed.insert(name);
    if (std::ranges::none_of(parts, [&](std::string_view part) { return name.starts_with(part); })) continue;
    const fs::path file = root / name;
    const Found baked = readPlainFile(file, size + 1, bytes);  // a byte more, to find one that has grown
    if (baked.kind != Found::kPlainFile) {
      problems.add(file, baked);
    } else if (bytes.size() != size || hexOf(checksum(bytes)) != sum) {
      problems.damaged(file);
    }
  }
  if (!ended || list.peek() != std::istringstream::traits_type::eof()) {
    problems.damaged(baked());
  } else {
    // What the game reads as a folder is what the build put there.
    for (const std::string_view part : parts) {
      if (part.ends_with('/')) findUnlisted(root, part, listed, problems);
    }
  }
  problems.throwIfAny();
}

}  // namespace kolvane
