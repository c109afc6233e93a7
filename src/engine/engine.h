// The platform that the game runs on: it holds the scene, keeps the time, and turns touches into operations.
// It knows no rule of the game.
#pragma once

#include <set>
#include <utility>

#include "engine/binding.h"
#include "engine/store.h"
#include "platform/platform.h"

namespace kolvane {

class Engine final : public Platform {
 public:
  // The scene, the host and the storage must outlive the engine.
  Engine(const SceneData& scene, const Settings& settings, Host& host, Storage& storage);

  // Binds the script to the scene, or throws a SceneError. The storage is not touched until `start`.
  void load(Script& script);
  void start();

  // ---- Events. Each ends with a commit of the store. ----
  // A button is pressed when the finger that came down on it lifts there. Further fingers are ignored.
  void touchDown(Point point, int64_t finger = 0);
  void touchUp(Point point, int64_t finger = 0);
  void cancelTouch();
  void tap(Point point);
  void advance(GameTime elapsed);  // runs each due call at its own time
  void pause();
  void resume();
  void run(const Operation& operation);

  // Goes on from where another engine on the same scene stands, with a script of the same kind: its stage,
  // store, clock, timed calls and held button, and its script's state. The names of what it shows may then be
  // the other's, which must outlive them. Nothing is played or committed.
  void takeStateOf(const Engine& other);

  // ---- For the host ----
  GameTime now() const { return now_; }
  bool paused() const { return paused_; }
  // The advert card covers the game as the background does, and time stands under it too.
  bool advertShown() const { return stage_.objects()[advertCard_].shown; }
  void closeAdvert();  // as its button does
  bool moving() const { return !timeStands() && stage_.isMoving(now_); }
  std::optional<GameTime> timeToNextCall()
      const;  // with none, and nothing moving, only a touch changes anything
  // Until the next timed call, or sooner until a clip that brings a picture in from nothing has brought it:
  // the draw list leaves out what is clear, so a look at it only then sees all that the game shows.
  std::optional<GameTime> timeToNextSight() const;
  bool takeChange() { return std::exchange(changed_, false); }  // since the last time: is a new frame due?
  // Counts the events above, start and takeStateOf: while it stands still, so does the game, unless the
  // script's fields are written from outside.
  uint64_t events() const { return events_; }
  DrawList drawList() const { return stage_.drawList(now_, held_); }
  std::vector<std::string_view> picturesDrawn() const { return stage_.picturesDrawn(now_, held_); }
  std::vector<std::string_view> upcomingPictures(size_t most) const;  // of the pending calls, soonest first
  const Assets& assets() const { return assets_; }
  const Stage& stage() const { return stage_; }

  // ---- For the driver and the tests ----
  void setTracer(std::function<void(const std::string&)> tracer) { tracer_ = std::move(tracer); }
  // Operations and clips that the game asked for in vain. A player never hears of them.
  const std::set<std::string>& unknownNames() const { return unknownNames_; }

  // ---- Platform ----
  Object findObject(std::string_view name) override;
  void setShown(Object object, bool shown) override;
  Picture picture(Object holder) override;
  void setPicture(Object holder, Picture picture) override;
  void setTint(Object holder, Colour colour) override;
  void setEnabled(Button button, bool enabled) override;
  void setText(Label label, std::string_view text) override;
  void setColour(Label label, Colour colour) override;
  Player playerOf(Object object) override;
  void playClip(Player player, std::string_view clip) override;
  Source soundSource(int position) override;
  void playOnce(Source source, Sound sound) override;
  void play(Source source) override;
  void stop(Source source) override;
  void setVolume(Source source, float volume) override;
  void schedule(std::string_view operation, Millis delay) override;
  void cancel(std::string_view operation) override;
  int readInt(std::string_view key) override { return store_.read(key); }
  void writeInt(std::string_view key, int value) override { store_.write(key, value); }
  bool saveRefused() override { return store_.refused(); }
  void openUrl(std::string_view url) override;
  bool networkReachable() override;
  Advert advertOf(Object object, AdvertKind kind) override;
  void onStartPlaying(Advert advert, AdvertCallback callback) override;
  void initRewardedVideo(Advert advert) override;
  void initVideoInterstitial(Advert advert) override;
  void playRewardedVideo(Advert advert) override;
  void playVideoInterstitial(Advert advert) override;
  void showInterstitial(Advert advert, int slot) override;

 private:
  struct TimedCall {
    GameTime due;
    const Operation* operation;
  };
  // Numbered by AdvertKind; as objects, they follow those of the stage.
  struct AdvertObject {
    std::string name;
    AdvertCallback onStartPlaying{};
  };

  bool timeStands() const { return paused_ || advertShown(); }
  StageObject& change(int id);
  void release(const StageObject* under);  // the finger, over what lies under it
  const Operation* operationNamed(std::string_view name);
  void showAdvert(Advert advert);
  void setAdvertCardShown(bool shown);
  void trace(std::string_view call, const auto&... arguments);

  const SceneData& scene_;
  Host& host_;
  Script* script_ = nullptr;
  Stage stage_;
  Store store_;
  Assets assets_;
  std::vector<float> volumes_;
  std::array<AdvertObject, 3> adverts_;
  int advertCard_ = 0;

  GameTime now_ = 0;
  std::vector<const Operation*> presses_;  // what each object's button runs, by the object's place
  std::vector<TimedCall> calls_;           // in the order in which they will run
  bool paused_ = false;
  bool changed_ = true;
  uint64_t events_ = 0;
  std::optional<int64_t> finger_;
  const StageObject* held_ = nullptr;

  std::function<void(const std::string&)> tracer_;
  std::set<std::string> unknownNames_;
};

std::ostream& operator<<(std::ostream& out, Colour colour);

}  // namespace kolvane
