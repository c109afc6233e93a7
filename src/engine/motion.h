// An animation of an object's opacity, scale and offset.
#pragma once

#include <optional>
#include <vector>

#include "platform/references.h"

namespace kolvane {

struct Pose {
  float opacity = 1, scale = 1, x = 0, y = 0;
};

enum class Ease { kLinear, kIn, kOut, kInOut, kBack };

struct Motion {
  struct Key {
    Millis at = 0;
    Pose pose;
    Ease ease = Ease::kLinear;  // of the way to this key
  };
  std::vector<Key> keys;  // at least one, in the order of time

  Millis length() const { return keys.back().at; }
  Pose poseAt(Millis elapsed) const;
  // How long from `elapsed` it is held invisible, as a button that comes in late is at first: 0 while it
  // shows or begins to, none if it stays invisible for good.
  std::optional<Millis> unseenFor(Millis elapsed) const;
};

}  // namespace kolvane
