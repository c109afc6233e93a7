#include "engine/store.h"

namespace kolvane {

void Store::load() {
  for (const auto& [key, value] : storage_.load()) entries_[key] = {value, value};
}

int Store::read(std::string_view key) const {
  const auto found = entries_.find(key);
  return found == entries_.end() ? 0 : found->second.value;
}

void Store::write(std::string_view key, int value) {
  auto found = entries_.find(key);
  if (found == entries_.end()) found = entries_.emplace(key, Entry{}).first;
  found->second.value = value;
  written_ = written_ || found->second.stored != value;
}

void Store::commit() {
  if (!written_) return;
  SavedValues changed;
  for (const auto& [key, entry] : entries_) {
    if (entry.stored != entry.value) changed.emplace(key, entry.value);
  }
  refused_ = !changed.empty() && !storage_.commit(changed);
  if (refused_) return;
  for (auto& [key, entry] : entries_) entry.stored = entry.value;
  written_ = false;
}

}  // namespace kolvane
