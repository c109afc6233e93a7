#include "hosts/desktop/painter.h"

#include <SDL_image.h>

#include <cmath>

namespace kolvane {

Painter::Painter(SDL_Renderer* renderer, AssetFolder assets)
    : renderer_(renderer), assets_(std::move(assets)) {
  if (TTF_Init() != 0) failWithSdlError("text");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
}

void Painter::draw(const DrawList& list) {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  if (pictures_.size() > 30) pictures_.clear();
  for (const DrawItem& item : list) {
    const auto byte = [](float v) { return static_cast<Uint8>(std::lround(v * 255)); };
    const SDL_Color c{byte(item.colour.r), byte(item.colour.g), byte(item.colour.b), byte(item.colour.a)};
    SDL_FRect to{item.rect.x, item.rect.y, item.rect.width, item.rect.height};
    if (item.kind == DrawItem::Kind::kFill) {
      SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
      SDL_RenderFillRectF(renderer_, &to);
      continue;
    }
    Owned<SDL_Texture> line;
    SDL_Texture* texture = nullptr;
    if (item.kind == DrawItem::Kind::kPicture) {
      auto& slot = pictures_[item.content];
      if (!slot) slot = own(IMG_LoadTexture(renderer_, assets_.picture(item.content).c_str()), item.content);
      texture = slot.get();
    } else {
      auto& font = fonts_[static_cast<int>(item.size)];
      if (!font) font = own(TTF_OpenFont(assets_.font().c_str(), static_cast<int>(item.size)), "font");
      const auto surface =
          own(TTF_RenderUTF8_Blended(font.get(), item.content.c_str(), {255, 255, 255, 255}), "text");
      line = own(SDL_CreateTextureFromSurface(renderer_, surface.get()), "text");
      texture = line.get();
      const float scale = std::min(item.scale, to.w / static_cast<float>(surface->w));
      const float w = static_cast<float>(surface->w) * scale, h = static_cast<float>(surface->h) * scale;
      to = {item.alignLeft ? to.x : to.x + (to.w - w) / 2, to.y + (to.h - h) / 2, w, h};
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_RenderCopyF(renderer_, texture, nullptr, &to);
  }
}

}  // namespace kolvane
