// Draws the engine's draw list with SDL, for the window and for screenshots alike.
#pragma once

#include <map>

#include "engine/draw_list.h"
#include "hosts/desktop/asset_folder.h"
#include "hosts/desktop/sdl.h"

namespace kolvane {

class Painter {
 public:
  Painter(SDL_Renderer* renderer, AssetFolder assets);
  void draw(const DrawList& list);

 private:
  SDL_Renderer* renderer_;
  AssetFolder assets_;
  std::map<std::string, Owned<SDL_Texture>> pictures_;
  std::map<int, Owned<TTF_Font>> fonts_;
};

}  // namespace kolvane
