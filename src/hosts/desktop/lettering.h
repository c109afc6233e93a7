// Lines of text as white textures, rasterised at the size at which they are seen.
#pragma once

#include <filesystem>

#include "hosts/desktop/texture_cache.h"

namespace kolvane {

class Lettering {
 public:
  Lettering(SDL_Renderer* renderer, const std::filesystem::path& font);

  // Set smaller if it would be wider than `room`; both in pixels. Empty if there is nothing to draw.
  const Texture& line(const std::string& text, int size, int room);
  void endFrame();

 private:
  Texture rasterise(const std::string& text, int size, int room);
  int widthAt(int size, const std::string& text);

  SDL_Renderer* renderer_;
  Library library_;
  Owned<TTF_Font> font_;
  int fontSize_ = 1;
  TextureCache lines_;
};

}  // namespace kolvane
