// The game as the page's scripts see it. `page` is the object that site/main.js makes: the host's other half.

#include <emscripten/bind.h>

#include <functional>
#include <optional>
#include <variant>

#include "game/game.h"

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

template <class T>
val toScript(const std::vector<T>& items) {
  val array = val::array();
  for (const T& item : items) array.call<void>("push", toScript(item));
  return array;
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
  bool networkReachable() override { return reachable.emplace_back(page_.call<bool>("networkReachable")); }

  SavedValues load() override {
    loaded.clear();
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

  // What the game has been told, so that it can be told again.
  SavedValues loaded;
  std::vector<bool> reachable;

 private:
  val page_;
};

// Plays the game again on a copy that nobody sees or hears, from the same save with the same events, and then
// runs the copy ahead: a chain of timed steps that a touch starts shows its pictures and plays its sounds
// there first, so that the page can ask for all of them at once. The whole game plays so in milliseconds.
class Rehearsal final : public Host, public Storage {
 public:
  Rehearsal(const SceneData& scene, const Page& page) : scene_(scene), page_(page) {}

  struct Touch {
    enum { kDown, kUp, kCancel } kind;
    Point point;
    int finger;
  };
  struct Advance {
    GameTime elapsed;
  };
  struct Pause {
    bool paused;
  };
  using Event = std::variant<Touch, Advance, Pause>;

  void add(Event event) {
    if (auto* advance = std::get_if<Advance>(&event); advance != nullptr && !events_.empty()) {
      // Time passes the same way in one step as in many: each call runs at its own time.
      if (auto* last = std::get_if<Advance>(&events_.back())) {
        last->elapsed += advance->elapsed;
        return;
      }
    }
    events_.push_back(event);
  }

  struct Ahead {
    std::vector<std::string> pictures, sounds;
  };

  // What the steps that fall due within `horizon` will show and play, in their order.
  Ahead ahead(GameTime horizon) {
    Game copy(scene_, *this, *this);
    replay(copy.engine);
    return runAhead(copy.engine, horizon);
  }

  // The same for a press of the `index`th button that a finger can reach now, in the stage's order, with what
  // the press itself shows, and then for each of `presses` in a row while the button stays within reach: a
  // dial turns on under a quick finger, a page after a page. Nothing once there are no more buttons.
  std::optional<std::vector<Ahead>> pressAhead(size_t index, size_t presses, GameTime horizon) {
    Game copy(scene_, *this, *this);
    replay(copy.engine);
    // The buttons that come in late are pressed once they show.
    if (const Millis wait = copy.engine.stage().untilSeen(copy.engine.now()); wait > 0)
      copy.engine.advance(wait);
    const std::vector<Target> targets = copy.engine.stage().targets();
    if (index >= targets.size()) return std::nullopt;
    std::vector<Ahead> each;
    for (std::optional<Point> at = targets[index].at; at && each.size() < presses;
         at = copy.engine.stage().reach(*targets[index].object)) {
      each.push_back(runAhead(copy.engine, horizon, [&] { copy.engine.tap(*at); }));
    }
    return each;
  }

  void playEffect(std::string_view sound, float /*volume*/) override { hear(sound); }
  void playSource(int /*source*/, std::string_view sound, bool /*loop*/, float /*volume*/) override {
    hear(sound);
  }
  bool networkReachable() override {
    const std::vector<bool>& told = page_.reachable;
    return asked_ < told.size() ? told[asked_++] : told.empty() || told.back();
  }
  SavedValues load() override { return page_.loaded; }
  bool commit(const SavedValues& /*changed*/) override { return true; }

 private:
  void replay(Engine& engine) {
    asked_ = 0;
    engine.start();
    for (const Event& event : events_) std::visit([&](const auto& e) { apply(engine, e); }, event);
  }

  Ahead runAhead(Engine& engine, GameTime horizon, const std::function<void()>& first = {}) {
    Ahead ahead;
    heard_ = &ahead.sounds;
    const auto look = [&] {
      for (const DrawItem& item : engine.drawList()) {
        if (item.kind == DrawItem::Kind::kPicture) note(ahead.pictures, item.content);
      }
    };
    if (first) {
      first();
      look();
    }
    const GameTime end = engine.now() + horizon;
    for (auto wait = engine.timeToNextCall(); wait && engine.now() + *wait <= end;
         wait = engine.timeToNextCall()) {
      engine.advance(*wait);
      look();
    }
    heard_ = nullptr;
    return ahead;
  }

  static void apply(Engine& engine, const Touch& touch) {
    switch (touch.kind) {
      case Touch::kDown: engine.touchDown(touch.point, touch.finger); break;
      case Touch::kUp: engine.touchUp(touch.point, touch.finger); break;
      case Touch::kCancel: engine.cancelTouch(); break;
    }
  }
  static void apply(Engine& engine, const Advance& advance) { engine.advance(advance.elapsed); }
  static void apply(Engine& engine, const Pause& pause) { pause.paused ? engine.pause() : engine.resume(); }

  static void note(std::vector<std::string>& names, std::string_view name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.emplace_back(name);
  }
  void hear(std::string_view sound) {
    if (heard_ != nullptr) note(*heard_, sound);
  }

  const SceneData& scene_;
  const Page& page_;
  std::vector<Event> events_;
  size_t asked_ = 0;                           // of the page's answers on the network, those told again
  std::vector<std::string>* heard_ = nullptr;  // while running ahead
};

val toScript(const Rehearsal::Ahead& ahead) {
  val names = val::object();
  names.set("pictures", toScript(ahead.pictures));
  names.set("sounds", toScript(ahead.sounds));
  return names;
}

// Times cross as doubles: a script has no 64-bit integers.
class WebGame {
 public:
  explicit WebGame(val page) : page_(std::move(page)) {}

  void start() { engine_.start(); }
  void touchDown(Point point, int finger) {
    engine_.touchDown(point, finger);
    rehearsal_.add(Rehearsal::Touch{Rehearsal::Touch::kDown, point, finger});
  }
  void touchUp(Point point, int finger) {
    engine_.touchUp(point, finger);
    rehearsal_.add(Rehearsal::Touch{Rehearsal::Touch::kUp, point, finger});
  }
  void cancelTouch() {
    engine_.cancelTouch();
    rehearsal_.add(Rehearsal::Touch{Rehearsal::Touch::kCancel, {}, 0});
  }
  void advance(double elapsed) {
    engine_.advance(static_cast<GameTime>(elapsed));
    rehearsal_.add(Rehearsal::Advance{static_cast<GameTime>(elapsed)});
  }
  void pause() {
    engine_.pause();
    rehearsal_.add(Rehearsal::Pause{true});
  }
  void resume() {
    engine_.resume();
    rehearsal_.add(Rehearsal::Pause{false});
  }

  // The pictures and sounds of the steps due within `horizon` milliseconds: { pictures, sounds }.
  val ahead(double horizon) { return toScript(rehearsal_.ahead(static_cast<GameTime>(horizon))); }

  // The same for each of `presses` in a row of the `index`th button within reach, or null once there are no
  // more: [{ pictures, sounds }, ...].
  val pressAhead(size_t index, size_t presses, double horizon) {
    const std::optional<std::vector<Rehearsal::Ahead>> ahead =
        rehearsal_.pressAhead(index, presses, static_cast<GameTime>(horizon));
    return ahead ? toScript(*ahead) : val::null();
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

  // For the tests: where a finger can press the button now, or null.
  val reach(const std::string& name) const {
    const StageObject* button = engine_.stage().find(name);
    const std::optional<Point> point = button == nullptr ? std::nullopt : engine_.stage().reach(*button);
    return point ? val(*point) : val::null();
  }

 private:
  Page page_;
  const SceneData scene_ = loadScene(kSceneFolder);
  Game game_{scene_, page_, page_};
  Engine& engine_ = game_.engine;
  Rehearsal rehearsal_{scene_, page_};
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
      .function("timeToNextCall", &WebGame::timeToNextCall)
      .function("reach", &WebGame::reach);
}
// clang-format on

}  // namespace kolvane
