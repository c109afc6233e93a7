// Slots, the detail view, and the lock on the room.

#include <gmock/gmock.h>

#include "playing.h"

namespace kolvane {
namespace {

TEST(Inventory, KillWithTheDetailViewOpenLosesNothing) {
  Playing p;
  int changes = 0;
  std::string slots = p.get("box");
  p.afterCommand = [&](const std::string& command) {
    if (std::exchange(slots, p.get("box")) == p.get("box")) return;
    ++changes;
    Playing restarted(p.storage.values);
    for (const char* field : {"box", "item12", "HINT1", "uekitoru", "raitoG"}) {
      EXPECT_EQ(restarted.get(field), p.get(field)) << field << " after " << command;
    }
  };
  p.through("escape");
  EXPECT_EQ(changes, 12) << "nine pick-ups, two batteries and a head";
}

TEST(Inventory, EveryRecordIsSavedByTheEventThatEarnsIt) {
  Playing p;
  p.afterCommand = [&](const std::string& command) {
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
  EXPECT_EQ(p.play("box1 box0").picture("itemgazou"), "image5");
  EXPECT_EQ(p.play("box0").picture("itemgazou"), "image3");
  EXPECT_EQ(p.play("batu").get("onitem"), "なし");
}

TEST(Inventory, BatteryLidWorksOnlyOnTheLight) {
  Playing p;
  p.upTo("combine").play("box0*2 box1*2 box2");
  EXPECT_FALSE(p.shown("itembodenti"));
  p.play("call witembodenti; batu box1; call witembodenti");
  EXPECT_EQ(p.get("box"), "ライト|電池２|電池|空|空|空|空");
  p.play("box0*2 box2 itembodenti itembodenti");
  EXPECT_EQ(p.get("box"), "ライト１|電池２|空|空|空|空|空");
}

TEST(Inventory, CardKeyTurnsAtItsFirstTapHoweverItWasLeft) {
  Playing p;
  p.through("statues").play("box4*2 cardyou batu box4*2");
  EXPECT_EQ(p.picture("itemgazou"), "image9");
  EXPECT_EQ(p.play("cardyou").picture("itemgazou"), "image9ura");
}

TEST(Inventory, FullTrayLeavesTheSlotsAlone) {
  Playing p;
  p.through("start");
  for (int slot = 0; slot < 7; ++slot) p.play("set box[" + std::to_string(slot) + "] 脚立");
  p.play("boR bopiano kbopiano denti");
  EXPECT_EQ(p.get("box"), "脚立|脚立|脚立|脚立|脚立|脚立|脚立");
  EXPECT_EQ(p.number("item12[4]"), 1);
}

TEST(RoomLock, HoldsUntilBothTheSequenceAndTheDetailViewAreDone) {
  const char* wrongPassword = "boL*2 botobira kbotobiramae dengen 1 kai box0*2";
  Playing closesFirst;
  EXPECT_FALSE(closesFirst.upTo("password").play(wrongPassword).play("batu 1.6").live("menu"));
  EXPECT_TRUE(closesFirst.play("0.1").live("menu"));
  Playing closesLast;
  EXPECT_FALSE(closesLast.upTo("password").play(wrongPassword).play("5").live("menu"));
  EXPECT_TRUE(closesLast.play("batu").live("menu"));
}

TEST(RoomLock, HoldsThroughBattleAndEscapeAndEndScreensCloseTheDetailView) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"battle", "BAok", "advertClose boGOCONTE 2"},
      {"escape", "boR bodoa doornobu box6 nobu", "Lal boTAI2 2 start 2"}};
  for (const auto& [chapter, begin, comeBack] : cases) {
    Playing p;
    EXPECT_FALSE(p.upTo(chapter).play(begin).play("box0*2 batu").live("menu"));
    EXPECT_FALSE(p.play("box0*2 30").shown("waku"));
    EXPECT_TRUE(p.play(comeBack).live("menu"));
  }
}

}  // namespace
}  // namespace kolvane
