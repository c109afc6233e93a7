// What the engine asks of the machine that it runs on. Drawing goes the other way: a host asks for the list.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace kolvane {

class Host {
 public:
  virtual ~Host() = default;

  // Volumes run from 0 to 1. Effects overlap; a source plays one clip of its own at a time.
  virtual void playEffect(std::string_view /*sound*/, float /*volume*/) {}
  virtual void playSource(int /*source*/, std::string_view /*sound*/, bool /*loop*/, float /*volume*/) {}
  virtual void stopSource(int /*source*/) {}

  virtual void openUrl(std::string_view /*url*/) {}
  virtual bool networkReachable() { return true; }
};

using SavedValues = std::map<std::string, int, std::less<>>;

// Where the store lasts between runs.
class Storage {
 public:
  virtual ~Storage() = default;

  virtual SavedValues load() = 0;
  // Keeps all of these values or none. After a failure they are offered again with the next event.
  virtual bool commit(const SavedValues& changed) = 0;
};

// Lasts only as long as the object.
class MemoryStorage : public Storage {
 public:
  SavedValues values;

  SavedValues load() override { return values; }
  bool commit(const SavedValues& changed) override {
    for (const auto& [key, value] : changed) values[key] = value;
    return true;
  }
};

}  // namespace kolvane
