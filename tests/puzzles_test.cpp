// Wrong answers, sequences, and steps that fall due after the player has left.

#include <gmock/gmock.h>

#include "soak/promise.h"

namespace kolvane {
namespace {

using testing::ElementsAre;

// Right, left, right, right, left, right. The last wait is only 0.1, so the sixth press comes
// while the left knob is still to be released.
constexpr std::string_view kDrawerCode = "kbohikiR 1 kbohikiL 1 kbohikiR 1 kbohikiR 1 kbohikiL 0.1 kbohikiR";
constexpr std::string_view kCornerCode = "kado1 kado4 kado2 kado3 kado1 kado2";

// A game killed in the close-up where a lock was solved goes on with it solved.
TEST(Puzzles, WhatIsSolvedIsSavedAtOnce) {
  const struct {
    const char *chapter, *commands, *saved;
  } cases[] = {
      {"lamps", "boL box1 boLraito kboLRraito", "Lraitojo"},
      {"lamps", "boL box1 boRraito kboLRraito", "Rraitojo"},
      {"drawer",
       "botukue kbohikidasi kbohikiR 0.4 kbohikiL 0.4 kbohikiR 0.4 kbohikiR 0.4 kbohikiL 0.4 kbohikiR",
       "hikijo"},
      {"light", "boL bohako kbohako bo1I*3 bo2I bo3I*4 bo4I*2 kaiI", "hakoake00"},
      {"bolt", "boueki sitaEA", "HINT3"},
  };
  for (const auto& [chapter, commands, saved] : cases) {
    Playing p;
    // The commands end on the solving press, with no step back and no wait, so the value has to be
    // in the store by then.
    p.upTo(chapter).play(commands);
    EXPECT_EQ(p.storage.values[saved], 1) << saved;
  }
}

TEST(Puzzles, WrongSixthPressKillsTheCodeUntilTheBackButton) {
  Playing p;
  // The right code with its last press wrong: left where kDrawerCode has right.
  p.upTo("drawer").play(
      "botukue kbohikidasi kbohikiR 1 kbohikiL 1 kbohikiR 1 kbohikiR 1 kbohikiL 1 kbohikiL 1");
  EXPECT_EQ(p.number("doko"), 6);
  // The right six presses on top of the wrong ones do not start a new count. After boS and a new
  // approach the same presses open the drawer.
  EXPECT_EQ(p.play(kDrawerCode).number("doko"), 100);
  EXPECT_EQ(p.play("boS kbohikidasi").play(kDrawerCode).number("hikijo"), 1);
  EXPECT_EQ(p.play("1").picture(), "hikikai2") << "the left knob's release was still pending";
}

TEST(Puzzles, FrameStaysUpUntilThePotIsEmptied) {
  Playing p;
  // The corner code is right, but kabee stays 0 as long as the pot has not been emptied.
  EXPECT_EQ(p.through("start").play("boL bokabee").play(kCornerCode).number("kabee"), 0);
  EXPECT_EQ(p.play("boS boueki kboueki boS").number("uekitoru"), 0) << "leaving shuts the pot";
  // Opens the pot again and this time takes denti2 before leaving, after which the same corner
  // code works.
  p.play("boueki kboueki denti2 batu boS bokabee").play(kCornerCode);
  EXPECT_EQ(p.play("1 boS").picture(), "ga2x");
}

// Five presses of a code, then back to the title and a new game: the sixth starts a new count.
TEST(Puzzles, NewGameForgetsTheCodesHalfEntered) {
  const struct {
    const char *chapter, *firstFive, *sixth, *solved;
  } cases[] = {
      {"drawer", "botukue kbohikidasi kbohikiR 1 kbohikiL 1 kbohikiR 1 kbohikiR 1 kbohikiL 1",
       "botukue kbohikidasi kbohikiR", "hikijo"},
      {"combine", "boL*2 bokabee kado1 kado4 kado2 kado3 kado1", "boL bokabee kado2", "kabee"},
  };
  for (const auto& [chapter, firstFive, sixth, solved] : cases) {
    Playing p;
    p.upTo(chapter).play(firstFive).play("menu menuT Ral 2.1 advertClose hazimekara Ral 3 TBKr*3 0.1");
    // If the count outlived the new game, the sixth press would complete the code: in the drawer,
    // R L R R L before the menu and R after it.
    EXPECT_EQ(p.play(sixth).number(solved), 0) << solved;
  }
}

TEST(Puzzles, WrongInputIsRefusedWithItsSoundOrInSilence) {
  struct Case {
    // The approach must succeed and only the attempt is refused. A null sound means that nothing
    // may be played.
    const char *chapter, *approach, *attempt, *sound;
  };
  const Case cases[] = {
      {"light", "boL bohako kbohako bo1I*8 bo2I bo3I*4", "kaiI", "hako02NGaudio"},
      {"combine", "botana kbotanasita box0", "kbotanasitaB", nullptr},
      {"lamps", "boL boLraito box0", "kboLRraito", nullptr},
      {"drawer", "botukue kbohikidasi", "kbohikiake", "LC1audio"},
      {"ladder", "boR botana kbotanaS box2 pulasnezi1 pulasnezi2 pulasnezi3", "tanaake", "NOaudio"},
      {"ladder", "boR botana kbotanaS", "pulasnezi1", nullptr},
      {"power", "botobira kbotobiramae dengen box3", "neziy", "NOaudio"},
      {"frame", "boR botanaL", "sitakara", nullptr},
      {"frame", "boR box3 botanaR tanaRop box2", "nezi", "idoaudio"},
      {"frame", "boR bodoa doornobu", "nobu", "nobuaudio"},
      {"password", "boL*2 botobira kbotobiramae dengen 1", "kai", "NGaudio"},
      {"switch", "botobira ktobiramae2 tikahe hazimebo box1", "raitoON", "idoaudio"},
      {"clock", "kinkoZ kinkoTE", "kinkoTEOP", "NGaudio"},
      {"clock", "kinkoZ pass5 box2", "passcard", nullptr},
      {"clock", "kinkoZ bokinkoR tokei5 box1", "tokeinezi", nullptr},
      {"triangle", "boS sekiL", "sekiLWXXX", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attempt);
    Playing p;
    // Saves first, so that the SAVE after the attempt can differ only by what the attempt changed.
    p.upTo(c.chapter).play(c.approach).play("call SAVE");
    const std::string before = p.picture();
    const SavedValues saved = p.storage.values;
    std::vector<std::string> expected;
    if (c.sound != nullptr) expected.push_back(std::string("@0 playOnce audioSource ") + c.sound);
    // The whole list is compared: the sound must come at the moment of the tap, and no other
    // within the 5 seconds after it. The semicolon is needed because "call" takes the rest of its
    // command.
    EXPECT_EQ(p.trace(std::string(c.attempt) + " 5; call SAVE", "playOnce"), expected);
    EXPECT_EQ(p.picture(), before);
    EXPECT_EQ(p.storage.values, saved);
  }
}

TEST(Puzzles, DialsWrapAndAreClearedByTheRightEvents) {
  Playing p;
  // Eleven presses on a dial of ten digits: ten lead from 0 round to 0, the eleventh to 1.
  p.upTo("password").play("boR botukue khako pass bo3*11");
  EXPECT_EQ(p.text("la3"), "1");
  EXPECT_EQ(p.play("boS pass").text("la3"), "0");
  // sbo1 turns the letter back, from A round to Z.
  EXPECT_EQ(p.play("boS*3 boR botobira kbotobiramae dengen 1 sbo1").text("la1y"), "Z");
  // Leaving with boS keeps the letter. Leaving with close clears it, even when boS follows at
  // once.
  EXPECT_EQ(p.play("boS kbotobiramae dengen 1").text("la1y"), "Z");
  EXPECT_EQ(p.play("close boS kbotobiramae dengen 1").text("la1y"), "A")
      << "left before the switch-off was drawn";
  // Back to Z and forward over the end to A again.
  EXPECT_EQ(p.play("sbo1 bo1y").text("la1y"), "A");
}

TEST(Puzzles, LateStepsLeaveTheNextViewAlone) {
  const std::pair<const char*, const char*> cases[] = {
      {"drawer", "botukue kbohikidasi kbohikiR"},
      {"light", "boL bokabee kado2"},
      {"frame", "boR bodoa doornobu nobu"},
      {"password", "boL*2 botobira kbotobiramae dengen 0.3"},
      {"password", "boL*2 botobira kbotobiramae dengen 1 close"},
      {"switch", "botobira ktobiramae2 tikahe hazimebo box0 raitoON"},
      {"clock", "kinkoZ bokinkoR tokei5 box2 tokeinezi 0.4"},
  };
  for (const auto& [chapter, presses] : cases) {
    SCOPED_TRACE(presses);
    Playing p;
    // Each list of presses ends with a step still to come, and boS leaves before it falls due.
    p.upTo(chapter).play(presses).play("boS");
    const std::string picture = p.picture();
    // The targets are compared as well as the picture, since a late step could change what can be
    // touched without drawing anything.
    const std::string targets = p.execute("targets");
    EXPECT_EQ(p.play("5").picture(), picture);
    EXPECT_EQ(p.execute("targets"), targets);
    // Leaving early must not cost the player the game either: it can still be solved from here.
    EXPECT_NO_THROW(solve(p));
  }
}

TEST(Puzzles, SecondTapDoesNotDrawOverWhatTheFirstLedTo) {
  Playing p;
  // The second dengen falls 0.6 after the first, and close comes 0.1 later. The wait of 2 lets
  // anything still pending from either tap show itself.
  p.upTo("password").play("boL*2 botobira kbotobiramae dengen 0.6 dengen 0.1 close 2");
  EXPECT_EQ(p.picture(), "ga004on");
  p.play("boS*2 boL*2").upTo("switch").play("botobira ktobiramae2 tikahe hazimebo box0");
  // kbotan moves on 0.05 after the second tap and 0.2 after the first, so neither may draw over
  // GbotanOFF.
  EXPECT_EQ(p.play("raitoON 0.15 raitoON 0.05 kbotan 2").picture(), "GbotanOFF");
}

TEST(Puzzles, CoverAndCardReaderHoldTheRoomFromTheTap) {
  Playing cover;
  cover.upTo("power").play("botobira kbotobiramae dengen box2 neziy");
  EXPECT_FALSE(cover.live("boS2"));
  // Waits add up: at 1.499 after the tap the room is still held, and at 1.5 it is free. The bounds
  // are tested to the millisecond.
  EXPECT_FALSE(cover.play("1.499").live("menu"));
  EXPECT_TRUE(cover.play("0.001").live("boS"));
  EXPECT_TRUE(cover.play("set dengen004 0; dengen").live("boS2")) << "the next game needs it";

  Playing reader;
  reader.through("statues").play("set ga005tokei 0; pass5 box4 passcard");
  EXPECT_FALSE(reader.live("boS"));
  // Likewise for the reader, which holds the room for 4 seconds in all.
  EXPECT_FALSE(reader.play("3.999").live("boS"));
  EXPECT_EQ(reader.play("0.001 boS bokinkoR").picture(), "kinkoR2") << "the reader turns the clock too";
}

TEST(Puzzles, BlackWallRisesOnTime) {
  Playing p;
  // From A, the bo buttons step forward and the sbo buttons back: 3 on is D, 9 back is R, the
  // untouched third stays A, 6 on is G, 12 back is O and 13 on is N.
  p.upTo("password").play("boL*2 botobira kbotobiramae dengen 1 bo1y*3 sbo2*9 bo4y*6 sbo5*12 bo6y*13");
  // Times are milliseconds from the press of kai. The list is exact, so a picture too many, too
  // few or out of order fails.
  EXPECT_THAT(p.trace("kai 10", "setPicture"),
              ElementsAre("@100 setPicture ga001 monita000", "@3000 setPicture ga001 ake0",
                          "@4000 setPicture ga001 ake1", "@5000 setPicture ga001 ake2",
                          "@6000 setPicture ga001 ake3", "@7000 setPicture ga001 ake4",
                          "@8000 setPicture ga001 ga4exy", "@8200 setPicture ga001 ga4ex"));
}

TEST(Puzzles, RoomAndSafeNumberTheirStatesDifferently) {
  Playing p;
  p.upTo("statues").play("sekiR sekiRBXXX boS");
  EXPECT_EQ(p.picture(), "ZEN2");
  // Joined to compare both at once: SEKIc shows SEKI2c and SEKId shows SEKI1d.
  EXPECT_EQ(p.picture("SEKIc") + p.picture("SEKId"), "SEKI2cSEKI1d");
  // The statues have not been touched since ZEN2 was shown; the safe calls the same state 3.
  EXPECT_EQ(p.play("kinkoZ").picture(), "kinkoZEN3");
  EXPECT_EQ(p.play("kinkoUL boS").picture(), "kinkoZEN3")
      << "an upper part sets its code without the stepladder";
}

TEST(Puzzles, SlotsWorkAgainHoweverThePromptIsLeft) {
  for (const char* leave : {"boR5", "boS"}) {
    Playing p;
    // While the prompt is up, box0 is out of reach. Both ways of leaving it must give the slot
    // back.
    EXPECT_FALSE(p.upTo("safe").play("kinkoTE kinkoTEOP 0.5").live("box0"));
    EXPECT_TRUE(p.play(leave).live("box0"));
  }
}

}  // namespace
}  // namespace kolvane
