#pragma once

namespace kolvane {

// Everything is laid out on a canvas of this size, which a host scales to fit.
inline constexpr float kCanvasWidth = 720;
inline constexpr float kCanvasHeight = 1280;

struct Point {
  float x = 0, y = 0;
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  float right() const { return x + width; }
  float bottom() const { return y + height; }
  Point centre() const { return {x + width / 2, y + height / 2}; }
  bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
  bool contains(Rect r) const {
    return r.x >= x && r.right() <= right() && r.y >= y && r.bottom() <= bottom();
  }
  bool overlaps(Rect r) const { return r.x < right() && x < r.right() && r.y < bottom() && y < r.bottom(); }
};

inline constexpr Rect kCanvas{0, 0, kCanvasWidth, kCanvasHeight};

}  // namespace kolvane
