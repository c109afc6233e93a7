// What a host draws, back to front, in the canvas's coordinates.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "platform/references.h"

namespace kolvane {

struct DrawItem {
  enum class Kind {
    kFill,     // `rect` in `colour`
    kPicture,  // the `part` of the picture `content` stretched over `rect`, multiplied by `colour`
    kText,     // the line `content` in `colour`, in the middle of `rect`'s height; shrunk if it is too wide
  };
  Kind kind = Kind::kFill;
  Rect rect;
  Colour colour;
  std::string content{};
  float size = 0;   // of the text's em, at rest
  float scale = 1;  // by which the text is enlarged for the moment
  bool alignLeft = false;
  Rect part{0, 0, 1, 1};  // of the picture, in fractions of its width and height
};

using DrawList = std::vector<DrawItem>;

}  // namespace kolvane
