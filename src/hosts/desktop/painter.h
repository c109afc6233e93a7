// Draws the engine's draw list with SDL, for the window and for screenshots alike.
#pragma once

#include <optional>
#include <span>

#include "engine/draw_list.h"
#include "hosts/desktop/decoder.h"
#include "hosts/desktop/lettering.h"

namespace kolvane {

class Painter {
 public:
  static constexpr size_t kPictureBudget = 56 << 20;  // bytes, with what is decoded ahead

  Painter(SDL_Renderer* renderer, AssetFolder assets, size_t pictureBudget = kPictureBudget);

  // Fills the renderer's whole output, with bars. Throws if a picture cannot be decoded, and names it.
  void draw(const DrawList& list);
  // Starts decoding the pictures that the next frames will show, soonest first.
  void prepare(std::span<const std::string_view> pictures);

  size_t pictureBytes() const { return pictures_.bytes() + decoder_->bytes(); }
  int decodingDelays() const { return decoder_->delays(); }  // since the output last changed its size

 private:
  void fitOutput();
  std::vector<const DrawItem*> visibleItems(const DrawList& list);
  const Texture& picture(const std::string& name);
  SDL_FRect toPixels(Rect rect) const;
  void drawFill(const DrawItem& item);
  void drawPicture(const DrawItem& item);
  void drawText(const DrawItem& item);
  void drawTexture(const Texture& texture, SDL_FRect to, Colour colour, const SDL_Rect* from = nullptr);

  SDL_Renderer* renderer_;
  AssetFolder assets_;
  size_t pictureBudget_;
  float scale_ = 0;  // pixels to a unit of the canvas; the pictures are decoded for it
  Lettering lettering_;
  TextureCache pictures_;
  std::optional<Decoder> decoder_;
};

}  // namespace kolvane
