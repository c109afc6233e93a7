// The scene's objects as they are now: what is drawn, and what a finger meets.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>

#include "engine/draw_list.h"
#include "engine/scene_data.h"

namespace kolvane {

using GameTime = int64_t;  // milliseconds since the start, without the time spent in the background

struct StageObject {
  explicit StageObject(const ObjectData& data);

  const ObjectData* data;
  bool shown;
  bool enabled = true;
  bool leaving = false;  // its last clip takes it away, so it takes no touches
  bool unseen = false;   // its clip holds it invisible for now, so it takes none either
  std::string_view picture;
  Colour tint;
  std::string text;
  Colour textColour;
  const Motion* motion = nullptr;
  GameTime motionStart = 0;

  bool isButton() const { return !data->press.empty(); }
  bool stopsTouches() const { return shown && !leaving && !unseen && (isButton() || data->blocks); }
  bool isLive() const { return stopsTouches() && isButton() && enabled; }
  bool isMoving(GameTime now) const { return motion != nullptr && now < motionStart + motion->length(); }
  Millis intoMotion(GameTime now) const {
    return static_cast<Millis>(std::min<GameTime>(now - motionStart, motion->length()));
  }
  std::optional<Millis> unseenFor(GameTime now) const {
    return motion == nullptr ? 0 : motion->unseenFor(intoMotion(now));
  }
};

// A button that can be pressed now, and a point where it can.
struct Target {
  const StageObject* object;
  Point at;
};

class Stage {
 public:
  explicit Stage(const std::vector<ObjectData>& layout, const PicturesWithEnds& ends = {});

  StageObject& operator[](int id) { return objects_.at(id); }
  // Puts every object as it stands on another stage of the same scene.
  void takePosesOf(const Stage& other) { objects_ = other.objects_; }
  std::span<const StageObject> objects() const { return objects_; }
  int idOf(std::string_view name) const;  // Object::kEmpty if there is none
  const StageObject* find(std::string_view name) const;

  // False if the object has no such clip.
  bool playClip(int id, std::string_view clip, GameTime now);
  // As time passes, a button that its clip held invisible comes within reach.
  void passTime(GameTime now);
  Millis untilSeen(GameTime now) const;  // until the last shown button that is held invisible comes in
  bool isMoving(GameTime now) const;
  // Until the first clip that holds a shown picture clear now and ends with it in sight has played out.
  std::optional<Millis> untilInSight(GameTime now) const;

  const StageObject* liveButtonAt(Point point) const;
  std::optional<Point> reach(const StageObject& button) const;
  std::vector<Target> targets() const;

  DrawList drawList(GameTime now, const StageObject* held) const;
  // The pictures of that list, in its order, each as often as an object draws it: a look ahead needs no more.
  std::vector<std::string_view> picturesDrawn(GameTime now, const StageObject* held) const;

 private:
  // The centre or a corner of `button` that none of `covers` covers.
  static std::optional<Point> freePoint(const StageObject& button, const std::vector<Rect>& covers);
  const PictureEnds* endsOf(std::string_view picture) const;
  std::vector<StageObject> objects_;
  std::unordered_map<std::string_view, int> ids_;
  PicturesWithEnds ends_;
};

}  // namespace kolvane
