// The game's integers in memory, and which of them the storage has yet to hear of.
#pragma once

#include <optional>
#include <unordered_map>

#include "engine/host.h"

namespace kolvane {

class Store {
 public:
  explicit Store(Storage& storage) : storage_(storage) {}

  void load();
  int read(std::string_view key) const;
  void write(std::string_view key, int value);
  void commit();
  // The storage refused the last commit, and what it refused is still to be kept.
  bool refused() const { return refused_; }
  // All that another store holds, and what its storage has yet to hear of: for this one's storage to hear.
  void takeValuesOf(const Store& other) {
    entries_ = other.entries_;
    written_ = other.written_;
    refused_ = other.refused_;
  }

 private:
  struct Entry {
    int value = 0;
    std::optional<int> stored;
  };
  struct Hash : std::hash<std::string_view> {
    using is_transparent = void;
  };

  Storage& storage_;
  std::unordered_map<std::string, Entry, Hash, std::equal_to<>> entries_;
  bool written_ = false;
  bool refused_ = false;
};

}  // namespace kolvane
