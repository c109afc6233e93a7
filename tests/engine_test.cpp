// Touches, clips, time and the store, and what the driver makes of bad commands.

#include <gmock/gmock.h>

#include "playing.h"

namespace kolvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// The point comes from the object's data and not from its state, so a disabled button such as
// start can be aimed at as well.
Point centreOf(const Playing& p, std::string_view name) { return p.object(name).data->area.centre(); }

// Finds the first item drawn with this content, be it a picture's name or a text, and returns a
// copy that outlives the list. Empty means that nothing of the kind is on the screen, so a caller
// that dereferences the result relies on it being drawn.
std::optional<DrawItem> drawn(const Playing& p, std::string_view content) {
  for (const DrawItem& item : p.game->engine.drawList()) {
    if (item.content == content) return item;
  }
  return {};
}

TEST(Touch, OneFingerPressesOneButtonWhenItLifts) {
  Playing p;
  p.through("start");
  Engine& engine = p.game->engine;
  // Taken before the touch, as the pressed shade is only compared with it; the test fixes no exact
  // colour.
  const float atRest = drawn(p, "arrowLeft")->colour.r;

  engine.touchDown(centreOf(p, "boL"), 1);
  EXPECT_LT(drawn(p, "arrowLeft")->colour.r, atRest) << "it answers at once";
  // The second finger goes down and lifts while the first is still held. It must not count as a
  // press, so viewIDO stays 1 until the first finger lifts.
  engine.touchDown(centreOf(p, "boR"), 2);
  engine.touchUp(centreOf(p, "boR"), 2);
  EXPECT_EQ(p.number("viewIDO"), 1);
  engine.touchUp(centreOf(p, "boL"), 1);
  EXPECT_EQ(p.number("viewIDO"), 2);

  engine.touchDown(centreOf(p, "boL"));
  engine.touchUp(centreOf(p, "boR"));
  EXPECT_EQ(p.number("viewIDO"), 2) << "a finger that slides off presses nothing";
}

TEST(Touch, DisabledButtonLooksItAndDoesNothing) {
  Playing p;
  EXPECT_LT(drawn(p, "つづきから")->colour.a, drawn(p, "はじめから")->colour.a);
  p.game->engine.tap(centreOf(p, "start"));
  // No call is waiting, so the tap on the disabled button set no steps going.
  EXPECT_FALSE(p.game->engine.timeToNextCall());
}

// How long from each moment a motion still holds its object invisible: none once it stays so for good.
TEST(Clips, KnowHowLongTheyHoldAnObjectUnseen) {
  // Keys are a time in milliseconds, the values and an ease. This motion stays at 0 up to 180 and
  // only then rises, so at 100 it is unseen for another 180 - 100 = 80.
  const Motion late{{{0, {0}}, {180, {0}}, {460, {1}, Ease::kBack}}};
  const Motion fadeIn{{{0, {0}}, {400, {1}, Ease::kOut}}};
  const Motion fadeOut{{{0, {1}}, {400, {0}, Ease::kOut}}};
  // A motion that is at 0 but already rising counts as seen, hence 0 for fadeIn at its start and
  // for late at 180. fadeOut ends on 0 and never rises again, so from 400 on there is no time to
  // give.
  const std::tuple<const Motion*, Millis, std::optional<Millis>> cases[] = {
      {&late, 0, 180},
      {&late, 100, 80},
      {&late, 180, 0},
      {&late, 600, 0},
      {&fadeIn, 0, 0},
      {&fadeOut, 200, 0},
      {&fadeOut, 400, std::nullopt},
  };
  for (const auto& [motion, at, unseen] : cases) EXPECT_EQ(motion->unseenFor(at), unseen) << at;
}

// A button coming in late is not there for a finger until it begins to show: a touch meets what lies beneath.
TEST(Touch, ButtonHeldInvisibleByItsClipTakesNoneUntilItShows) {
  const auto object = [](std::string name, Rect area) {
    ObjectData data;
    data.name = std::move(name);
    data.rect = data.area = area;
    data.shown = true;
    data.press = "w" + data.name;
    data.clips = {{"in", Motion{{{0, {0}}, {180, {0}}, {460, {1}}}}}, {"at once", Motion{{{0, {1}}}}}};
    return data;
  };
  // The order matters: the later object lies on top, so at (150, 150), which both cover, "late"
  // wins. Its index, 1, is what playClip and stage[1] use below.
  const std::vector<ObjectData> layout{object("under", {0, 0, 400, 400}),
                                       object("late", {100, 100, 100, 100})};
  Stage stage(layout);
  const Point onLate{150, 150};
  const auto targets = [&] {
    std::vector<std::string> names;
    for (const Target& target : stage.targets()) names.push_back(target.object->data->name);
    return names;
  };
  // Without a clip the upper button takes the touch. If this failed, the checks below would say
  // nothing about clips.
  ASSERT_EQ(stage.liveButtonAt(onLate)->data->name, "late");

  // The clip starts at 1000 and its flat stretch lasts 180, so the button is out of reach through
  // 1179 and back at 1180. Both sides of that border are checked.
  stage.playClip(1, "in", 1000);
  EXPECT_EQ(stage.liveButtonAt(onLate)->data->name, "under");
  EXPECT_THAT(targets(), ElementsAre("under"));
  EXPECT_EQ(stage.untilSeen(1000), 180);
  stage.passTime(1179);
  EXPECT_EQ(stage.liveButtonAt(onLate)->data->name, "under") << "still unseen";
  stage.passTime(1180);
  EXPECT_EQ(stage.liveButtonAt(onLate)->data->name, "late") << "it begins to show";
  EXPECT_THAT(targets(), ElementsAre("under", "late"));
  EXPECT_EQ(stage.untilSeen(1180), 0);

  stage.playClip(1, "in", 2000);
  // The first clip would hold the button unseen until 2180. The second shows it from its first key
  // and replaces that wait at 2050, with no passTime in between.
  stage.playClip(1, "at once", 2050);
  EXPECT_EQ(stage.liveButtonAt(onLate)->data->name, "late") << "a clip that shows it ends the wait";
  // Hidden while its clip is played, the object goes straight to the clip's last value, 1. Once
  // shown again it has no flat stretch left to wait out.
  stage[1].shown = false;
  stage.playClip(1, "in", 3000);
  stage[1].shown = true;
  EXPECT_EQ(stage.liveButtonAt(onLate)->data->name, "late") << "played while hidden, it landed at its end";
}

TEST(Clips, EaseAndStayAndLandAtOnceOnHiddenObjects) {
  Playing p;
  // The book opens 1 s after the press, so 1.05 s catches its page 50 ms into the fade, neither
  // clear nor solid. The further second lets the fade end.
  p.play("TBK 1.05");
  const float early = drawn(p, "TBKg1")->colour.a;
  p.play("1");
  EXPECT_GT(early, 0);
  EXPECT_LT(early, 1);
  EXPECT_EQ(drawn(p, "TBKg1")->colour.a, 1);

  p.play("TBKr*3 0.01 hazimekara 3 TBKr*3 0.01 menu menuA");
  EXPECT_TRUE(p.shown("TBK001"));
  EXPECT_FALSE(drawn(p, "TBKg3")) << "it left while hidden, and has not come back yet";
}

TEST(Time, LateFrameRunsEachCallAtItsOwnTimeAndPauseStopsIt) {
  Playing p;
  // Half a second of the wipe runs before the pause, and the 100 s after it must not count: the
  // title is still there.
  p.play("hazimekara 0.5; pause; 100");
  EXPECT_TRUE(p.shown("ga0"));
  // The book is due 2400 ms after hazimekara and 500 have passed, which leaves 1900, counted from
  // where the trace begins. The single wait of 60 s runs far beyond that, yet the call keeps its
  // own time.
  EXPECT_THAT(p.trace("resume; advertClose 60", "setPicture TBK001"),
              ElementsAre("@1900 setPicture TBK001 TBKg1"));
}

TEST(Time, StillScreenNeedsNoFrame) {
  Playing p;
  Engine& engine = p.game->engine;
  p.through("start").play("5");
  // The answer is dropped on purpose: asking clears the change left by the play before, so that
  // the check below sees only the 5 s in which nothing happens.
  engine.takeChange();
  p.play("5");
  EXPECT_FALSE(engine.takeChange() || engine.moving() || engine.timeToNextCall());
  p.play("boL");
  EXPECT_TRUE(engine.takeChange());
}

// Each end as wide as its shape makes it at the object's height, the middle stretched between them.
TEST(Drawing, APictureWithEndsStretchesOnlyItsMiddle) {
  // A picture 400 wide and 96 high with ends of 60, so each end is 60 / 400 = 0.15 of its width,
  // the share that kParts expects.
  const PicturesWithEnds ends{{"plate", {400, 96, 60}}};
  // Where each part begins in the picture, and its width, by the number of parts.
  const std::map<size_t, std::vector<float>> kParts{
      {1, {0, 1}}, {2, {0, 0.15F, 0.85F, 0.15F}}, {3, {0, 0.15F, 0.15F, 0.7F, 0.85F, 0.15F}}};
  // Each rect goes with the x of its part borders. At height 104 an end is 60 * 104 / 96 = 65
  // wide, so 330 splits at 65 and 265. At height 192 the ends would need 120 each, more than 200
  // holds, so they share it at 100.
  const std::pair<Rect, std::vector<float>> cases[] = {
      {{10, 20, 400, 96}, {10, 410}},           // its own shape: whole
      {{10, 20, 250, 96}, {10, 70, 200, 260}},  // narrower
      {{0, 20, 330, 104}, {0, 65, 265, 330}},   // narrower and higher
      {{0, 20, 280, 88}, {0, 55, 225, 280}},    // narrower and lower
      {{-5, 20, 800, 96}, {-5, 55, 735, 795}},  // wider
      {{0, 20, 200, 192}, {0, 100, 200}},       // too narrow for both ends: they meet
  };
  for (const auto& [rect, edges] : cases) {
    ObjectData object;
    object.name = "b";
    object.rect = object.area = rect;
    object.shown = true;
    object.picture = "plate";
    const DrawList list = Stage({object}, ends).drawList(0, nullptr);
    // One more edge than parts. This has to be an assertion, since the loop reads edges[i + 1] and
    // kParts is looked up by the number of parts.
    ASSERT_EQ(list.size() + 1, edges.size()) << rect.width;
    for (size_t i = 0; i < list.size(); ++i) {
      const auto [x, y, width, height] = list[i].rect;
      EXPECT_FLOAT_EQ(x, edges[i]) << rect.width << " part " << i;
      EXPECT_FLOAT_EQ(x + width, edges[i + 1]) << rect.width << " part " << i;
      EXPECT_TRUE(y == rect.y && height == rect.height) << rect.width;
    }
    std::vector<float> parts;
    // The parts taken from the picture stay the same however the rect is stretched; only their
    // number changes them. Ends that meet are squeezed, not cut.
    for (const DrawItem& item : list) parts.insert(parts.end(), {item.part.x, item.part.width});
    EXPECT_THAT(parts, testing::Pointwise(testing::FloatEq(), kParts.at(list.size()))) << rect.width;
  }
}

TEST(Store, CommitsWhatChangedOnceAfterTheEventAndOffersItAgainAfterAFailure) {
  struct Recorder : Storage {
    std::vector<SavedValues> commits;
    bool works = true;
    SavedValues load() override { return {{"a", 1}, {"b", 2}}; }
    // A refused commit leaves no entry, so the list shows what was kept and not what was tried.
    bool commit(const SavedValues& changed) override {
      if (works) commits.push_back(changed);
      return works;
    }
  } storage;
  Store store(storage);
  store.load();

  // "a" goes to 7 and back to its loaded 1, and "b" is written with the value it has. Only the net
  // change counts, so the storage is not called.
  store.write("a", 7);
  store.write("a", 1);
  store.write("b", 2);
  store.commit();
  EXPECT_THAT(storage.commits, IsEmpty());

  storage.works = false;
  store.write("b", 3);
  store.commit();
  EXPECT_TRUE(store.refused());
  store.commit();
  EXPECT_TRUE(store.refused()) << "until what was refused is kept";
  storage.works = true;
  // A key the storage has never held is a change even at 0. It goes out together with the refused
  // "b", in one commit.
  store.write("c", 0);
  store.commit();
  EXPECT_FALSE(store.refused());
  // Nothing is left to offer after a commit that worked, so this one must add no second entry.
  store.commit();
  EXPECT_THAT(storage.commits, ElementsAre(SavedValues{{"b", 3}, {"c", 0}}));
}

// A copy takes the values again and again from the same store, from another, or from a copy of its own, each
// time after keys came on one side or another.
TEST(Store, TakesExactlyWhatAnotherHoldsWhicheverOfThemGainedKeys) {
  struct Recorder : Storage {
    SavedValues load() override { return {{"a", 1}, {"b", 2}}; }
    bool commit(const SavedValues& /*changed*/) override { return true; }
  } storage;
  MemoryStorage elsewhere, further;
  further.values = {{"f", 1}};
  Store live(storage), copy(elsewhere), branch(further);
  live.load();
  branch.load();
  // The copy holds what the other does, and its storage is offered what that one's has yet to hear of.
  const auto takeAndCheck = [&](const Store& from, const std::string& when, const SavedValues& unkept) {
    // Taking the values replaces all that the copy held. The commit then shows which of them it
    // regards as not yet kept, and clearing its storage afterwards keeps one round out of the
    // next.
    copy.takeValuesOf(from);
    for (const std::string key : {"a", "b", "c", "d", "e", "f"})
      EXPECT_EQ(copy.read(key), from.read(key)) << key << " " << when;
    copy.commit();
    EXPECT_EQ(elsewhere.values, unkept) << when;
    elsewhere.values.clear();
  };
  // live never commits, so its changes stay pending and pile up: first "b", later "d" and "e". "a"
  // came from its storage and is never offered.
  live.write("b", 3);
  takeAndCheck(live, "at first", {{"b", 3}});
  takeAndCheck(branch, "from another store", {});
  // The copy has committed this "b" before, but it takes over what is pending in live, so it
  // offers it again.
  takeAndCheck(live, "from the first again", {{"b", 3}});
  copy.write("c", 9);         // a key that only the copy has,
  branch.takeValuesOf(copy);  // and a copy of it
  live.write("d", 4);         // and one that only the first has, in the same place
  takeAndCheck(live, "once each gained one", {{"b", 3}, {"d", 4}});
  // The copy had already committed "b" when branch took its values, so only "c" is still pending
  // there.
  takeAndCheck(branch, "from the copy of the copy as it was", {{"c", 9}});
  live.write("e", 6);
  takeAndCheck(live, "once the first gained another", {{"b", 3}, {"d", 4}, {"e", 6}});
}

// The whole game on a store that checks each commit against what it already holds.
TEST(Store, GetsOneCommitAfterAnEventThatChangedSomethingAndNoneOtherwise) {
  struct Checker : Storage {
    SavedValues held;
    std::vector<size_t> commits;  // the number of values in each
    SavedValues load() override { return held; }
    bool commit(const SavedValues& changed) override {
      for (const auto& [key, value] : changed) {
        const auto old = held.find(key);
        // On a first start nothing is held, so even zeros pass here; later a value must differ
        // from the one held.
        EXPECT_TRUE(old == held.end() || old->second != value) << key << " is written again unchanged";
        held[key] = value;
      }
      commits.push_back(changed.size());
      return true;
    }
  } storage;
  Host host;
  Game game(realScene(), host, storage);
  game.engine.start();
  EXPECT_THAT(storage.commits, ElementsAre(98)) << "a first start saves every key once";

  Driver driver(game);
  const auto commitsOf = [&](const std::string& command) {
    const size_t before = storage.commits.size();
    driver.execute(command);
    return storage.commits.size() - before;
  };
  for (const Chapter& chapter : walkthrough()) {
    for (const std::string& command : chapter.commands) {
      const size_t made = commitsOf(command);
      // Only a press is bound to a single commit. A wait can run several calls, each of which may
      // save.
      EXPECT_TRUE(!command.starts_with("press ") || made <= 1) << command;
    }
    if (chapter.name == "light") {
      EXPECT_EQ(storage.held.at("item12[3]"), 1);
      EXPECT_EQ(commitsOf("press boR") + commitsOf("press boL") + commitsOf("wait 5"), 0)
          << "turning changes nothing that is kept";
    }
  }
  EXPECT_EQ(commitsOf("get HINT1") + commitsOf("see ga001") + commitsOf("targets"), 0);
}

TEST(Driver, AnswersInItsOwnForms) {
  Playing p;
  // The form is the state, the picture and the text, with a dash where there is no picture.
  EXPECT_EQ(p.execute("see Tpasen"), "shown - 0%\n");
  EXPECT_EQ(p.execute("see ga001"), "hidden ga1\n");
  // A value runs to the end of its command, so it may hold spaces. A slot is set by the name of
  // its item.
  p.play("set item12[4] 1; set box[1] ライト２; set s1 two words");
  EXPECT_EQ(p.get("item12[4]"), "1");
  EXPECT_EQ(p.get("box"), "空|ライト２|空|空|空|空|空");
  EXPECT_EQ(p.get("s1"), "two words");
  p.play("SNS");
  EXPECT_THAT(p.execute("targets"), testing::MatchesRegex("([LR]al( [0-9]+){4}\n){2}"));
}

TEST(Driver, GivesTheReasonForEachBadCommand) {
  // The reasons depend on the state of the title: start is disabled because no game has begun, and
  // boL is hidden. All cases share one game, so a command that fails must leave that state as it
  // was.
  const std::pair<const char*, const char*> cases[] = {
      {"jump", "is no command"},          {"press", "lacks an argument"},
      {"press Ral Lal", "too many"},      {"press nothing", "is no object"},
      {"press ga0", "is no button"},      {"press boL", "is hidden"},
      {"press start", "is disabled"},     {"press TBK", "is covered"},
      {"tap 1 nan", "is not a number"},   {"tap 720 0", "off the canvas"},
      {"wait -1", "no time to wait"},     {"wait 1e30", "no time to wait"},
      {"call itemire", "no operation"},   {"get nothing", "is no field"},
      {"get item12[12]", "out of range"}, {"get item12[", "is no field"},
      {"get HINT1[0]", "is no array"},    {"set HINT1 99999999999", "is not an int"},
      {"set ga1 x", "an array entry"},    {"set item12 1", "an array entry"},
  };
  Playing p;
  p.play("resume");  // the advert card covers the title
  for (const auto& [command, reason] : cases) {
    EXPECT_THAT([&] { p.execute(command); }, ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
  }
}

}  // namespace
}  // namespace kolvane
