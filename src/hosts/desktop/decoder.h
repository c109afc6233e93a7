// Decodes pictures on a thread of its own, before they are needed.
#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "hosts/desktop/asset_folder.h"
#include "hosts/desktop/sdl.h"

namespace kolvane {

class Decoder {
 public:
  Decoder(AssetFolder assets, float scale);

  // These will be taken next, in this order. Whatever else was decoded ahead is dropped.
  void expect(std::vector<std::string> names);
  // Decodes it now if it is not ready. Throws if it cannot be decoded.
  Owned<SDL_Surface> take(const std::string& name);

  size_t bytes() const;                   // of what is ready
  int delays() const { return delays_; }  // how often `take` found its picture not ready

 private:
  void work(const std::stop_token& stop);
  const std::string* nextToDecode() const;

  const AssetFolder assets_;
  const float scale_;
  int delays_ = 0;

  mutable std::mutex mutex_;
  std::condition_variable_any changed_;
  std::vector<std::string> expected_;
  std::string busyWith_;
  std::map<std::string, Owned<SDL_Surface>> ready_;  // empty for a picture that failed
  std::jthread worker_;
};

}  // namespace kolvane
