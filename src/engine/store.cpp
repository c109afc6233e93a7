#include "engine/store.h"

#include <algorithm>

namespace kolvane {

Store::Entry& Store::entry(std::string_view key) {
  if (const auto found = places_.find(key); found != places_.end()) return entries_[found->second];
  Entry& added = entries_.emplace_back(Entry{.key = std::string(key), .stored = {}});
  places_.emplace(added.key, entries_.size() - 1);
  return added;
}

void Store::load() {
  for (const auto& [key, value] : storage_.load()) {
    Entry& loaded = entry(key);
    loaded.value = value;
    loaded.stored = value;
  }
}

int Store::read(std::string_view key) const {
  const auto found = places_.find(key);
  return found == places_.end() ? 0 : entries_[found->second].value;
}

void Store::write(std::string_view key, int value) {
  Entry& written = entry(key);
  written.value = value;
  written_ = written_ || written.stored != value;
}

size_t Store::sharedKeys() const { return keysOf_ == serial_ ? entries_.size() : keysTaken_; }

void Store::takeValuesOf(const Store& other) {
  // The keys that both have in the same places, those that each shares with the same store, keep their
  // places.
  const size_t same = keysOf_ == other.keysOf_ ? std::min(sharedKeys(), other.sharedKeys()) : 0;
  for (; entries_.size() > same; entries_.pop_back()) places_.erase(entries_.back().key);
  for (size_t place = 0; place < same; ++place) {
    entries_[place].value = other.entries_[place].value;
    entries_[place].stored = other.entries_[place].stored;
  }
  for (size_t place = same; place < other.entries_.size(); ++place) {
    places_.emplace(entries_.emplace_back(other.entries_[place]).key, place);
  }
  serial_ = ++made;  // its keys are no longer those that others took from it
  keysOf_ = other.keysOf_;
  keysTaken_ = other.sharedKeys();
  written_ = other.written_;
  refused_ = other.refused_;
}

void Store::commit() {
  if (!written_) return;
  SavedValues changed;
  for (const Entry& entry : entries_) {
    if (entry.stored != entry.value) changed.emplace(entry.key, entry.value);
  }
  refused_ = !changed.empty() && !storage_.commit(changed);
  if (refused_) return;
  for (Entry& entry : entries_) entry.stored = entry.value;
  written_ = false;
}

}  // namespace kolvane
