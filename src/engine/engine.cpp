/*
 * Runs a script on a stage: touches and the passing of time become operations, and the script's
 * calls change the stage, the timed calls and the host's sounds. The constructor comes first, then
 * load, which binds the script, then start. Each operation goes through run, which ends with a
 * commit of the store. Game time moves only in advance, and stands still during a pause or an
 * advert. Whatever may alter the picture sets changed_.
 */
#include "engine/engine.h"

#include <sstream>

namespace kolvane {
namespace {

// There is no advert network: every advert is this card.
constexpr std::string_view kAdvertCard = "advertCard";
constexpr std::string_view kAdvertClose = "advertClose";
// Presses with this name are handled by release itself and do not reach the script.
constexpr std::string_view kCloseAdvert = "closeAdvert";

}  // namespace

std::ostream& operator<<(std::ostream& out, Colour colour) {
  return out << colour.r << ',' << colour.g << ',' << colour.b << ',' << colour.a;
}

// The adverts stand in the order of AdvertKind's numbers, since advertOf compares a kind with a
// position in this list. Each source starts at full volume.
Engine::Engine(const SceneData& scene, const Settings& settings, Host& host, Storage& storage)
    : scene_(scene),
      host_(host),
      stage_(scene.objects, scene.ends),
      store_(storage),
      volumes_(scene.sources.size(), 1),
      adverts_{{{settings.rewardedVideoObjectName},
                {settings.videoInterstitialObjectName},
                {settings.interstitialObjectName}}} {}

void Engine::load(Script& script) {
  script_ = &script;
  assets_ = bindScript(script, scene_, stage_, kCloseAdvert);
  // presses_ runs parallel to the stage's objects, so release can use an object's position as its
  // index. Objects without a press, and the advert's close button, hold null to keep the positions
  // aligned.
  for (const StageObject& object : stage_.objects()) {
    const std::string_view press = object.data->press;
    presses_.push_back(press.empty() || press == kCloseAdvert ? nullptr : script.findOperation(press));
  }
  for (const std::string_view name : {kAdvertCard, kAdvertClose}) {
    if (stage_.find(name) == nullptr) throw SceneError("layout: no object " + std::string(name));
  }
  advertCard_ = stage_.idOf(kAdvertCard);
}

void Engine::start() {
  ++events_;
  // Saved values must be in place before the script's start reads them.
  store_.load();
  script_->onSceneStart();
  store_.commit();
}

void Engine::run(const Operation& operation) {
  ++events_;
  operation.run();
  // The commit comes last, so that it also covers what the script does at the end of the event.
  script_->onEventEnd();
  store_.commit();
}

// Both engines must have loaded the same scene. Pointers into the other engine cannot be taken
// over: timed calls are found again by their operation's name, and the held button by its
// position, so object 5 there becomes object 5 here.
void Engine::takeStateOf(const Engine& other) {
  ++events_;
  stage_.takePosesOf(other.stage_);
  store_.takeValuesOf(other.store_);
  volumes_ = other.volumes_;
  now_ = other.now_;
  calls_.clear();
  for (const TimedCall& call : other.calls_)
    calls_.push_back({call.due, script_->findOperation(call.operation->name)});
  paused_ = other.paused_;
  changed_ = true;
  finger_ = other.finger_;
  held_ = other.held_ == nullptr ? nullptr : &stage_.objects()[other.held_ - other.stage_.objects().data()];
  script_->takeStateOf(*other.script_);
}

// ---- Touches ----

void Engine::touchDown(Point point, int64_t finger) {
  ++events_;
  // Only one finger counts at a time; a second is ignored until the first has lifted or been
  // cancelled.
  if (paused_ || finger_) return;
  finger_ = finger;
  held_ = stage_.liveButtonAt(point);
  changed_ = changed_ || (held_ != nullptr && !held_->picture.empty());
}

void Engine::touchUp(Point point, int64_t finger) {
  // After cancelTouch no finger is set, so a late lift ends here and presses nothing.
  if (finger_ != finger) return;
  // The button is looked up anew, because it may have been hidden or disabled since the finger
  // came down.
  release(held_ == nullptr ? nullptr : stage_.liveButtonAt(point));
}

void Engine::release(const StageObject* under) {
  const StageObject* button = held_;
  // The touch is cleared before the operation runs, hence the copy of held_ above.
  cancelTouch();
  if (button == nullptr || button != under) return;
  if (button->data->press == kCloseAdvert) {
    closeAdvert();
  } else {
    run(*presses_[button - stage_.objects().data()]);
  }
}

void Engine::cancelTouch() {
  ++events_;
  changed_ = changed_ || held_ != nullptr;
  held_ = nullptr;
  finger_.reset();
}

void Engine::tap(Point point) {
  // With another touch going on, touchDown does nothing, and touchUp counts only if that touch has
  // the default finger number.
  const bool comesDown = !paused_ && !finger_;
  touchDown(point);
  // Nothing changes before it lifts: what it came down on is still what lies under it.
  if (comesDown) {
    release(held_);
  } else {
    touchUp(point);
  }
}

// ---- Time ----

// What passes while time stands is gone: the game goes on from where it stood.
void Engine::advance(GameTime elapsed) {
  ++events_;
  if (timeStands()) return;
  changed_ = changed_ || moving();
  const GameTime until = now_ + elapsed;
  // From 1000, an advance of 500 with calls due at 1200 and 1400 runs both at their own times and
  // ends at 1500. If the first schedules another after 100, that one is due at 1300 and still runs
  // before the second.
  while (!calls_.empty() && calls_.front().due <= until) {
    // The call is copied and removed first, because its operation may schedule or cancel and so
    // alter the list.
    const TimedCall call = calls_.front();
    calls_.erase(calls_.begin());
    // The clock is set to the due time, not to the end of the step, so that chained delays do not
    // drift with the frame rate.
    now_ = call.due;
    stage_.passTime(now_);
    run(*call.operation);
    // The clock stays at this call's time and the rest of the step is dropped; later calls wait
    // until time moves again.
    if (timeStands()) return;  // a step brought the card
  }
  now_ = until;
  stage_.passTime(now_);
}

void Engine::pause() {
  ++events_;
  // The touch is dropped, so a finger that lifts after the pause presses nothing.
  cancelTouch();
  paused_ = true;
  script_->onAppPause(true);
  store_.commit();
}

void Engine::resume() {
  ++events_;
  paused_ = false;
  changed_ = true;
  script_->onAppPause(false);
  store_.commit();
}

std::optional<GameTime> Engine::timeToNextCall() const {
  if (timeStands() || calls_.empty()) return {};
  return calls_.front().due - now_;
}

std::optional<GameTime> Engine::timeToNextSight() const {
  const std::optional<GameTime> call = timeToNextCall();
  const std::optional<Millis> sight = timeStands() ? std::nullopt : stage_.untilInSight(now_);
  if (!sight) return call;
  // With only one of the two waiting, that one decides; with both, the nearer.
  return call ? std::min<GameTime>(*call, *sight) : *sight;
}

std::vector<std::string_view> Engine::upcomingPictures(size_t most) const {
  std::vector<std::string_view> names;
  // The calls are sorted by due time, so the nearest pictures come first. Repeats do not use up
  // the limit: with a limit of 2, calls for A, A, B and C give A and B.
  for (const TimedCall& call : calls_) {
    if (names.size() == most) break;
    if (!call.operation->picture) continue;
    const std::string_view name = assets_.pictures[call.operation->picture.id];
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  return names;
}

const Operation* Engine::operationNamed(std::string_view name) {
  const Operation* operation = script_->findOperation(name);
  // An unknown name is noted instead of thrown, and callers must cope with null.
  if (operation == nullptr) unknownNames_.emplace(name);
  return operation;
}

void Engine::schedule(std::string_view operation, Millis delay) {
  trace("schedule", operation, delay);
  const TimedCall call{now_ + delay, operationNamed(operation)};
  if (call.operation == nullptr) return;
  const auto sooner = [](const TimedCall& a, const TimedCall& b) { return a.due < b.due; };
  // upper_bound puts a call behind those due at the same time, so equal calls run in the order
  // they were scheduled. advance relies on this sorting.
  calls_.insert(std::upper_bound(calls_.begin(), calls_.end(), call, sooner), call);
}

void Engine::cancel(std::string_view operation) {
  trace("cancel", operation);
  const Operation* cancelled = operationNamed(operation);
  // All pending calls of the operation go, however many there are. For an unknown name nothing
  // does, as schedule stores no null.
  std::erase_if(calls_, [&](const TimedCall& call) { return call.operation == cancelled; });
}

// ---- The scene ----

void Engine::trace(std::string_view call, const auto&... arguments) {
  // Without a tracer no text is built. A line reads like "@1200 schedule name 300".
  if (!tracer_) return;
  std::ostringstream line;
  line << std::boolalpha << '@' << now_ << ' ' << call;
  ((line << ' ' << arguments), ...);
  tracer_(line.str());
}

// What is hidden can change without a new frame.
StageObject& Engine::change(int id) {
  changed_ = changed_ || stage_[id].shown;
  return stage_[id];
}

Object Engine::findObject(std::string_view name) {
  trace("findObject", name);
  // Adverts are no stage objects; they get the ids after the last one. On a stage of 40 objects
  // they are 40, 41 and 42, which must not be used as indexes of the stage.
  for (size_t kind = 0; kind < adverts_.size(); ++kind) {
    if (adverts_[kind].name == name)
      return {static_cast<int>(stage_.objects().size() + kind), adverts_[kind].name};
  }
  const StageObject* object = stage_.find(name);
  return object == nullptr ? Object{} : Object{stage_.idOf(name), object->data->name};
}

void Engine::setShown(Object object, bool shown) {
  trace("setShown", object.name, shown);
  // change() would not do here: it looks at the old state only and would miss an object that is
  // about to appear.
  changed_ = changed_ || stage_[object.id].shown != shown;
  stage_[object.id].shown = shown;
}

Picture Engine::picture(Object holder) {
  trace("picture", holder.name);
  const auto& names = assets_.pictures;
  // The stage holds picture names, the script numbers; this search turns one into the other.
  const auto found = std::find(names.begin(), names.end(), stage_[holder.id].picture);
  return found == names.end() ? Picture{} : Picture{static_cast<int>(found - names.begin()), *found};
}

void Engine::setPicture(Object holder, Picture picture) {
  trace("setPicture", holder.name, picture.name);
  change(holder.id).picture = assets_.pictures.at(picture.id);
}

void Engine::setTint(Object holder, Colour colour) {
  trace("setTint", holder.name, colour);
  change(holder.id).tint = colour;
}

void Engine::setEnabled(Button button, bool enabled) {
  trace("setEnabled", button.name, enabled);
  change(button.id).enabled = enabled;
}

void Engine::setText(Label label, std::string_view text) {
  trace("setText", label.name, text);
  change(label.id).text = text;
}

void Engine::setColour(Label label, Colour colour) {
  trace("setColour", label.name, colour);
  change(label.id).textColour = colour;
}

Player Engine::playerOf(Object object) {
  trace("playerOf", object.name);
  return {object.id, {}};
}

void Engine::playClip(Player player, std::string_view clip) {
  trace("playClip", player.name, clip);
  change(player.id);
  // A clip that the stage cannot play is noted like an unknown operation, and the game goes on.
  if (!stage_.playClip(player.id, clip, now_)) unknownNames_.emplace(clip);
}

// ---- Sound and network ----

Source Engine::soundSource(int position) {
  trace("soundSource", position);
  return {position, {}};
}

void Engine::playOnce(Source source, Sound sound) {
  trace("playOnce", source.name, sound.name);
  host_.playEffect(assets_.sounds.at(sound.id), volumes_.at(source.id));
}

void Engine::play(Source source) {
  trace("play", source.name);
  const SourceData& data = scene_.sources.at(source.id);
  // A source without a clip stays silent. The host gets the volume as it is now.
  if (!data.clip.empty()) host_.playSource(source.id, data.clip, data.loop, volumes_[source.id]);
}

void Engine::stop(Source source) {
  trace("stop", source.name);
  host_.stopSource(source.id);
}

void Engine::setVolume(Source source, float volume) {
  trace("setVolume", source.name, volume);
  // Only the stored value changes, and the next play or playOnce passes it on. A volume of 1.2 is
  // stored as 1, one of 0.5 as it is.
  volumes_.at(source.id) = std::clamp(volume, 0.F, 1.F);
}

void Engine::openUrl(std::string_view url) {
  trace("openUrl", url);
  host_.openUrl(url);
}

bool Engine::networkReachable() {
  trace("networkReachable");
  return host_.networkReachable();
}

// ---- Adverts ----

Advert Engine::advertOf(Object object, AdvertKind kind) {
  trace("advertOf", object.name);
  const int number = static_cast<int>(kind);
  // This reverses findObject: with 40 stage objects, the id 41 fits only the kind numbered 1. An
  // ordinary object, or an advert of another kind, gives an empty Advert, which showAdvert
  // ignores.
  return object.id == std::ssize(stage_.objects()) + number ? Advert{number, object.name} : Advert{};
}

void Engine::onStartPlaying(Advert advert, AdvertCallback callback) {
  trace("onStartPlaying", advert.name);
  if (advert) adverts_.at(advert.id).onStartPlaying = std::move(callback);
}

void Engine::initRewardedVideo(Advert advert) { trace("initRewardedVideo", advert.name); }

void Engine::initVideoInterstitial(Advert advert) { trace("initVideoInterstitial", advert.name); }

void Engine::playRewardedVideo(Advert advert) {
  trace("playRewardedVideo", advert.name);
  showAdvert(advert);
}

void Engine::playVideoInterstitial(Advert advert) {
  trace("playVideoInterstitial", advert.name);
  showAdvert(advert);
}

void Engine::showInterstitial(Advert advert, int slot) {
  trace("showInterstitial", advert.name, slot);
  showAdvert(advert);
}

// The card's closing is no return to the foreground: the game hears nothing of it.
void Engine::closeAdvert() {
  ++events_;
  if (advertShown()) setAdvertCardShown(false);
}

void Engine::showAdvert(Advert advert) {
  // While the card is up, a further request is dropped and its callback is not called.
  if (!advert || advertShown()) return;
  // The card is up before the callback runs, so an advert requested from within it is ignored.
  setAdvertCardShown(true);
  const AdvertObject& object = adverts_.at(advert.id);
  if (object.onStartPlaying) object.onStartPlaying(object.name, kAdvertCard);
}

void Engine::setAdvertCardShown(bool shown) {
  // The stage is written directly, so the card leaves no setShown line in the trace.
  for (const std::string_view name : {kAdvertCard, kAdvertClose}) stage_[stage_.idOf(name)].shown = shown;
  changed_ = true;
}

}  // namespace kolvane
