#include "hosts/desktop/screenshot.h"

#include <SDL_image.h>

namespace kolvane {

Screenshots::Screenshots(const AssetFolder& assets)
    : surface_(own(SDL_CreateRGBSurfaceWithFormat(0, kCanvasWidth, kCanvasHeight, 32, SDL_PIXELFORMAT_RGB888),
                   "screenshot")),
      renderer_(own(SDL_CreateSoftwareRenderer(surface_.get()), "screenshot")),
      painter_(renderer_.get(), assets) {}

void Screenshots::write(const DrawList& screen, const std::string& pngFile) {
  painter_.draw(screen);
  SDL_RenderFlush(renderer_.get());
  if (IMG_SavePNG(surface_.get(), pngFile.c_str()) != 0) failWithSdlError(pngFile);
}

}  // namespace kolvane
