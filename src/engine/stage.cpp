/*
 * Holds the objects of the scene, back to front, and answers what is drawn and what a touch
 * reaches at a given time. An object's place in `objects_` is its id and also its depth, so
 * drawing walks forwards and the search for a touch backwards. `playClip` sets an object's motion
 * and start; the pose is worked out afresh from these for each draw list. `unseen` is stored
 * instead, so `passTime` must renew it as the clock moves. Objects point into the layout and its
 * clips, which must outlive the stage.
 */
#include "engine/stage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

namespace kolvane {
namespace {

constexpr Colour kDisabledLook{0.6F, 0.6F, 0.6F, 0.6F};
constexpr Colour kHeldLook{0.72F, 0.72F, 0.72F, 1};
constexpr float kHeldScale = 0.96F;
constexpr float kSameWidth = 0.01F;  // on the canvas, within which a picture with ends is drawn whole

// Goes by the name alone, not by the poses: a clip that fades to nothing under another name does
// not set `leaving`.
bool takesAway(std::string_view clip) { return clip == "www2" || clip == "Twww2" || clip.ends_with("Out"); }

Colour operator*(Colour a, Colour b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The font has no heavy heart, and nothing to show for the selector that follows it.
std::string drawable(std::string text) {
  for (const auto& [from, to] :
       {std::pair<std::string_view, std::string_view>{"\u2764", "\u2665"}, {"\uFE0E", ""}}) {
    // The search resumes where the replacement was made, so neighbouring matches are caught too.
    // It ends because no replacement contains what it replaces.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at))
      text.replace(at, from.size(), to);
  }
  // For a text of spaces only, the search gives npos, and npos + 1 is 0, so the whole text goes
  // and `draw` leaves it out.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// A picture with ends is drawn in three parts: each end at the height of `rect` and as wide as its shape
// makes it there, and the middle stretched between them. Each part: where it goes, and which part of the
// picture.
struct Parts {
  std::array<std::pair<Rect, Rect>, 3> each;
  size_t count = 0;
};

// Take a picture of 100 by 50 with ends of 20. At 200 by 100 the unit is 2 and it fits whole. At
// 300 by 100 each end is 40 wide, and the middle 60 percent of the picture fills the 220 between.
// At 60 by 100 the ends are cut to 30 each and the middle drops out.
Parts partsOf(Rect rect, const PictureEnds* ends) {
  const float unit = ends == nullptr ? 0 : rect.height / ends->height;  // of the picture, on the canvas
  if (ends == nullptr || std::abs(rect.width - ends->width * unit) < kSameWidth)
    return {{{{rect, {0, 0, 1, 1}}}}, 1};
  const float end = std::min(ends->end * unit, rect.width / 2);
  const float share = ends->end / ends->width;
  const float middle = rect.x + end, last = rect.right() - end;
  const std::tuple<float, float, float, float> parts[] = {{rect.x, middle, 0, share},
                                                          {middle, last, share, 1 - 2 * share},
                                                          {last, rect.right(), 1 - share, share}};
  Parts found;
  for (const auto& [from, to, partFrom, partWidth] : parts) {
    // Parts without width are left out, so a rect of no width can yield none at all.
    if (to > from)
      found.each[found.count++] = {{from, rect.y, to - from, rect.height}, {partFrom, 0, partWidth, 1}};
  }
  return found;
}

// Where an object is drawn now and in what light, unless it cannot be seen there.
struct Placed {
  Rect rect;
  Colour look;
  float scale;
};

std::optional<Placed> placed(const StageObject& object, GameTime now, const StageObject* held) {
  Pose pose;
  if (object.motion != nullptr) pose = object.motion->poseAt(object.intoMotion(now));
  Colour look;
  // Disabled wins over held: a button disabled under the finger turns grey and does not shrink.
  if (!object.enabled) {
    look = kDisabledLook;
  } else if (&object == held) {
    look = kHeldLook;
    pose.scale *= kHeldScale;
  }
  const ObjectData& data = *object.data;
  const Point centre = data.rect.centre();
  const float width = data.rect.width * pose.scale;
  const float height = data.rect.height * pose.scale;
  // Scaling keeps the centre in place: a held button 100 wide at x 200 is drawn 96 wide at 202.
  // Only the drawing moves; touches go by the unmoved `area`.
  const Rect rect{centre.x + pose.x - width / 2, centre.y + pose.y - height / 2, width, height};
  look.a *= pose.opacity;
  if (look.a <= 0 || !rect.overlaps(kCanvas)) return {};
  return Placed{rect, look, pose.scale};
}

// The order within an object matters: the fill lies under the picture, and the text on top of
// both.
void draw(const StageObject& object, const Placed& at, const PictureEnds* ends, DrawList& list) {
  const ObjectData& data = *object.data;
  using Kind = DrawItem::Kind;
  if (data.fill) list.push_back({Kind::kFill, at.rect, *data.fill * at.look});
  if (!object.picture.empty()) {
    const Parts parts = partsOf(at.rect, ends);
    for (size_t part = 0; part < parts.count; ++part) {
      const auto& [rect, of] = parts.each[part];
      list.push_back({.kind = Kind::kPicture,
                      .rect = rect,
                      .colour = object.tint * at.look,
                      .content = std::string(object.picture),
                      .part = of});
    }
  }
  if (std::string text = drawable(object.text); !text.empty()) {
    list.push_back({Kind::kText, at.rect, object.textColour * at.look, std::move(text), data.size, at.scale,
                    data.alignLeft});
  }
}

}  // namespace

StageObject::StageObject(const ObjectData& data)
    : data(&data),
      shown(data.shown),
      picture(data.picture),
      text(data.text.value_or("")),
      textColour(data.colour) {}

Stage::Stage(const std::vector<ObjectData>& layout, const PicturesWithEnds& ends)
    : objects_(layout.begin(), layout.end()), ends_(ends) {
  // The size is read before the name goes in, so the first object gets 0 and each id matches its
  // place in `objects_`.
  for (const ObjectData& data : layout) ids_.emplace(data.name, static_cast<int>(ids_.size()));
}

int Stage::idOf(std::string_view name) const {
  const auto found = ids_.find(name);
  return found == ids_.end() ? Object::kEmpty : found->second;
}

const StageObject* Stage::find(std::string_view name) const {
  const int id = idOf(name);
  return id == Object::kEmpty ? nullptr : &objects_[id];
}

// On a hidden object a clip lands at its end at once.
bool Stage::playClip(int id, std::string_view clip, GameTime now) {
  StageObject& object = objects_.at(id);
  const auto found = object.data->clips.find(clip);
  // An unknown clip changes nothing: the motion that the object had goes on.
  if (found == object.data->clips.end()) return false;
  object.motion = &found->second;
  // With now at 5000 and a length of 300, a hidden object starts at 4700, so its motion is already
  // over when the object is shown.
  object.motionStart = object.shown ? now : now - object.motion->length();
  object.leaving = takesAway(clip);
  // An empty answer, for invisible for good, also differs from 0, so it counts as unseen.
  object.unseen = object.unseenFor(now) != 0;
  return true;
}

void Stage::passTime(GameTime now) {
  for (StageObject& object : objects_) object.unseen = object.unseenFor(now) != 0;
}

Millis Stage::untilSeen(GameTime now) const {
  Millis longest = 0;
  for (const StageObject& object : objects_) {
    // A button that stays invisible for good counts as 0, or there would be no end to the wait.
    // Buttons with 300, none and 0 give 300.
    if (object.shown && object.isButton()) longest = std::max(longest, object.unseenFor(now).value_or(0));
  }
  return longest;
}

bool Stage::isMoving(GameTime now) const {
  return std::any_of(objects_.begin(), objects_.end(), [&](auto& o) { return o.shown && o.isMoving(now); });
}

std::optional<Millis> Stage::untilInSight(GameTime now) const {
  std::optional<Millis> soonest;
  for (const StageObject& object : objects_) {
    if (!object.shown || object.picture.empty() || !object.isMoving(now)) continue;
    if (object.motion->poseAt(object.intoMotion(now)).opacity > 0) continue;
    // A clip that ends clear is passed over, even if it shows something on its way.
    if (object.motion->keys.back().pose.opacity <= 0) continue;
    // This counts to the clip's end, not to the first glimpse: started at 1000 with a length of
    // 400, it gives 300 at 1100.
    const auto left = static_cast<Millis>(object.motionStart + object.motion->length() - now);
    soonest = std::min(soonest.value_or(left), left);
  }
  return soonest;
}

const StageObject* Stage::liveButtonAt(Point point) const {
  const auto top = std::find_if(objects_.rbegin(), objects_.rend(), [&](const StageObject& object) {
    return object.stopsTouches() && object.data->area.contains(point);
  });
  // The topmost object that stops touches at the point decides alone. If it is not live the answer
  // is null, even with a live button beneath it.
  return top != objects_.rend() && top->isLive() ? &*top : nullptr;
}

// The button's centre if that is free. Otherwise any free patch has a corner on the edges of what covers it.
std::optional<Point> Stage::reach(const StageObject& button) const {
  if (!button.isLive()) return {};
  std::vector<Rect> covers;
  // The button's place comes from its address, so it must be an element of this stage's own list,
  // not a copy. Only objects after it can cover it.
  for (const StageObject& above : objects().subspan(&button - objects_.data() + 1)) {
    if (above.stopsTouches() && above.data->area.overlaps(button.data->area))
      covers.push_back(above.data->area);
  }
  return freePoint(button, covers);
}

std::optional<Point> Stage::freePoint(const StageObject& button, const std::vector<Rect>& covers) {
  const Rect area = button.data->area;
  const auto isFree = [&](Point point) {
    return area.contains(point) && kCanvas.contains(point) &&
           std::none_of(covers.begin(), covers.end(), [&](Rect cover) { return cover.contains(point); });
  };
  if (isFree(area.centre())) return area.centre();

  std::vector<Point> corners{{area.x, area.y}};
  // A rect does not contain its right and bottom edges, so this corner lies just outside the
  // cover.
  for (const Rect cover : covers) corners.push_back({cover.right(), cover.bottom()});
  for (const Point across : corners) {
    for (const Point down : corners) {
      // Each x is tried with each y. For an area of 100 by 100 at 0, 0 whose top 60 are covered,
      // the centre fails, then 0, 0 fails, and 0, 60 is free.
      if (const Point point{across.x, down.y}; isFree(point)) return point;
    }
  }
  return {};
}

// As `reach` for each button, but what stops touches is found once: few things do.
std::vector<Target> Stage::targets() const {
  std::vector<const StageObject*> stoppers;
  for (const StageObject& object : objects_) {
    if (object.stopsTouches()) stoppers.push_back(&object);
  }
  std::vector<Target> found;
  std::vector<Rect> covers;
  for (const StageObject& object : objects_) {
    if (!object.isLive()) continue;
    covers.clear();
    // `stoppers` was filled in the order of `objects_`, so its addresses ascend and can be
    // searched by halves. The upper bound skips the button itself, which must not count as its own
    // cover.
    for (auto above = std::upper_bound(stoppers.begin(), stoppers.end(), &object); above != stoppers.end();
         ++above) {
      if ((*above)->data->area.overlaps(object.data->area)) covers.push_back((*above)->data->area);
    }
    if (const std::optional<Point> at = freePoint(object, covers)) found.push_back({&object, *at});
  }
  return found;
}

// Null means that the picture has no ends to keep, and `partsOf` then draws it whole.
const PictureEnds* Stage::endsOf(std::string_view picture) const {
  const auto ends = ends_.find(picture);
  return ends == ends_.end() ? nullptr : &ends->second;
}

DrawList Stage::drawList(GameTime now, const StageObject* held) const {
  DrawList list;
  for (const StageObject& object : objects_) {
    if (!object.shown) continue;
    if (const std::optional<Placed> at = placed(object, now, held))
      draw(object, *at, endsOf(object.picture), list);
  }
  return list;
}

// Makes the same tests as `drawList` without building the items, so a change to what is drawn must
// be made in both. A picture on two objects is named twice.
std::vector<std::string_view> Stage::picturesDrawn(GameTime now, const StageObject* held) const {
  std::vector<std::string_view> pictures;
  for (const StageObject& object : objects_) {
    if (!object.shown || object.picture.empty()) continue;
    const std::optional<Placed> at = placed(object, now, held);
    if (at && partsOf(at->rect, endsOf(object.picture)).count > 0) pictures.push_back(object.picture);
  }
  return pictures;
}

}  // namespace kolvane
