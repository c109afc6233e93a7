#include "hosts/desktop/screenshot.h"

#include <SDL_image.h>

namespace kolvane {

Image::Image(int width, int height)
    : surface_(own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888), "image")),
      renderer_(own(SDL_CreateSoftwareRenderer(surface_.get()), "image")) {}

const SDL_Surface& Image::pixels() const {
  SDL_RenderFlush(renderer_.get());
  return *surface_;
}

void Image::write(const std::string& pngFile) const {
  SDL_RenderFlush(renderer_.get());
  if (IMG_SavePNG(surface_.get(), pngFile.c_str()) != 0) failWithSdlError(pngFile);
}

}  // namespace kolvane
