/*
 * Draws a list of fills, pictures and texts, given in canvas units from back to front, onto an SDL
 * renderer. A frame fits the viewport to the output, leaves out what opaque pictures hide, draws
 * the rest and then trims the texture cache. Pictures come from that cache or, when missing, from
 * a decoder that can be told in advance what to expect. Cache and decoder both belong to one
 * scale, so a new scale replaces them together.
 */
#include "hosts/desktop/painter.h"

#include "hosts/desktop/letterbox.h"
#include "hosts/desktop/picture_file.h"

namespace kolvane {
namespace {

using Kind = DrawItem::Kind;

SDL_Color toBytes(Colour colour) {
  // Clamped first, as a part above 1 would wrap: 1.2 gives 306, which a byte holds as 50.
  const auto byte = [](float part) {
    return static_cast<Uint8>(std::lround(std::clamp(part, 0.F, 1.F) * 255));
  };
  return {byte(colour.r), byte(colour.g), byte(colour.b), byte(colour.a)};
}

// A texture at its own size goes onto whole pixels, where no filter blurs it.
SDL_FRect snapped(SDL_FRect to, const Texture& texture) {
  // A size decoded to whole pixels can miss the exact one by a fraction: 301 pixels at half scale
  // want 150.5 and get 151. Such a difference still counts as the texture's own size.
  if (std::abs(to.w - texture.width) >= 1 || std::abs(to.h - texture.height) >= 1) return to;
  return {std::round(to.x), std::round(to.y), texture.width, texture.height};
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, AssetFolder assets, size_t pictureBudget)
    : renderer_(renderer),
      assets_(std::move(assets)),
      pictureBudget_(pictureBudget),
      lettering_(renderer, assets_.font()) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  fitOutput();
}

void Painter::draw(const DrawList& list) {
  fitOutput();
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  // SDL clears the whole target and not just the viewport, which blackens the bars.
  SDL_RenderClear(renderer_);
  for (const DrawItem* item : visibleItems(list)) {
    switch (item->kind) {
      case Kind::kFill: drawFill(*item); break;
      case Kind::kPicture: drawPicture(*item); break;
      case Kind::kText: drawText(*item); break;
    }
  }
  // What is decoded ahead counts against the same budget. The subtraction stops at 0, since a
  // size_t would wrap to a huge limit.
  pictures_.trimTo(pictureBudget_ - std::min(pictureBudget_, decoder_->bytes()));
  lettering_.endFrame();
}

void Painter::prepare(std::span<const std::string_view> pictures) {
  std::vector<std::string> lacking;
  for (const std::string_view name : pictures) {
    if (pictures_.find(name) == nullptr) lacking.emplace_back(name);
  }
  decoder_->expect(std::move(lacking));
}

void Painter::fitOutput() {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  const Letterbox box(width, height);
  SDL_RenderSetViewport(renderer_, &box.area);
  // The area can move while the scale stays, so the viewport is set before this return.
  if (box.scale == scale_) return;
  scale_ = box.scale;
  pictures_ = {};
  decoder_.emplace(assets_, scale_ / kBakedScale);
}

// What an opaque picture covers is neither decoded nor drawn.
std::vector<const DrawItem*> Painter::visibleItems(const DrawList& list) {
  std::vector<const DrawItem*> visible;
  std::vector<Rect> covers;
  // From the front, so that an item is held against the covers that lie over it. One cover has to
  // contain the whole item; two that hide it together do not count.
  for (auto item = list.rbegin(); item != list.rend(); ++item) {
    if (std::ranges::any_of(covers, [&](Rect cover) { return cover.contains(item->rect); })) continue;
    visible.push_back(&*item);
    if (item->kind == Kind::kPicture && item->colour.a >= 1 && picture(item->content).opaque) {
      covers.push_back(item->rect);
    }
  }
  std::ranges::reverse(visible);
  return visible;
}

const Texture& Painter::picture(const std::string& name) {
  if (const Texture* known = pictures_.find(name)) return *known;
  Texture texture = upload(renderer_, *decoder_->take(name));
  if (!texture.sdl) failWithSdlError("cannot show the picture " + assets_.picture(name).string());
  return pictures_.add(name, std::move(texture));
}

SDL_FRect Painter::toPixels(Rect rect) const {
  // No offset for the bars is added, as SDL counts from the corner of the viewport.
  return {rect.x * scale_, rect.y * scale_, rect.width * scale_, rect.height * scale_};
}

void Painter::drawFill(const DrawItem& item) {
  const SDL_Color colour = toBytes(item.colour);
  const SDL_FRect exact = toPixels(item.rect);
  const int x = wholePixels(exact.x), y = wholePixels(exact.y);
  // The far edges are rounded, not the width and height, so fills that share an edge leave no gap
  // and no overlap.
  const SDL_Rect to{x, y, wholePixels(exact.x + exact.w) - x, wholePixels(exact.y + exact.h) - y};
  SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
  SDL_RenderFillRect(renderer_, &to);
}

// A part of a picture meets the next on a whole pixel, so that no seam shows between them.
void Painter::drawPicture(const DrawItem& item) {
  const Texture& texture = picture(item.content);
  const SDL_FRect to = toPixels(item.rect);
  const Rect part = item.part;
  if (part.x == 0 && part.y == 0 && part.width == 1 && part.height == 1) {
    drawTexture(texture, to, item.colour);
    return;
  }
  const auto texels = [](float from, float length, float size) {
    const int first = wholePixels(from * size);
    return std::pair{first, wholePixels((from + length) * size) - first};
  };
  const auto [x, width] = texels(part.x, part.width, texture.width);
  const auto [y, height] = texels(part.y, part.height, texture.height);
  const SDL_Rect from{x, y, width, height};
  // From 10.4 with a width of 20.3, the part covers 10 to 31, and a next one that starts at 30.7
  // begins at 31 too.
  const float left = std::round(to.x), right = std::round(to.x + to.w);
  drawTexture(texture, {left, to.y, right - left, to.h}, item.colour, &from);
}

// The line is rasterised as it is at rest, and stretched while its object is scaled.
void Painter::drawText(const DrawItem& item) {
  if (item.scale <= 0) return;
  const SDL_FRect box = toPixels(item.rect);
  // The rectangle is already scaled: 150 units at a scale of 1.5 are 100 at rest. Rounding to
  // whole units keeps float noise from asking for a slightly different width while the scale
  // changes.
  const int room = wholePixels(std::round(item.rect.width / item.scale) * scale_);
  const Texture& line = lettering_.line(item.content, wholePixels(item.size * scale_), room);
  if (!line.sdl) return;
  const float stretch = std::min(item.scale, box.w / line.width);
  const float width = line.width * stretch, height = line.height * stretch;
  const float x = item.alignLeft ? box.x : box.x + (box.w - width) / 2;
  drawTexture(line, {x, box.y + (box.h - height) / 2, width, height}, item.colour);
}

void Painter::drawTexture(const Texture& texture, SDL_FRect to, Colour colour, const SDL_Rect* from) {
  const SDL_Color tint = toBytes(colour);
  const bool solid = texture.opaque && tint.a == SDL_ALPHA_OPAQUE;
  // These settings stay with the texture, so every draw sets them anew.
  SDL_SetTextureBlendMode(texture.sdl.get(), solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(texture.sdl.get(), tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture.sdl.get(), tint.a);
  if (from == nullptr) to = snapped(to, texture);
  SDL_RenderCopyF(renderer_, texture.sdl.get(), from, &to);
}

}  // namespace kolvane
