// Textures by name, of which the longest unused go first.
#pragma once

#include <map>

#include "hosts/desktop/sdl.h"

namespace kolvane {

struct Texture {
  Owned<SDL_Texture> sdl;  // none if there is nothing to draw
  float width = 0, height = 0;
  bool opaque = false;
  size_t bytes = 0;
};

size_t bytesOf(const SDL_Surface& surface);

// Empty if the renderer cannot hold the surface.
Texture upload(SDL_Renderer* renderer, SDL_Surface& surface);

class TextureCache {
 public:
  const Texture* find(std::string_view name);  // counts as a use
  const Texture& add(std::string name, Texture texture);

  // Drops textures until the rest fit the budget, but none that was used since the last call.
  void trimTo(size_t budget);
  size_t bytes() const { return bytes_; }

 private:
  struct Entry {
    Texture texture;
    uint64_t lastUse;
  };

  std::map<std::string, Entry, std::less<>> entries_;
  size_t bytes_ = 0;
  uint64_t round_ = 0;
};

}  // namespace kolvane
