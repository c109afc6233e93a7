#include "engine/store.h"

#include <algorithm>

namespace kolvane {

// The game writes all that it keeps at every autosave, each key from the same place: where a key was found
// is noted by that place, and a key found there again is not hashed again.
const Store::Entry* Store::find(std::string_view key) const {
  Recent& recent = recent_[(reinterpret_cast<uintptr_t>(key.data()) / sizeof(void*)) % recent_.size()];
  if (recent.key == key.data() && recent.place < entries_.size() && entries_[recent.place].key == key)
    return &entries_[recent.place];
  const auto found = places_.find(key);
  if (found == places_.end()) return nullptr;
  recent = {key.data(), found->second};
  return &entries_[found->second];
}

Store::Entry& Store::entry(std::string_view key) {
  if (const Entry* found = find(key)) return const_cast<Entry&>(*found);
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
  const Entry* found = find(key);
  return found == nullptr ? 0 : found->value;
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
  auto theirs = other.entries_.begin();
  for (Entry& mine : entries_) {
    mine.value = theirs->value;
    mine.stored = theirs->stored;
    ++theirs;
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
