#include "hosts/desktop/screenshot.h"

#include <SDL_image.h>

#include <algorithm>

#include "hosts/desktop/save_files.h"

namespace kolvane {
namespace {

constexpr size_t kPngOverhead = 1 << 20;

}  // namespace

Image::Image(int width, int height)
    : surface_(own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888), "image")),
      renderer_(own(SDL_CreateSoftwareRenderer(surface_.get()), "image")) {}

const SDL_Surface& Image::pixels() const {
  SDL_RenderFlush(renderer_.get());
  return *surface_;
}

// SDL's own file writes leave a full disk unreported, so the picture is made in memory and written here.
void Image::write(const std::string& pngFile) const {
  SDL_RenderFlush(renderer_.get());
  // Room for every pixel stored uncompressed, which no PNG exceeds by much.
  std::string png(static_cast<size_t>(surface_->pitch + 1) * surface_->h + kPngOverhead, '\0');
  SDL_RWops* memory = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
  if (memory == nullptr) failWithSdlError(pngFile);
  const bool made = IMG_SavePNG_RW(surface_.get(), memory, 0) == 0;
  png.resize(static_cast<size_t>(std::max<Sint64>(SDL_RWtell(memory), 0)));
  SDL_RWclose(memory);
  if (!made) failWithSdlError(pngFile);

  writeFile(pngFile, png);
}

}  // namespace kolvane
