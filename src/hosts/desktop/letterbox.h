// Where the canvas lies in an output of any size: as large as fits, in the middle.
#pragma once

#include <SDL_rect.h>

#include <algorithm>
#include <cmath>

#include "engine/geometry.h"

namespace kolvane {

inline int wholePixels(float length) { return static_cast<int>(std::lround(length)); }

struct Letterbox {
  Letterbox(int width, int height)
      : scale(std::min(static_cast<float>(std::max(width, 1)) / kCanvasWidth,
                       static_cast<float>(std::max(height, 1)) / kCanvasHeight)) {
    area.w = wholePixels(kCanvasWidth * scale);
    area.h = wholePixels(kCanvasHeight * scale);
    area.x = (width - area.w) / 2;
    area.y = (height - area.h) / 2;
  }

  Point toCanvas(Point point) const {
    return {(point.x - static_cast<float>(area.x)) / scale, (point.y - static_cast<float>(area.y)) / scale};
  }

  float scale;  // pixels to a unit of the canvas
  SDL_Rect area{};
};

}  // namespace kolvane
