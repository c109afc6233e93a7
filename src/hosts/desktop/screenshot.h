// Draws the screen into a file, with no window.
#pragma once

#include "hosts/desktop/painter.h"

namespace kolvane {

class Screenshots {
 public:
  explicit Screenshots(const AssetFolder& assets);
  void write(const DrawList& screen, const std::string& pngFile);

 private:
  Owned<SDL_Surface> surface_;
  Owned<SDL_Renderer> renderer_;
  Painter painter_;
};

}  // namespace kolvane
