/*
 * Uploads surfaces and keeps the textures by name, counting time in rounds: `find` and `add` stamp
 * an entry with the current round, and `trimTo` drops the lowest stamps first, then starts the
 * next round.
 */
#include "hosts/desktop/texture_cache.h"

#include <algorithm>

namespace kolvane {

size_t bytesOf(const SDL_Surface& surface) { return static_cast<size_t>(surface.pitch) * surface.h; }

Texture upload(SDL_Renderer* renderer, SDL_Surface& surface) {
  Owned<SDL_Texture> texture(SDL_CreateTextureFromSurface(renderer, &surface));
  if (!texture) return {};
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return {std::move(texture), static_cast<float>(surface.w), static_cast<float>(surface.h),
          surface.format->Amask == 0, bytesOf(surface)};
}

const Texture* TextureCache::find(std::string_view name) {
  const auto found = entries_.find(name);
  if (found == entries_.end()) return nullptr;
  found->second.lastUse = round_;
  return &found->second.texture;
}

const Texture& TextureCache::add(std::string name, Texture texture) {
  bytes_ += texture.bytes;
  return entries_.emplace(std::move(name), Entry{std::move(texture), round_}).first->second.texture;
}

// With 60 bytes each from rounds 3, 4 and 5, a budget of 100 and round 5 current, the first two go
// and 60 bytes stay.
void TextureCache::trimTo(size_t budget) {
  const auto older = [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; };
  while (bytes_ > budget) {
    const auto oldest = std::min_element(entries_.begin(), entries_.end(), older);
    // If even the oldest is from this round, so are the rest, and the total stays over the budget.
    if (oldest->second.lastUse == round_) break;
    bytes_ -= oldest->second.texture.bytes;
    entries_.erase(oldest);
  }
  ++round_;
}

}  // namespace kolvane
