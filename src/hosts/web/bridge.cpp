// The game as the page's scripts see it. `page` is the object that site/main.js makes: the host's other half.

#include <emscripten/bind.h>

#include <optional>
#include <unordered_set>

#include "game/look_ahead.h"

namespace kolvane {
namespace {

using emscripten::val;

constexpr const char* kSceneFolder = "/scene";  // embedded by the linker

std::string_view nameOf(DrawItem::Kind kind) {
  switch (kind) {
    case DrawItem::Kind::kFill: return "fill";
    case DrawItem::Kind::kPicture: return "picture";
    case DrawItem::Kind::kText: return "text";
  }
}

val toScript(std::string_view text) { return val(std::string(text)); }

val toScript(const DrawItem& item) {
  val object = val::object();
  object.set("kind", toScript(nameOf(item.kind)));
  object.set("rect", item.rect);
  object.set("colour", item.colour);
  object.set("content", item.content);
  object.set("size", item.size * item.scale);
  object.set("alignLeft", item.alignLeft);
  object.set("part", item.part);
  return object;
}

val toScript(const LookAhead::Found& found);

template <class T>
val toScript(const std::vector<T>& items) {
  val array = val::array();
  for (const T& item : items) array.call<void>("push", toScript(item));
  return array;
}

val toScript(const LookAhead::Found& found) {
  val names = val::object();
  names.set("pictures", toScript(found.pictures));
  names.set("sounds", toScript(found.sounds));
  return names;
}

class Page final : public Host, public Storage {
 public:
  explicit Page(val page) : page_(std::move(page)) {}

  void playEffect(std::string_view sound, float volume) override {
    page_["speaker"].call<void>("playEffect", toScript(sound), volume);
  }
  void playSource(int source, std::string_view sound, bool loop, float volume) override {
    page_["speaker"].call<void>("playSource", source, toScript(sound), loop, volume);
  }
  void stopSource(int source) override { page_["speaker"].call<void>("stopSource", source); }
  void openUrl(std::string_view url) override { page_.call<void>("openUrl", toScript(url)); }
  bool networkReachable() override { return reachable = page_.call<bool>("networkReachable"); }

  SavedValues load() override {
    SavedValues loaded;
    for (const val& entry : emscripten::vecFromJSArray<val>(page_["save"].call<val>("load"))) {
      loaded.emplace(entry[0].as<std::string>(), entry[1].as<int>());
    }
    return loaded;
  }

  bool commit(const SavedValues& changed) override {
    val values = val::object();
    for (const auto& [key, value] : changed) values.set(key, value);
    return page_["save"].call<bool>("commit", values);
  }

  bool reachable = true;  // as the game was last told; the look-ahead is told the same

 private:
  val page_;
};

// Times cross as doubles: a script has no 64-bit integers.
class WebGame {
 public:
  explicit WebGame(val page) : page_(std::move(page)) {}

  void start() { engine_.start(); }
  void touchDown(Point point, int finger) { engine_.touchDown(point, finger); }
  void touchUp(Point point, int finger) { engine_.touchUp(point, finger); }
  void cancelTouch() { engine_.cancelTouch(); }
  void advance(double elapsed) { engine_.advance(static_cast<GameTime>(elapsed)); }
  void pause() { engine_.pause(); }
  void resume() { engine_.resume(); }

  // The pictures and sounds of the steps due within `horizon` milliseconds: { pictures, sounds }.
  val ahead(double horizon) { return toScript(lookAhead_.ahead(static_cast<GameTime>(horizon))); }

  // The same for each of `presses` in a row of a button within reach, or null once there are no more there:
  // { presses: [{ pictures, sounds }, ...], buttons }, with the number of buttons at its place. `path` holds
  // its place in the stage's order of the buttons within reach, after the places of those pressed once each
  // before it: [2] is the third button on the screen, [2, 0] the first of those that it brings within reach.
  val pressAhead(val path, size_t presses, double horizon) {
    return lookAlong(path, presses, horizon, nullptr);
  }
  // The same, but without the names that an earlier look of the same `round` gave, and only up to the last
  // press with a name left: most buttons show what others do, and each name and list costs the script.
  val pressAheadInRound(val path, size_t presses, double horizon, double round) {
    if (round != round_) given_.clear();
    round_ = round;
    return lookAlong(path, presses, horizon, &given_);
  }
  bool takeChange() { return engine_.takeChange(); }

  double now() const { return static_cast<double>(engine_.now()); }
  bool paused() const { return engine_.paused(); }
  bool moving() const { return engine_.moving(); }
  val drawList() const { return toScript(engine_.drawList()); }
  val upcomingPictures(size_t most) const { return toScript(engine_.upcomingPictures(most)); }

  val timeToNextCall() const {
    const std::optional<GameTime> time = engine_.timeToNextCall();
    return time ? val(static_cast<double>(*time)) : val::null();
  }

  // What a finger met on the screen when it was last drawn. A touch that the page keeps while the game waits
  // was made on that screen, not on the one that the game has moved on to.
  void noteShown() {
    shown_.clear();
    for (const StageObject& object : engine_.stage().objects()) {
      if (object.stopsTouches()) {
        shown_.push_back({object.data->area, object.isLive() ? object.data : nullptr});
      }
    }
  }
  // The name of the button that a press at `point` met there, or null.
  val shownButtonAt(Point point) const {
    const auto top = std::find_if(shown_.rbegin(), shown_.rend(),
                                  [&](const Shown& at) { return at.area.contains(point); });
    return top != shown_.rend() && top->button != nullptr ? val(top->button->name) : val::null();
  }

  // For the tests: where a finger can press the button now, or null.
  val reach(const std::string& name) const {
    const StageObject* button = engine_.stage().find(name);
    const std::optional<Point> point = button == nullptr ? std::nullopt : engine_.stage().reach(*button);
    return point ? val(*point) : val::null();
  }

 private:
  val lookAlong(val path, size_t presses, double horizon, std::unordered_set<std::string>* given) {
    size_t buttons = 0;
    std::optional<std::vector<LookAhead::Found>> ahead = lookAhead_.pressAhead(
        emscripten::vecFromJSArray<size_t>(path), presses, static_cast<GameTime>(horizon), &buttons);
    if (!ahead) return val::null();
    if (given != nullptr) {
      for (LookAhead::Found& press : *ahead) {
        for (std::vector<std::string>* names : {&press.pictures, &press.sounds})
          std::erase_if(*names, [&](const std::string& name) { return !given->insert(name).second; });
      }
      while (!ahead->empty() && ahead->back() == LookAhead::Found{}) ahead->pop_back();
    }
    val found = val::object();
    found.set("presses", toScript(*ahead));
    found.set("buttons", buttons);
    return found;
  }

  Page page_;
  const SceneData scene_ = loadScene(kSceneFolder);
  Game game_{scene_, page_, page_};
  Engine& engine_ = game_.engine;
  LookAhead lookAhead_{scene_, game_, [this] { return page_.reachable; }};
  struct Shown {
    Rect area;
    const ObjectData* button;  // null for one that only stops touches
  };
  std::vector<Shown> shown_;
  double round_ = 0;
  std::unordered_set<std::string> given_;  // in the round
};

// Catching is left out of the program to keep it small, so an exception reaches the script as its address.
std::string describeException(uintptr_t address) {
  return reinterpret_cast<std::exception*>(address)->what();
}

}  // namespace

// clang-format off
EMSCRIPTEN_BINDINGS(kolvane) {
  using namespace emscripten;
  value_object<Point>("Point").field("x", &Point::x).field("y", &Point::y);
  value_object<Rect>("Rect")
      .field("x", &Rect::x).field("y", &Rect::y).field("width", &Rect::width).field("height", &Rect::height);
  value_object<Colour>("Colour")
      .field("r", &Colour::r).field("g", &Colour::g).field("b", &Colour::b).field("a", &Colour::a);
  constant("canvasWidth", kCanvasWidth);
  constant("canvasHeight", kCanvasHeight);
  emscripten::function("describeException", &describeException);

  class_<WebGame>("Game")
      .constructor<val>()
      .function("start", &WebGame::start)
      .function("touchDown", &WebGame::touchDown)
      .function("touchUp", &WebGame::touchUp)
      .function("cancelTouch", &WebGame::cancelTouch)
      .function("advance", &WebGame::advance)
      .function("pause", &WebGame::pause)
      .function("resume", &WebGame::resume)
      .function("takeChange", &WebGame::takeChange)
      .function("now", &WebGame::now)
      .function("paused", &WebGame::paused)
      .function("moving", &WebGame::moving)
      .function("drawList", &WebGame::drawList)
      .function("upcomingPictures", &WebGame::upcomingPictures)
      .function("ahead", &WebGame::ahead)
      .function("pressAhead", &WebGame::pressAhead)
      .function("pressAhead", &WebGame::pressAheadInRound)
      .function("timeToNextCall", &WebGame::timeToNextCall)
      .function("noteShown", &WebGame::noteShown)
      .function("shownButtonAt", &WebGame::shownButtonAt)
      .function("reach", &WebGame::reach);
}
// clang-format on

}  // namespace kolvane
