/*
 * A worker thread decodes the names that `expect` last gave, in their order, and keeps the results
 * in a map until `take` moves each out to its caller. What is not there `take` decodes on the
 * caller's own thread. The mutex guards the list, the map and the name in work, but is released
 * during decoding, so neither side holds up the other for that long.
 */
#include "hosts/desktop/decoder.h"

#include <algorithm>
#include <utility>

#include "hosts/desktop/picture_file.h"
#include "hosts/desktop/texture_cache.h"

namespace kolvane {

Decoder::Decoder(AssetFolder assets, float scale) : assets_(std::move(assets)), scale_(scale) {
  worker_ = std::jthread([this](const std::stop_token& stop) { work(stop); });
}

void Decoder::expect(std::vector<std::string> names) {
  const std::lock_guard lock(mutex_);
  expected_ = std::move(names);
  std::erase_if(ready_, [&](const auto& entry) { return std::ranges::count(expected_, entry.first) == 0; });
  if (nextToDecode() != nullptr) changed_.notify_all();
}

Owned<SDL_Surface> Decoder::take(const std::string& name) {
  std::unique_lock lock(mutex_);
  if (!ready_.contains(name)) ++delays_;
  // Off the list before the wait gives up the lock, or the worker could start on the very picture
  // being taken.
  std::erase(expected_, name);
  changed_.wait(lock, [&] { return busyWith_ != name; });
  if (auto entry = ready_.extract(name); entry && entry.mapped()) return std::move(entry.mapped());
  lock.unlock();
  return decodePicture(assets_.picture(name), scale_);
}

size_t Decoder::bytes() const {
  const std::lock_guard lock(mutex_);
  size_t sum = 0;
  for (const auto& [name, surface] : ready_) sum += surface ? bytesOf(*surface) : 0;
  return sum;
}

const std::string* Decoder::nextToDecode() const {
  const auto next = std::ranges::find_if(expected_, [&](const auto& name) { return !ready_.contains(name); });
  return next == expected_.end() ? nullptr : &*next;
}

void Decoder::work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (changed_.wait(lock, stop, [&] { return nextToDecode() != nullptr; }) && !stop.stop_requested()) {
    busyWith_ = *nextToDecode();
    const std::filesystem::path file = assets_.picture(busyWith_);
    lock.unlock();
    Owned<SDL_Surface> surface;
    try {
      surface = decodePicture(file, scale_);
    } catch (const std::exception&) {
      // `take` tries again, and throws where the error can be reported.
    }
    lock.lock();
    // A failure is stored too, as an empty entry: `nextToDecode` then passes over that name, where
    // it would otherwise return it again and again.
    ready_.emplace(std::exchange(busyWith_, {}), std::move(surface));
    changed_.notify_all();
  }
}

}  // namespace kolvane
