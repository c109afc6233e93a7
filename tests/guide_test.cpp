// The typewriter, the talks, the entries and the hints.

#include <gmock/gmock.h>

#include "soak/promise.h"

namespace kolvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Runs scripts of presses, waits and commands through Playing and compares what the guide's two
// rows show with the text held in the game's own fields. The script here leads from the first wall
// into the book, and openBook() puts the start chapter and a stored bookHHH of 999 before it, so
// that tests not about the introduction skip it. listen() taps a talk to its end and whole()
// builds the row it should have shown. Collector joins these into one long game that asks the
// guide at stage after stage, so its steps depend on the state that earlier ones left.
constexpr std::string_view kOpenBook = "boL boisu book bookON";

// The row as the typewriter shows it in the end.
std::string whole(Playing& p, const std::string& row) {
  // Sixteen cells are read by index and joined: "S1xH01x0" becomes S1xH01x0[0] up to S1xH01x0[15].
  std::string text;
  for (int cell = 0; cell < 16; ++cell) text += p.get(row + "[" + std::to_string(cell) + "]");
  return text;
}

// In the book's menu from 2.8 s, having met the guide before.
Playing& openBook(Playing& p) { return p.through("start").play("set bookHHH 999").play(kOpenBook); }

// Listens until the talk takes no more taps. Returns the upper rows.
std::vector<std::string> listen(Playing& p) {
  // A row is read 2 s after a tap, so the line already standing when listen() is called is not in
  // the result, while the closing line is. If TAP is not live at the call, the result is empty.
  std::vector<std::string> rows;
  while (p.live("TAP")) rows.push_back(p.play("TAP 2").text("labelA"));
  p.play("1");
  return rows;
}

TEST(Typewriter, TypesACellAtAStepAndMovesTheMouth) {
  Playing p;
  openBook(p).play("2.9");
  EXPECT_EQ(p.text("labelA"), "導");
  // The waits add up from the opening of the book: 2.9, 3.85, 3.949 and 4.5 s.
  EXPECT_EQ(p.play("0.95").text("labelB"), "何にされ");
  EXPECT_EQ(p.play("0.099").text("labelB"), "何にされ") << "the lower row takes a breath";
  EXPECT_EQ(p.play("0.551").number("TAPw"), 1);
  // The mouth changes every 200 ms from 300 ms on. STOPonMa comes at 1000 ms, before the change
  // that would be due at 1100, so the 5 s after it must add nothing to the trace.
  EXPECT_THAT(p.trace("call MGac2; 1; call STOPonMa; 5", "setPicture MGMG"),
              ElementsAre("@300 setPicture MGMG MG02A", "@500 setPicture MGMG MG02B",
                          "@700 setPicture MGMG MG02A", "@900 setPicture MGMG MG02B"));
}

TEST(Talk, IntroductionShowsEachPageOnceHoweverEagerThePlayer) {
  // The patient player waits 2 s for a page to type out. The eager one taps at once, before the
  // line has begun, which must not count, and again 10 ms later, which completes the page.
  for (const std::string_view perPage : {"2", "TAP 0.01 TAP"}) {
    Playing p;
    // The two early taps fall at 2.3 and 2.59 s, while the row is still blank. The one at 2.6 s
    // finds the line begun and fills it out, so page 0 is whole when the loop starts.
    p.through("start").play(kOpenBook).play("2.3 TAP 0.29 TAP");
    EXPECT_EQ(p.text("labelA"), " ") << "taps count only once a line has begun";
    p.play("0.01 TAP");
    for (int page = 0; page < 5; ++page) {
      EXPECT_EQ(p.text("labelA"), whole(p, "S1xH00x" + std::to_string(page)));
      EXPECT_EQ(p.shown("ZUKAI"), page > 0);
      p.play("TAP").play(perPage);
    }
    EXPECT_EQ(p.number("bookHHH"), 999);
    // The last round's first tap brings the welcome. Only the eager player taps again on it, so
    // for the patient one bookHHH is 999 in the game but still 0 in the store.
    EXPECT_EQ(p.storage.values["bookHHH"], perPage == "2" ? 0 : 999) << "only a tap on the welcome saves";
    EXPECT_TRUE(p.play("1").live("mbookNO4"));
  }
}

TEST(Talk, HintWaitsForItsAdvertAndNeedsANetwork) {
  Playing p;
  p.online = false;
  openBook(p).play("3.1 mbookNO1 2.3 mbookQyes");
  // Searching for the common beginning of mbookQyes and mbookQno covers both answers: offline,
  // neither may still take a press.
  EXPECT_EQ(p.execute("targets").find("mbookQ"), std::string::npos);
  p.online = true;
  EXPECT_THAT(p.trace("netwaku mbookQyes 4", " playRewarded"),
              ElementsAre("@2400 playRewardedVideo rewardUtility"));
  // The advert alone earns nothing. The record is still 0 while the card is up, and is stored as 2
  // by the time the hint has had its first tap.
  EXPECT_EQ(p.number("KIROpoiYOU12"), 0);
  p.play("advertClose 1.6 TAP");  // time stood under the card
  EXPECT_EQ(p.storage.values["KIROpoiYOU12"], 2);
  EXPECT_EQ(p.text("KKKyou"), "ヒント：1,長さ：5,GnST:10,SSS1:0");
}

// 3.08 s after a tap on the closing page of six, 1 s after it has typed out (at 1.71 s).
TEST(Talk, CloseEntryComesLateAfterSixPagesCutShort) {
  // Both waits stop 1 ms short. Cut short by a tap, the page needs 3.08 s from that tap. Left
  // alone, it has stood for 2 + 0.709 = 2.709 s, against 1.71 + 1 = 2.71 s.
  for (const auto& [closingPage, notYet] : {std::pair{"TAP 0.01 TAP", "3.079"}, {"TAP 2", "0.709"}}) {
    Playing p;
    openBook(p).play("set HINT1 18; 3.1 mbookNO1 2.3 mbookQyes 4 advertClose 1.6");
    // In each round the first tap turns to the next page and the second completes it, so after six
    // rounds the next tap brings the closing page.
    for (int page = 0; page < 6; ++page) p.play("TAP 0.01 TAP");
    EXPECT_FALSE(p.play(closingPage).play(notYet).live("mbookNO4")) << closingPage;
    EXPECT_TRUE(p.play("0.001").live("mbookNO4")) << closingPage;
  }
}

// The offer reads the rate as it was last counted, and only the records entry counts it again.
TEST(Talk, AdvertFollowsTheRateAsLastCounted) {
  SavedValues allButTheFirstHint;
  for (int record = 1; record <= 36; ++record) {
    // The weights add up to 8*3 + 3*4 + 20*2 + 4*3 + 12 = 100. Without record 12, worth 2, the
    // game starts at 98 %.
    const int weight = record <= 8 ? 3 : record <= 11 ? 4 : record <= 31 ? 2 : record <= 35 ? 3 : 12;
    if (record != 12) allButTheFirstHint["KIROpoiYOU" + std::to_string(record)] = weight;
  }
  Playing p(allButTheFirstHint);
  openBook(p).play("3.1 mbookNO1 2.3");
  EXPECT_THAT(p.trace("mbookQyes 5", " playRewarded"), ElementsAre("@2400 playRewardedVideo rewardUtility"));
  p.play("advertClose 2.6");
  listen(p);
  // The hint has now earned the missing 2, but nothing has counted the rate again, so the next
  // offer must still ask for an advert.
  EXPECT_EQ(p.storage.values["KIROpoiYOU12"], 2);

  p.play("mbookNO4 3 mbookNO1 3");
  EXPECT_EQ(p.text("labelB"), whole(p, "SSS2m1no1")) << "still 98 %";
  EXPECT_THAT(p.trace("mbookQyes 5", " playRewarded"), ElementsAre("@2400 playRewardedVideo rewardUtility"));
  p.play("advertClose 2.6");
  listen(p);

  // The same way back to the offer, but through mbookNO2, which counts the rate. Now the offer has
  // its other wording and the hint begins with no advert.
  p.play("mbookNO4 3 mbookNO2 3 mbookNO4 3 mbookNO1 3");
  EXPECT_EQ(p.text("labelB"), whole(p, "SSS2m1no1XX"));
  EXPECT_THAT(p.trace("mbookQyes 5", " playRewarded"), IsEmpty());
  EXPECT_EQ(p.text("labelA"), whole(p, "S1xH01x0"));
}

TEST(Talk, QuickAnswersAfterAGameOverDisturbNothing) {
  // Stops 0.1 s after its last tap, far less than the 2 s allowed for a page elsewhere, so the
  // answers below come early.
  constexpr std::string_view kToQuestion = "BAok 23 advertClose boGOz 4 TAP 2 TAP 0.1";
  Playing no;
  no.upTo("battle").play(kToQuestion).play("mbookQno 5");
  // Meeting the guide at a game over does not count as the introduction, which would have set 999.
  EXPECT_EQ(no.number("bookHHH"), 0);
  EXPECT_TRUE(no.live("boGOz"));

  Playing yes;
  yes.upTo("battle").play(kToQuestion).play("mbookQyes 0.1 TAP 4 advertClose 1.7");
  EXPECT_EQ(yes.text("labelA"), "承りました。");
  EXPECT_EQ(listen(yes).front(), whole(yes, "S1xH21x0"));
}

TEST(Book, OneEntryIsOpenAtATimeAndNothingOutlivesIt) {
  for (const char* presses : {"2.8 mbookNO1", "2.9 mbookNO2", "3.1 mbookNO3", "3.1 mbookNO4"}) {
    Playing p;
    openBook(p).play(presses);
    // These waits add up too: the entries are looked at 0, 0.15, 0.45 and 10.45 s after the press.
    // mbookNO4 is not in the check, as it is the way out of an open entry.
    for (const char* wait : {"0", "0.15", "0.3", "10"}) {
      p.play(wait);
      EXPECT_FALSE(p.live("mbookNO1") || p.live("mbookNO2") || p.live("mbookNO3")) << presses;
    }
    EXPECT_NO_THROW(checkNoLeftovers(p)) << presses;
  }
}

TEST(Book, CloseEntryStaysDisabledUnderTheListAndTheQuestion) {
  for (const auto& [open, close] : {std::pair{"KIRObo", "TBKr*3 0.1"}, {"KIROrese", "Lal"}}) {
    Playing p;
    openBook(p).play("3.1 mbookNO2 2.3").play(open).play("2");
    // Reads the enabled flag itself, because live() would also be false for a button that is
    // merely hidden.
    EXPECT_FALSE(p.object("mbookNO4").enabled);
    EXPECT_TRUE(p.play(close).live("mbookNO4"));
  }
}

TEST(Book, ResetClearsEverythingEvenBeforeThePanelIsComplete) {
  Playing p;
  // No wait between Ral and the restart: the reset must have reached the store with the press
  // itself.
  openBook(p).play("3.1 mbookNO2 2.3 KIROrese Ral").restart();
  EXPECT_EQ(p.text("Tpasen"), "0%");
  p.play("hazimekara 3 TBKr*3 0.1; set bookHHH 999")
      .play(kOpenBook)
      .play("3.1 mbookNO2 2.3 KIROrese Ral 5 advertClose");
  EXPECT_NO_THROW(checkNoLeftovers(p));
  EXPECT_FALSE(p.live("start"));
}

TEST(Book, RemarkFollowsTheRate) {
  // Both sides of each band's edge: A up to 14, B from 15 to 49, C from 50, and D at 100.
  const std::pair<int, const char*> bands[] = {{14, "SSS2m2no1A"}, {15, "SSS2m2no1B"}, {49, "SSS2m2no1B"},
                                               {50, "SSS2m2no1C"}, {98, "SSS2m2no1C"}, {100, "SSS2m2no2D"}};
  for (const auto& [rate, row] : bands) {
    Playing p({{"KIROpoiYOU2", rate - 3}});  // opening the book earns the rest
    openBook(p).play("3.1 mbookNO2 3");
    EXPECT_EQ(p.text("labelB"), whole(p, row));
    EXPECT_EQ(p.text("Psen"), std::to_string(rate) + "%");
  }
}

// Plays by presses and waits alone, and asks the guide at every stage.
class Collector {
 public:
  Playing p;

  // Climbs out of any close-up until the walls can be turned, then turns left until viewIDO
  // matches. A number that no wall has would keep it turning for ever.
  void toWall(int wall) {
    while (!p.live("boL")) p.play("boS");
    while (p.number("viewIDO") != wall) p.play("boL");
  }

  // Starts from wall 1 because kOpenBook begins with a turn to the left. bookHHH is not set here,
  // so the first visit goes through the introduction, which listen() taps away.
  void openBook() {
    toWall(1);
    p.play(kOpenBook).play("5");
    listen(p);
  }

  void hear(const std::string& block, int record) {
    p.play("mbookQyes 4 advertClose 1.6");
    const std::vector<std::string> heard = listen(p);
    std::vector<std::string> written;
    // The number of pages differs between hints, so pages are collected until the game has no
    // field of that name. The common closing row follows them.
    for (int page = 0; p.game->director->findField("S1xH" + block + "x" + std::to_string(page)); ++page) {
      written.push_back(whole(p, "S1xH" + block + "x" + std::to_string(page)));
    }
    written.push_back(whole(p, "SSS1H100"));
    EXPECT_EQ(heard, written);
    // Picture names take the last two digits only: block "017" has rows S1xH017x0 and on, but the
    // picture hintoG17.
    EXPECT_EQ(p.picture("hintoG"), "hintoG" + block.substr(block.size() - 2));
    EXPECT_EQ(p.storage.values["KIROpoiYOU" + std::to_string(record)], 2) << block;
    p.play("mbookNO4 3");
  }

  // Comes back to the wall that it left.
  void ask(const std::string& block, int record) {
    // Remembered first, since opening the book moves the player to other walls.
    const int wall = p.number("viewIDO");
    openBook();
    p.play("mbookNO1 3");
    hear(block, record);
    p.play("mbookNO4 1");
    toWall(wall);
  }

  // Asks from the game-over screen instead of the book, then continues the battle. An empty attack
  // means that no item is chosen before DRBAbo.
  void loseAndAsk(std::string_view attack, const std::string& block, int record) {
    p.play("kinkoTE kinkoTEOP 0.5 boL5 16 BAok")
        .play(attack)
        .play("DRBAbo 10 advertClose boGOz 4 TAP 2 TAP 2");
    hear(block, record);
    p.play("boGOCONTE 2");
  }
};

TEST(Hints, AllTwentyAreHeardOnTheWayToAFullScore) {
  constexpr std::string_view kDown = "botobira ktobiramae2 tikahe hazimebo";
  Collector c;
  Playing& p = c.p;
  // The book's records are in the store as soon as they are earned: opening it, the hints, the afro.
  p.afterCommand = [&](const std::string& command) {
    // Skips records 2 to 11 and 32, which leaves 1, the twenty hints at 12 to 31, and 33.
    for (int record = 1; record <= 33; ++record) {
      if ((record > 1 && record < 12) || record == 32) continue;
      const std::string key = "KIROpoiYOU" + std::to_string(record);
      ASSERT_EQ(p.storage.values[key], p.number(key)) << key << " after " << command;
    }
  };
  const std::tuple<const char*, const char*, int> upstairs[] = {
      {"start", "01", 12},        {"light", "02", 13}, {"batteries", "03", 14}, {"combine", "04", 15},
      {"handkerchief", "05", 16}, {"lamps", "07", 17}, {"drawer", "16", 18},    {"ladder", "09", 19},
      {"power", "08", 20},        {"frame", "10", 21}, {"bolt", "11", 22},      {"password", "12", 23}};
  for (const auto& [chapter, block, record] : upstairs) {
    p.through(chapter);
    c.ask(block, record);
  }
  for (const auto& [chapter, block, record] :
       {std::tuple{"switch", "14", 24}, {"clock", "15", 25}, {"statues", "017", 26}}) {
    p.through(chapter);
    c.ask(block, record);
    // ask() ends at a wall, so the way down has to be walked again before the next chapter.
    p.play(kDown);
  }
  p.play("kinkoZ pass5 box4 passcard 4 boS");
  c.loseAndAsk("", "20", 29);
  p.through("triangle");
  c.ask("18", 27);
  p.through("punch");
  c.ask("19", 28);
  p.play("boR").play(kDown).play("kinkoZ");
  c.loseAndAsk("box5", "21", 30);
  p.play("kinkoTE kinkoTEOP 0.5 boL5 16 BAok box0 DRBAbo 1 box5 DRBAbo2 4 kinkoZ Skeybo batu");
  c.ask("22", 31);
  c.openBook();
  p.play("mbookNO3");
  EXPECT_EQ(p.storage.values["KIROpoiYOU33"], 3);

  p.play("3 mbookNO4 3 mbookNO4 1 menu menuK Ral menuT Ral 3 advertClose hazimekara Ral");
  solve(p);  // a second game, with the least equipment
  // The records of the first game are still in the store, and the second adds what that one could
  // not earn.
  EXPECT_EQ(p.number("KOROpoi"), 100);
  EXPECT_TRUE(p.shown("CLcome"));
  EXPECT_EQ(p.play("boTAI2 2").picture("Tlogo"), "Tpsen01");

  p.play("start 2");
  c.openBook();
  EXPECT_THAT(p.trace("mbookNO1 3 mbookQyes 5", " playRewarded"), IsEmpty());
  EXPECT_EQ(p.text("labelA"), whole(p, "S1xH22x0"));
}

}  // namespace
}  // namespace kolvane
