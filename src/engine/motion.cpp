/*
 * Works out a motion's pose at a given moment, and how long from then it stays invisible. Both
 * start from the first key still ahead and the key before it. They need at least one key, and the
 * keys in order of time.
 */
#include "engine/motion.h"

#include <algorithm>

namespace kolvane {
namespace {

float eased(Ease ease, float t) {
  constexpr float kOvershoot = 1.70158F;
  const float left = 1 - t;
  switch (ease) {
    case Ease::kIn: return t * t * t;
    case Ease::kOut: return 1 - left * left * left;
    case Ease::kInOut: return t * t * (3 - 2 * t);
    case Ease::kBack: return 1 + left * left * (kOvershoot - (kOvershoot + 1) * left);
    case Ease::kLinear: break;
  }
  return t;
}

// The first key after `elapsed`, or the end.
auto keyAfter(const std::vector<Motion::Key>& keys, Millis elapsed) {
  return std::find_if(keys.begin(), keys.end(), [&](const Motion::Key& key) { return key.at > elapsed; });
}

}  // namespace

Pose Motion::poseAt(Millis elapsed) const {
  const auto to = keyAfter(keys, elapsed);
  if (to == keys.end()) return keys.back().pose;
  if (to == keys.begin()) return to->pose;
  const Key& from = *(to - 1);
  // The key ahead is strictly later than `elapsed`, so the divisor is never 0. Of two keys at one
  // time the later wins, which makes a jump.
  const float t =
      eased(to->ease, static_cast<float>(elapsed - from.at) / static_cast<float>(to->at - from.at));
  const auto mix = [&](float Pose::*part) {
    return from.pose.*part + (to->pose.*part - from.pose.*part) * t;
  };
  return {std::clamp(mix(&Pose::opacity), 0.F, 1.F), mix(&Pose::scale), mix(&Pose::x), mix(&Pose::y)};
}

std::optional<Millis> Motion::unseenFor(Millis elapsed) const {
  auto to = keyAfter(keys, elapsed);
  const Key* from = to == keys.begin() ? &*to : &*(to - 1);
  if (from->pose.opacity > 0) return 0;
  // Clear at 0 and 500, full at 800, asked at 200: the fade starts at the key of 500, so the
  // answer is 300.
  for (; to != keys.end(); from = &*to++) {
    if (to->pose.opacity > 0) return std::max(from->at - elapsed, 0);
  }
  return std::nullopt;
}

}  // namespace kolvane
