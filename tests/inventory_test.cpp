// The room: turning, the back button, slots, the detail view, and the lock on the room.

#include <gmock/gmock.h>

#include "playing.h"

namespace kolvane {
namespace {

// Puts the room into chosen states with set commands or chapters of the walkthrough, presses
// buttons, and reads back pictures, slots and fields. The early tests cover turning and the back
// button, which must clear half-done codes without touching finished work. The inventory tests
// then follow slots, detail view and saved values, two of them through a check hung on
// afterCommand that runs throughout the game. The last ones use the menu button as the sign of the
// room's lock, which has to outlast both a running sequence and an open detail view.
TEST(Room, EachWallShowsThePictureOfItsState) {
  const std::tuple<const char*, const char*, const char*> walls[] = {
      {"set dengen004 1", "boR", "ga4x"},
      {"set dengen004 1; set ga004tobirakai 1", "boR", "ga4ex"},
      {"set Rraitojo 1", "boR", "ga4huki"},
      {"set ga004tobirakai 1", "boR", "ga4"},
      {"set kabee 1; set Lraitojo 1", "boL", "ga2y"},
      {"set kabee 1", "boL", "ga2x"},
      {"set Lraitojo 1", "boL", "ga2huki"},
      {"set kabee 2", "boL", "ga1"},  // no picture for that
      {"set ga003nezi 1", "boL*2", "ga3x"},
      {"set ga003nezi 2", "boL*2", "ga3"},
      {"set Lraitojo 1; set Rraitojo 1", "boL*4", "ga1LR"},
      {"set Rraitojo 1", "boR*4", "ga1R"},
      {"set Lraitojo 2", "boR*4", "ga2huki"},  // wall 1 has none, so wall 2's stays
  };
  for (const auto& [state, turns, picture] : walls) {
    Playing p;
    EXPECT_EQ(p.through("start").play(state).play(turns).picture(), picture) << state << " " << turns;
  }
}

TEST(Room, TurningResetsOnlyWhatItsNewWallLeftHalfDone) {
  Playing p;
  // The three values are read as one string. Wall 2 clears the lot, and a uekitoru of 2 becomes 0
  // here, whereas the 3 at the end of this test becomes 1.
  p.through("start").play("set uekitoru 2; set doko 3; set num 12; boL");
  EXPECT_EQ(p.get("uekitoru") + p.get("doko") + p.get("num"), "000") << "onto wall 2";
  p.play("set uekitoru 3; set doko 3; set num 12; boL boL");
  // 3, 3 and 12 run together: neither wall 3 nor wall 4 touches them. Wall 1 then clears doko and
  // num but keeps uekitoru, hence "300".
  EXPECT_EQ(p.get("uekitoru") + p.get("doko") + p.get("num"), "3312") << "onto walls 3 and 4";
  p.play("boL");
  EXPECT_EQ(p.get("uekitoru") + p.get("doko") + p.get("num"), "300") << "onto wall 1";
  EXPECT_EQ(p.play("boL").number("uekitoru"), 1) << "an open pot is closed on wall 2";
}

TEST(Room, BackButtonClimbsOneLevelAtATime) {
  Playing p;
  p.through("start").play("set ga004tobirakai 1; set dengen004 1; set ga005raitoON 1");
  // Seven presses lead down from wall 4, and seven presses of boS must pass the same views in
  // reverse, ending at the wall as its state draws it.
  p.play("boR botobira ktobiramae2 tikahe hazimebo kinkoZ bokinkoR tokei5");
  for (const char* parent : {"kinkoR1", "kinkoZEN1", "ZEN1", "hazime2", "tika3", "tika1", "ga4ex"}) {
    EXPECT_EQ(p.play("boS").picture(), parent);
  }
  EXPECT_TRUE(p.live("boL") && p.live("botobira") && !p.shown("boS"));

  // The way down, then the picture expected after each boS. The last one is a wall, where boS
  // itself must be gone.
  const std::pair<const char*, std::vector<const char*>> climbs[] = {
      {"botukue khako pass", {"hako1", "tukue", "ga1"}}, {"botukue kboobuze", {"tukue", "ga1"}},
      {"botukue kbohikidasi", {"tukue", "ga1"}},         {"boL boisu isuB", {"isu", "ga2"}},
      {"boL bohako kbohako", {"hakoga", "ga2"}},         {"boL boLraito2", {"ga2"}},
      {"boL*2 bodoa doornobu", {"doa", "ga3"}},          {"boR botana kbotanasita", {"tana", "ga4"}},
      {"boR bopiano kbopiano", {"piano", "ga4"}},        {"boR boRraito2", {"ga4"}},
  };
  for (const auto& [down, parents] : climbs) {
    Playing q;
    q.through("start").play(down);
    for (const char* parent : parents) EXPECT_EQ(q.play("boS").picture(), parent) << down;
    EXPECT_TRUE(q.live("boL") && !q.shown("boS")) << down;
  }
}

TEST(Room, BackButtonForgetsHalfDoneCodesAndDials) {
  Playing p;
  // Three digits are typed but the code is left unfinished, so boS must empty passnum as well as
  // its lamp.
  p.through("start").play("botukue khako pass bo1 bo1 bo2; set doko 3; set doko2 2; set hakoRPxx 1; boS");
  EXPECT_EQ(p.get("passnum"), "0|0|0|0|0|0");
  EXPECT_FALSE(p.shown("la1"));
  EXPECT_EQ(p.get("doko") + p.get("doko2") + p.get("hakoRPxx"), "000");
  p.play("boS boS boL*2 botokei; set doko 3; set doko2 2; boS");
  EXPECT_EQ(p.get("doko") + p.get("doko2"), "30") << "wall 3 keeps the drawer's code";
  // An open pot goes back to 1, not 0, as it does when turning onto wall 2. The other three are
  // cleared.
  p.play("boR boueki; set uekitoru 3; set sitaE 1; set uekido 1; boS");
  EXPECT_EQ(p.get("uekitoru") + p.get("sitaE") + p.get("uekido") + p.get("doko"), "1000");
}

TEST(Inventory, KillWithTheDetailViewOpenLosesNothing) {
  Playing p;
  int changes = 0;
  std::string slots = p.get("box");
  p.afterCommand = [&](const std::string& command) {
    // exchange() stores the new slots and hands back the old ones, so commands that leave the
    // slots alone stop here.
    if (std::exchange(slots, p.get("box")) == p.get("box")) return;
    ++changes;
    // A second game started from the saved values alone stands for the app being killed right
    // after this command. Whatever the change had not yet saved would differ below.
    Playing restarted(p.storage.values);
    for (const char* field : {"box", "item12", "HINT1", "uekitoru", "raitoG"}) {
      EXPECT_EQ(restarted.get(field), p.get(field)) << field << " after " << command;
    }
  };
  p.through("escape");
  // Counts commands that changed the slots, 9 + 2 + 1, and so proves that the check above really
  // ran.
  EXPECT_EQ(changes, 12) << "nine pick-ups, two batteries and a head";
}

TEST(Inventory, EveryRecordIsSavedByTheEventThatEarnsIt) {
  Playing p;
  p.afterCommand = [&](const std::string& command) {
    // Goes through all 36 records after every command, so a record saved late fails at the command
    // that earned it, not at the end.
    for (int record = 1; record <= 36; ++record) {
      const std::string key = "KIROpoiYOU" + std::to_string(record);
      ASSERT_EQ(p.storage.values[key], p.number(key)) << key << " after " << command;
    }
  };
  EXPECT_EQ(p.through("escape").number("KOROpoi"), 45);
}

TEST(Inventory, FirstTapSelectsAndSecondInspects) {
  Playing p;
  p.upTo("combine").play("box1");
  EXPECT_EQ(p.get("onitem"), "電池２");
  EXPECT_TRUE(p.shown("boxha1") && !p.shown("waku"));
  // With the view open on slot 1, the first tap on slot 0 only selects it and the picture stays.
  // The second tap brings the new item into view.
  EXPECT_EQ(p.play("box1 box0").picture("itemgazou"), "image5");
  EXPECT_EQ(p.play("box0").picture("itemgazou"), "image3");
  EXPECT_EQ(p.play("batu").get("onitem"), "なし");
}

TEST(Inventory, BatteryLidWorksOnlyOnTheLight) {
  Playing p;
  p.upTo("combine").play("box0*2 box1*2 box2");
  EXPECT_FALSE(p.shown("itembodenti"));
  // Calls the lid's scene directly, past the hidden button, to show that the scene itself refuses
  // any item but the light.
  p.play("call witembodenti; batu box1; call witembodenti");
  EXPECT_EQ(p.get("box"), "ライト|電池２|電池|空|空|空|空");
  // Here the light is inspected and the battery in slot 2 selected before the lid is pressed
  // twice. The light changes its name and slot 2 is emptied.
  p.play("box0*2 box2 itembodenti itembodenti");
  EXPECT_EQ(p.get("box"), "ライト１|電池２|空|空|空|空|空");
}

TEST(Inventory, CardKeyTurnsAtItsFirstTapHoweverItWasLeft) {
  Playing p;
  // The card is turned over and put away like that. Reopened, it must show its front again, or the
  // next tap would turn it the wrong way.
  p.through("statues").play("box4*2 cardyou batu box4*2");
  EXPECT_EQ(p.picture("itemgazou"), "image9");
  EXPECT_EQ(p.play("cardyou").picture("itemgazou"), "image9ura");
}

TEST(Inventory, SceneCanRedrawEverySlotButTheLast) {
  Playing p;
  p.through("start");
  // Writing the field does not redraw the slot, so the pictures checked below come from itemireA.
  for (int slot = 0; slot < 7; ++slot) p.play("set box[" + std::to_string(slot) + "] 脚立");
  p.play("call itemireA");
  for (int slot = 0; slot < 6; ++slot) EXPECT_EQ(p.picture("box" + std::to_string(slot)), "simage8") << slot;
  EXPECT_NE(p.picture("box6"), "simage8");
}

TEST(Inventory, FullTrayLeavesTheSlotsAlone) {
  Playing p;
  p.through("start");
  for (int slot = 0; slot < 7; ++slot) p.play("set box[" + std::to_string(slot) + "] 脚立");
  p.play("boR bopiano kbopiano denti");
  EXPECT_EQ(p.get("box"), "脚立|脚立|脚立|脚立|脚立|脚立|脚立");
  // Shows that the press did pick the item up, so the unchanged slots are not just those of a
  // press that missed.
  EXPECT_EQ(p.number("item12[4]"), 1);
}

TEST(RoomLock, HoldsUntilBothTheSequenceAndTheDetailViewAreDone) {
  // The last two presses open the detail view while the wrong password's sequence is still
  // running.
  const char* wrongPassword = "boL*2 botobira kbotobiramae dengen 1 kai box0*2";
  Playing closesFirst;
  // Closed first, the view leaves the sequence to hold the lock until 1.7 s after batu. In the
  // other order the sequence is long over after 5 s, and only batu frees the room.
  EXPECT_FALSE(closesFirst.upTo("password").play(wrongPassword).play("batu 1.6").live("menu"));
  EXPECT_TRUE(closesFirst.play("0.1").live("menu"));
  Playing closesLast;
  EXPECT_FALSE(closesLast.upTo("password").play(wrongPassword).play("5").live("menu"));
  EXPECT_TRUE(closesLast.play("batu").live("menu"));
}

TEST(RoomLock, MenuLocksEveryButtonOfTheWallAndGivesEachBack) {
  Playing p;
  p.through("start").play("boL");
  const char* buttons[] = {"bokabee", "boisu", "bo1I", "bo4I", "kaiI", "raito", "boL", "boR", "boS", "menu"};
  p.play("menu");
  // Looks at enabled and not at live(), since some of these buttons are hidden on this wall and
  // would not be live in any case.
  for (const char* button : buttons) EXPECT_FALSE(p.object(button).enabled) << button;
  p.play("menuOFF");
  for (const char* button : buttons) EXPECT_TRUE(p.object(button).enabled) << button;
  EXPECT_FALSE(p.shown("bo1I")) << "enabled, but not shown";
}

TEST(RoomLock, HoldsThroughBattleAndEscapeAndEndScreensCloseTheDetailView) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"battle", "BAok", "advertClose boGOCONTE 2"},
      {"escape", "boR bodoa doornobu box6 nobu", "Lal boTAI2 2 start 2"}};
  for (const auto& [chapter, begin, comeBack] : cases) {
    Playing p;
    // Opening and closing the detail view during the sequence must not release a lock that the
    // sequence still holds.
    EXPECT_FALSE(p.upTo(chapter).play(begin).play("box0*2 batu").live("menu"));
    // This time the view is left open, and the end screen that arrives within 30 s has to close
    // it.
    EXPECT_FALSE(p.play("box0*2 30").shown("waku"));
    EXPECT_TRUE(p.play(comeBack).live("menu"));
  }
}

}  // namespace
}  // namespace kolvane
