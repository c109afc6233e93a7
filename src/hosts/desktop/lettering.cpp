/*
 * Lines of text become white textures, cached under their size, room and text, so a line that
 * stays the same is rasterised once while it remains in the cache. A new one is measured, shrunk
 * until it fits, rendered and uploaded. The cache is cut back to its budget in `endFrame`, so use
 * a reference from `line` only until then.
 */
#include "hosts/desktop/lettering.h"

#include <algorithm>

namespace kolvane {
namespace {

constexpr size_t kBudget = 2 << 20;  // bytes
constexpr SDL_Color kWhite{255, 255, 255, 255};

}  // namespace

Lettering::Lettering(SDL_Renderer* renderer, const std::filesystem::path& font)
    : renderer_(renderer), library_(TTF_Init(), TTF_Quit, "text") {
  font_ = own(TTF_OpenFont(font.c_str(), fontSize_), "cannot decode the font " + font.string());
  TTF_SetFontHinting(font_.get(), TTF_HINTING_LIGHT);
}

const Texture& Lettering::line(const std::string& text, int size, int room) {
  std::string name = std::to_string(size) + ' ' + std::to_string(room) + ' ' + text;
  if (const Texture* known = lines_.find(name)) return *known;
  return lines_.add(std::move(name), rasterise(text, std::max(size, 1), room));
}

void Lettering::endFrame() { lines_.trimTo(kBudget); }

Texture Lettering::rasterise(const std::string& text, int size, int room) {
  for (int width = widthAt(size, text); width > room && size > 1; width = widthAt(size, text)) {
    // In proportion first: size 40 at width 500 in a room of 300 gives 24. Rounding may leave that
    // too wide, so each pass takes off at least 1, and the loop ends at size 1 even if the line
    // still does not fit.
    size = std::clamp(size * room / width, 1, size - 1);
  }
  // SDL_ttf refuses a line without width, and a renderer one that is too long for a texture.
  const Owned<SDL_Surface> surface(TTF_RenderUTF8_Blended(font_.get(), text.c_str(), kWhite));
  return surface ? upload(renderer_, *surface) : Texture{};
}

// Leaves the font at that size.
int Lettering::widthAt(int size, const std::string& text) {
  if (size != fontSize_ && TTF_SetFontSize(font_.get(), size) == 0) fontSize_ = size;
  int width = 0;
  TTF_SizeUTF8(font_.get(), text.c_str(), &width, nullptr);
  return width;
}

}  // namespace kolvane
