#include "hosts/desktop/asset_folder.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

namespace kolvane {
namespace {

namespace fs = std::filesystem;

constexpr uint64_t kOdd1 = 0x9E3779B185EBCA87, kOdd2 = 0xC2B2AE3D27D4EB4F, kOdd3 = 0x165667B19E3779F9;
constexpr size_t kLanes = 4, kWord = 8, kStripe = kLanes * kWord;
constexpr size_t kHexDigits = 2 * kWord;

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

// Of the file's first `size` bytes, in hexadecimal; empty if it has fewer, or cannot be read.
std::string checksumOf(const fs::path& file, uintmax_t size, std::vector<unsigned char>& buffer) {
  std::ifstream in(file, std::ios::binary);
  buffer.resize(size);
  in.read(reinterpret_cast<char*>(buffer.data()), static_cast<std::streamsize>(size));
  if (!in || static_cast<uintmax_t>(in.gcount()) != size) return {};
  std::ostringstream hex;
  hex << std::hex;
  hex.width(static_cast<std::streamsize>(kHexDigits));
  hex.fill('0');
  hex << checksum(buffer);
  return hex.str();
}

std::string endLine(size_t files) { return "end " + std::to_string(files); }

}  // namespace

AssetFolder AssetFolder::locate() {
  const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
  const fs::path built = folder / "assets";
  const fs::path installed = folder.parent_path() / "share" / "kolvane";
  if (fs::is_directory(built)) return {built};
  if (fs::is_directory(installed)) return {installed};
  throw SceneError("the assets are neither in " + built.string() + " nor in " + installed.string());
}

void AssetFolder::require(const Assets& assets) const {
  std::string missing;
  const auto need = [&](const fs::path& file) {
    if (!fs::is_regular_file(file)) missing += "\n  " + file.string();
  };
  need(font());
  for (const std::string& name : assets.pictures) need(picture(name));
  for (const std::string& name : assets.sounds) need(sound(name));
  if (!missing.empty()) throw SceneError("assets are missing:" + missing);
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
  std::vector<unsigned char> buffer;
  for (const fs::path& file : files) {
    const uintmax_t size = fs::file_size(root / file);
    const std::string sum = checksumOf(root / file, size, buffer);
    if (sum.empty()) throw SceneError("cannot read " + (root / file).string());
    list << size << ' ' << sum << ' ' << file.generic_string() << '\n';
  }
  list << endLine(files.size()) << '\n';
  std::ofstream out(baked());
  out << list.str();
  if (!out.flush()) throw SceneError("cannot write " + baked().string());
}

void AssetFolder::checkBaked(std::initializer_list<std::string_view> parts) const {
  std::ifstream list(baked());
  if (!list) throw SceneError("assets are missing:\n  " + baked().string());
  std::string missing, damaged;
  std::vector<unsigned char> buffer;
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
    if (std::ranges::none_of(parts, [&](std::string_view part) { return name.starts_with(part); })) continue;
    const fs::path file = root / name;
    std::error_code error;
    if (!fs::is_regular_file(file, error)) {
      missing += "\n  " + file.string();
    } else if (fs::file_size(file, error) != size || checksumOf(file, size, buffer) != sum) {
      damaged += "\n  " + file.string();
    }
  }
  if (!ended || list.peek() != std::ifstream::traits_type::eof()) damaged += "\n  " + baked().string();
  std::string problems;
  if (!missing.empty()) problems = "assets are missing:" + missing;
  if (!damaged.empty()) problems += (problems.empty() ? "" : "\n") + ("assets are damaged:" + damaged);
  if (!problems.empty()) throw SceneError(problems);
}

}  // namespace kolvane
