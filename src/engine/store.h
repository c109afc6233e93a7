// The game's integers in memory, and which of them the storage has yet to hear of.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <optional>
#include <unordered_map>

#include "engine/host.h"

namespace kolvane {

class Store {
 public:
  explicit Store(Storage& storage) : storage_(storage) {}
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  void load();
  int read(std::string_view key) const;
  void write(std::string_view key, int value);
  void commit();
  // The storage refused the last commit, and what it refused is still to be kept.
  bool refused() const { return refused_; }
  // All that another store holds, and what its storage has yet to hear of: for this one's storage to hear.
  void takeValuesOf(const Store& other);

 private:
  struct Entry {
    std::string key;
    int value = 0;
    std::optional<int> stored;
  };

  Entry& entry(std::string_view key);

  Storage& storage_;
  std::deque<Entry> entries_;                            // in the order in which their keys came
  std::unordered_map<std::string_view, size_t> places_;  // in entries_, by their keys
  // The serial of the store whose first keys these are, in the same order, since this one last took its
  // values, and how many: a store only ever gains keys, so while this one gains none, the next copy from it
  // need only take the values and the keys that came since.
  const uint64_t serial_ = ++made;
  uint64_t keysOf_ = 0;
  size_t keysTaken_ = 0;
  static inline std::atomic<uint64_t> made = 0;  // stores, for each to have a serial of its own
  bool written_ = false;
  bool refused_ = false;
};

}  // namespace kolvane
