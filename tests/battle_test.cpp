// The safe's opening, every road through the battle, and the escape.

#include <gmock/gmock.h>

#include "soak/promise.h"

namespace kolvane {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

// Plays the game by script from the opening of the safe to the clear screen, and checks what the
// player would see and what is stored. Each test brings a fresh Playing to a chapter with upTo(),
// through() or solve(), sends it presses and waits, and compares the traced platform calls with
// their expected times. Times after an @ are milliseconds from the start of the trace, while waits
// in a script are seconds.
TEST(Battle, SafeOpensOnTime) {
  Playing p;
  p.upTo("safe").play("kinkoTE kinkoTEOP 0.5");
  const auto calls = p.trace("boL5 60", "");
  EXPECT_THAT(calls,
              IsSupersetOf({"@1500 setPicture ga005H kinOP1", "@3000 playOnce audioSource kinkoAKEaudio",
                            "@7200 play HHaudio", "@12700 stop HHaudio", "@14700 play G2audio",
                            "@15700 setShown BAok true"}));
  EXPECT_TRUE(p.live("BAok")) << "the panel waits";
}

// 開ける lies on the wheel, and comes in late: a quick second tap on the wheel must not press it unseen.
TEST(Battle, QuickSecondTapOnTheWheelLeavesThePromptUnanswered) {
  Playing p;
  p.upTo("safe").play("kinkoTE");
  const Point onAccept = p.object("boL5").data->area.centre();
  // The test means something only while the two areas overlap, so a changed layout stops it here.
  ASSERT_TRUE(p.object("kinkoTEOP").data->area.contains(onAccept));
  const std::string tap = "tap " + std::to_string(onAccept.x) + " " + std::to_string(onAccept.y);

  EXPECT_THAT(p.trace(tap, "lightBELLaudio"), ElementsAre("@0 play lightBELLaudio"))
      << "the wheel opens the prompt";
  // Shortly after the first tap 開ける must not yet be a target, and a press on the other answer must
  // be refused as hidden.
  p.play("0.1");
  EXPECT_THAT(p.execute("targets"), testing::Not(testing::HasSubstr("boL5")));
  EXPECT_THAT([&] { p.play("boR5"); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("is hidden")));
  EXPECT_THAT(p.trace(tap + "; 20", ""), testing::IsEmpty()) << "the second tap meets nothing";
  EXPECT_EQ(p.number("KIROpoiYOU11"), 0);
  EXPECT_TRUE(p.live("boL5") && p.live("boR5")) << "the prompt waits for its answer";

  // The same tap at the same point now counts, which shows that only the timing made the earlier
  // one miss.
  EXPECT_EQ(p.play(tap + "; 2").picture("ga005H"), "kinOP1") << "once seen, 開ける opens the safe";
}

TEST(Battle, EachLosingRoadEndsOnceAtItsTime) {
  struct Road {
    const char *before, *press;
    size_t frames;
    int gameOver;
  };
  // Each row gives the way into the road, the press that is traced, the number of pictures set on
  // the ga005 objects, and the game over in milliseconds after that press. In the second row the
  // press comes at 20.8 s, just 100 ms before the first road would have ended at 20.9 s.
  const Road roads[] = {
      {"", "BAok", 64, 20900},
      {"BAok 20.8", "DRBAbo", 39, 6100},
      {"BAok box5", "DRBAbo", 47, 7500},
      {"BAok box0", "DRBAbo", 54, 11700},
      {"BAok box0 DRBAbo 0.45", "DRBAbo2", 37, 5500},
  };
  for (const Road& road : roads) {
    Playing p;
    p.upTo("battle").play(road.before);
    const auto calls = p.trace(std::string(road.press) + " 60", "");
    const std::string at = "@" + std::to_string(road.gameOver);
    // The exact count catches a frame that is lost as well as one that plays twice, for example
    // when the earlier road goes on under the new one.
    EXPECT_THAT(
        calls,
        testing::Contains(testing::HasSubstr("setPicture ga005")).Times(static_cast<int>(road.frames)));
    EXPECT_THAT(calls, testing::Contains(testing::HasSubstr("lasaudio")).Times(1));
    EXPECT_THAT(calls, IsSupersetOf({at + " stop G2audio", at + " setPicture clearG GOga"}));
    // Only the road that ends at 7500 ms, entered with box5 and DRBAbo, stores this record.
    EXPECT_EQ(p.storage.values["KIROpoiYOU34"], road.gameOver == 7500 ? 3 : 0);
    EXPECT_NO_THROW(checkNoLeftovers(p));
  }
}

TEST(Battle, FlyingDragonIsSavedAtTheTap) {
  Playing p;
  // No wait follows the press, so the record has to be stored by the tap itself and not at the
  // game over 7.5 s later.
  EXPECT_EQ(p.upTo("battle").play("BAok box5 DRBAbo").storage.values["KIROpoiYOU34"], 3);
}

TEST(Battle, IsWonAfterAContinueAndUpToTheLastMoment) {
  Playing p;
  // The first road ends at 20.9 s, so after 23 s the game over is up and the continue can be
  // pressed.
  p.upTo("battle").play("BAok 23 advertClose boGOCONTE 2");
  EXPECT_EQ(p.picture(), "kinkoZEN5");
  // The panel appears 15.7 s after boL5, hence the wait of 16. The wait of 11.699 then stops one
  // millisecond short of the game over at 11700, the last moment at which the second tap can still
  // win.
  p.play("kinkoTE kinkoTEOP 0.5 boL5 16 BAok box0 DRBAbo 11.699 box5 DRBAbo2");
  EXPECT_EQ(p.play("2.6").picture("ga005L"), "DRBAX9") << "of two frames due together, the later row stands";
  EXPECT_THAT(p.trace("30", "G2audio"), ElementsAre("@1000 stop G2audio"));
  EXPECT_EQ(p.picture(), "DRBAXu12");
  EXPECT_EQ(p.storage.values["ga006KO"], 1);
  EXPECT_EQ(p.play("boS").picture(), "hazime3");
}

// On a phone a full-screen advert covers the game as the background does, and the dragon waits under it.
TEST(Battle, StandsUnderTheAdvertCard) {
  Playing p;
  p.upTo("battle").play("BAok 0.5; pause; 5; resume");
  const GameTime standing = p.game->engine.now();
  EXPECT_TRUE(p.live("advertClose")) << "every return brings the card";
  // For 20 s nothing may reach the platform, and the engine's clock must read the same afterwards:
  // the battle resumes where it stood instead of catching up.
  EXPECT_THAT(p.trace("20", ""), testing::IsEmpty());
  EXPECT_EQ(p.game->engine.now(), standing);
  EXPECT_FALSE(p.play("advertClose").shown("advertCard"));
  EXPECT_THAT(p.trace("0.5", "showInterstitial"), testing::IsEmpty()) << "its closing is no return";
  p.play("box0 DRBAbo 1 box5 DRBAbo2 4");
  EXPECT_EQ(p.storage.values["ga006KO"], 1);
}

TEST(Escape, WalkthroughReachesTheClearScreenAndTheTitle) {
  for (const Chapter& chapter : walkthrough()) {
    // The walkthrough may use only presses and waits, so that it proves the game can be finished
    // by touch alone.
    for (const std::string& command : chapter.commands) {
      EXPECT_TRUE(command.starts_with("press ") || command.starts_with("wait "))
          << chapter.name << ": " << command;
    }
  }
  Playing p;
  p.through("escape");
  EXPECT_EQ(p.picture("clearG"), "CLga");
  EXPECT_EQ(p.text("CLPsen"), "やりこみ達成率：45 % ");
  EXPECT_EQ(p.number("KIROpoiYOU35"), 0);
  EXPECT_FALSE(p.shown("CLcome"));
  EXPECT_TRUE(p.play("boTAI2 2").live("start"));
}

// The solver knows the codes, so it needs neither the handkerchief nor the stepladder.
TEST(Escape, WithTheLeastEquipmentEarnsItsRecord) {
  Playing p;
  // Runs after each command and compares the stored records with the live ones, so a record that
  // is earned but not saved is reported with the command that earned it.
  p.afterCommand = [&](const std::string& command) {
    for (const char* key : {"KIROpoiYOU35", "KIROpoiYOU36"}) {
      ASSERT_EQ(p.storage.values[key], p.number(key)) << key << " is not saved after " << command;
    }
  };
  solve(p);
  // The slots are listed in order and 空 is an empty one: five items and two free places, with
  // neither the handkerchief nor the stepladder among them.
  EXPECT_EQ(p.get("box"), "ライト２|プラスドラ|ロケットパンチ|カードキー|最終鍵|空|空");
  EXPECT_EQ(p.storage.values["KIROpoiYOU35"], 3);
}

}  // namespace
}  // namespace kolvane
