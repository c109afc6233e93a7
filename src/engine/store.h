// The game's integers in memory, and which of them the storage has yet to hear of.
#pragma once

#include <array>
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

  const Entry* find(std::string_view key) const;
  Entry& entry(std::string_view key);

  Storage& storage_;
  std::deque<Entry> entries_;                            // in the order in which their keys came
  std::unordered_map<std::string_view, size_t> places_;  // in entries_, by their keys
  struct Recent {
    const char* key = nullptr;  // where the caller held it
    size_t place = 0;
  };
  mutable std::array<Recent, 256> recent_{};  // by where the caller held the key
  // A store only ever gains keys, unless it takes another's. So a store that took another's shares its first
  // keys, in their order, with the one that those came from, as long as it gains none of its own; and the
  // next time that it takes those of one that shares them too, it need only take their values and the keys
  // after.
  size_t sharedKeys() const;
  uint64_t serial_ = ++made;
  uint64_t keysOf_ =
      serial_;            // the serial of the store with which it shares them; its own while it took none
  size_t keysTaken_ = 0;  // how many it shares, once it took some
  static inline std::atomic<uint64_t> made = 0;  // stores, for each to have a serial of its own
  bool written_ = false;
  bool refused_ = false;
};

}  // namespace kolvane
