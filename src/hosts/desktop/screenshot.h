// Draws the screen into a file, with no window.
#pragma once

#include "hosts/desktop/painter.h"

namespace kolvane {

// An image in memory, with a renderer that draws on it.
class Image {
 public:
  Image(int width, int height);

  SDL_Renderer* renderer() const { return renderer_.get(); }
  const SDL_Surface& pixels() const;
  void write(const std::string& pngFile) const;

 private:
  Owned<SDL_Surface> surface_;
  Owned<SDL_Renderer> renderer_;
};

class Screenshots {
 public:
  explicit Screenshots(const AssetFolder& assets) : painter_(image_.renderer(), assets) {}

  void write(const DrawList& screen, const std::string& pngFile) {
    painter_.draw(screen);
    image_.write(pngFile);
  }

 private:
  Image image_{static_cast<int>(kCanvasWidth), static_cast<int>(kCanvasHeight)};
  Painter painter_;
};

}  // namespace kolvane
