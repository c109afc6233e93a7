// Start-up and the save, the title, the questions, adverts and records.

#include <gmock/gmock.h>

#include <fstream>
#include <set>

#include "playing.h"

namespace kolvane {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::StartsWith;

TEST(Start, FirstRunSavesAllKeysAsZeroAndCannotContinue) {
  Playing p;
  // The whole set of keys is written at the first start, before any press.
  EXPECT_EQ(p.storage.values.size(), 98);
  EXPECT_THAT(p.storage.values, Each(Pair(testing::_, 0)));
  EXPECT_FALSE(p.live("start"));
  // Two presses bring the book to its third page but do not close it, so after the restart there
  // is still no game to continue.
  p.play("hazimekara 3 TBKr*2").restart();
  EXPECT_FALSE(p.live("start")) << "a game begins when its how-to-play book is closed";
}

TEST(Start, UnknownItemCodesLoadAsEmpty) {
  Playing p({{"boxIN0", 13}, {"boxIN1", 99}, {"boxIN2", -1}, {"boxIN3", 12}});
  // Codes 13, 99 and -1 name no item and load as empty slots, while 12 is a valid one. The
  // picture's number is one less than the code, here simage11 for 12.
  EXPECT_EQ(p.get("box"), "空|空|空|ロケットパンチ|空|空|空");
  EXPECT_EQ(p.picture("box3"), "simage11");
  // The unknown code does not stay in the store: the start writes the slot back as 0. Emptying a
  // slot by hand saves 99 instead, which loads as empty too.
  EXPECT_EQ(p.storage.values["boxIN0"], 0);
  EXPECT_EQ(p.play("set box[0] なし; call SAVE").storage.values["boxIN0"], 99);
}

TEST(Start, HiddenRoomWaitsOnThePictureOfTheLamps) {
  const Playing fresh;
  EXPECT_EQ(fresh.picture(), "ga1");
  EXPECT_FALSE(fresh.shown("ga001") || fresh.shown("white00") || fresh.shown("boxha0") || fresh.shown("boS"));
  // The picture's name is ga1 with an L or an R added for each lamp whose saved value is 1. Any
  // other value, such as 2, is not taken for a lit lamp and must not stop the start either.
  EXPECT_EQ(Playing({{"Lraitojo", 1}}).picture(), "ga1L");
  EXPECT_EQ(Playing({{"Lraitojo", 1}, {"Rraitojo", 1}}).picture(), "ga1LR");
  EXPECT_EQ(Playing({{"Lraitojo", 2}}).picture(), "") << "no picture for that state";
}

TEST(Flow, PlayerLooksAroundIsKilledAndContinues) {
  Playing p;
  p.through("start");
  // One walk, so the order of the rows counts: each starts where the row before it ended. In a
  // row, names are pressed, *2 repeats a press and bare numbers are waits in seconds.
  const std::pair<const char*, const char*> looks[] = {
      {"botukue", "tukue"},
      {"kboobuze", "obuze"},
      {"boS kbohikidasi", "hikidasi"},
      {"boS*2", "ga1"},
      {"boLraito", "Lraito"},
      {"boS boRraito", "Rraito"},
      {"boS boL", "ga2"},
      {"boLraito2", "Lraito"},
      {"boS bokabee", "xkabee"},
      {"boS boueki", "ueki"},
      {"boS bohako", "hakoga"},
      {"boS boisu isuB", "isuURA"},
      {"boS book", "isu2"},
      {"bookOFF", "isu"},
      {"boS boL", "ga3"},
      {"botokei botokei2", "tokei"},
      {"boS bodoa doornobu", "nobuG1"},
      {"boS", "doa"},
      {"boS boL bogreenbox", "ga4"},
      {"boRraito2", "Rraito"},
      {"boS boaka", "aka"},
      {"boS akaS", "GakaS"},
      {"boS botana kbotanasita", "tanasitaA"},
      {"boS", "tana"},
      {"boS botobira kbotobiramae", "ga004"},
      {"boS", "tobiramae"},
      {"boS bopiano kbopiano", "pianosita1"},
      {"denti batu", "pianosita2"},
      {"menu menuK Lal menuT Lal menuA 1 TBKr*3 0.1 menuOFF boS", "piano"},
  };
  for (const auto& [presses, picture] : looks) EXPECT_EQ(p.play(presses).picture(), picture) << presses;

  SavedValues before = p.storage.values;
  p.restart();
  p.play("start 2 box0");
  // The start sets this mark itself, so it is put into the expected values; the rest must match
  // exactly. Choosing box0 saves nothing.
  before["ga004he"] = 1;
  EXPECT_EQ(p.storage.values, before);
  EXPECT_EQ(p.get("onitem"), "電池");
  // Where the player stood is not kept: killed at the piano, the game goes on from the first wall.
  EXPECT_EQ(p.picture(), "ga1");
}

// Keeps only the lines that the driver takes as commands. A script that cannot be opened gives an
// empty list and no error, so it is the tests' own checks that notice it.
std::vector<std::string> commandsOf(const std::string& script) {
  std::ifstream file(KOLVANE_SOURCE "/tests/scripts/" + script);
  std::vector<std::string> commands;
  for (std::string line; std::getline(file, line);) {
    if (Driver::isCommand(line)) commands.push_back(line);
  }
  return commands;
}

// The first visit of a player who only presses and waits, killed at its end and continued.
TEST(Flow, FirstVisitIsKilledAndContinuesWhereItWas) {
  Playing p;
  std::set<std::string> seen;
  std::set<std::string> pages;
  for (const std::string& command : commandsOf("first-visit.txt")) {
    // Keeps commands such as set and call out of the script, which could bring the game to a state
    // that no player reaches.
    ASSERT_THAT(command, testing::AnyOf(StartsWith("press "), StartsWith("wait "))) << "a player's own move";
    p.execute(command);
    // Looked at only after each command, so a picture that comes and goes within a single wait is
    // not counted.
    seen.insert(p.picture());
    // The page counts only while the book is shown, as a hidden object can have a picture too.
    if (p.shown("TBK001")) pages.insert(p.picture("TBK001"));
  }
  EXPECT_THAT(pages, ElementsAre("TBKg1", "TBKg2", "TBKg3"));
  const char* closeUps[] = {"tukue",      "hikidasi", "obuze", "Lraito",    "Rraito", "xkabee",
                            "ueki",       "hakoga",   "isu",   "isuURA",    "isu2",   "doa",
                            "nobuG1",     "tokei",    "tana",  "tanasitaA", "piano",  "pianosita1",
                            "pianosita2", "aka",      "GakaS", "tobiramae", "ga004"};
  for (const char* closeUp : closeUps) EXPECT_TRUE(seen.contains(closeUp)) << closeUp;
  EXPECT_THAT(p.openedUrls, ElementsAre(StartsWith("market://")));
  EXPECT_EQ(p.picture(), "obuze");

  SavedValues before = p.storage.values;
  EXPECT_EQ(before["item12[4]"], 1);
  // Code 5 is the 電池 that the first slot shows after the restart, with the picture simage4.
  EXPECT_EQ(before["boxIN0"], 5);
  EXPECT_EQ(before["KIROpoiYOU32"], 3);
  EXPECT_EQ(before["KIROpoiYOU1"], 3);
  EXPECT_EQ(before["bookHHH"], 999);
  EXPECT_EQ(before["sixyoki"], 1);
  p.restart();
  for (const std::string& command : commandsOf("come-back.txt")) p.execute(command);
  before["ga004he"] = 1;  // as every start of the app sets it
  // The whole store is compared, so the second script must end with nothing that is saved altered.
  EXPECT_EQ(p.storage.values, before);
  EXPECT_EQ(p.get("box"), "電池|空|空|空|空|空|空");
  EXPECT_TRUE(p.shown("box0") && p.shown("boxha0"));
  EXPECT_EQ(p.picture("box0"), "simage4");
  EXPECT_EQ(p.get("onitem"), "電池");
  EXPECT_EQ(p.picture(), "ga1");
  EXPECT_TRUE(p.live("botukue") && p.live("menu"));
}

// The saved fields that a game continued from the store does not give back as the killed game held them. The
// slots are read as items, and each start of the app sets its own mark.
std::string lost(Playing& killed) {
  // The killed game itself plays on untouched; a second one starts from the values it has stored
  // so far.
  Playing continued(killed.storage.values);
  // On the title with no game begun there is nothing to continue, and the fields are compared as
  // they are after the start. Otherwise 2 s let the wipe pass.
  if (continued.live("start")) continued.play("start 2");
  std::string missing;
  for (const Field& field : killed.game->director->fields()) {
    const bool saved = field.role == Role::kSaved || field.role == Role::kLasting;
    if (!saved || field.name == "ga004he" || field.name.starts_with("boxIN")) continue;
    if (const std::string held = killed.get(field.name); continued.get(field.name) != held)
      missing += " " + field.name + " " + held;
  }
  // Different codes can stand for the same slot, as 0 and 99 are both empty, so comparing items
  // avoids a false loss.
  if (const std::string held = killed.get("box"); continued.get("box") != held) missing += " box " + held;
  // Empty when all is kept; otherwise it names each lost field with the value the killed game
  // held, which becomes the failure text.
  return missing;
}

// Lets every step that is on its way play out.
void settle(Playing& p) {
  GameTime waited = 0;
  // Goes from one waiting call to the next by exactly the time between them, until none is left.
  // The limit is 60 s of game time, and the assertion needs this function to return void.
  while (const std::optional<GameTime> next = p.game->engine.timeToNextCall()) {
    waited += *next;
    ASSERT_LT(waited, 60000) << "the steps never end";
    p.game->engine.advance(*next);
  }
}

// A step is kept as it ends. After each command of the walkthrough the game is killed twice, at once and once
// the steps that the command began have played out, and continued from its store: every saved field is as it
// was. The two stretches that the rules keep otherwise are named here.
TEST(Save, EveryStepOfTheWalkthroughIsKeptAsItEnds) {
  // A new game takes the place of the saved one only as its wipe turns to the room, 0.9 s after the press.
  const std::string_view keptWithItsWipe = "press hazimekara";
  // The fight is not waited out, or it would be lost. From the yes that opens the safe to the victory the
  // room is held, and nothing that is saved changes but for a record, which is saved as it is earned.
  const std::string_view foughtInOneGo = "battle";
  Playing p;
  for (const Chapter& chapter : walkthrough()) {
    for (const std::string& command : chapter.commands) {
      p.execute(command);
      // Killed right after this press the game still has the old save, so only the second check,
      // with the wipe played out, applies.
      if (command != keptWithItsWipe) {
        EXPECT_EQ(lost(p), "") << "at once, " << chapter.name << ": " << command;
      }
      // The steps are left to run in the battle only as far as the walkthrough's own waits take
      // them, so the next command meets the fight in time.
      if (chapter.name != foughtInOneGo) settle(p);
      EXPECT_EQ(lost(p), "") << chapter.name << ": " << command;
    }
  }
}

TEST(Flow, NewGameKeepsTheRecordsAndNothingElse) {
  Playing fresh;
  fresh.through("start");
  Playing p;
  // Plays far enough to fill slots and records, goes back to the title, turns down the question
  // about a new game once and then accepts it. The book has to be closed as well, for the game
  // begins with that.
  p.upTo("key").play("box0 menu menuT Ral 2.1 advertClose hazimekara Lal hazimekara Ral 3 TBKr*3 0.1");
  for (const auto& [key, value] : p.storage.values) {
    if (!key.starts_with("KIROpoiYOU")) {
      // The values must equal those of a player who has just begun for the first time, not simply
      // be 0.
      EXPECT_EQ(value, fresh.storage.values[key]) << key;
    }
  }
  EXPECT_EQ(p.number("KIROpoiYOU11"), 4);
  EXPECT_EQ(p.get("boxjo"), "0|0|0|0|0|0|0");
  EXPECT_TRUE(p.play("boR").live("botana")) << "the wall that was left is unlocked again";
}

TEST(Flow, GoingToTheTitleHidesDigitsAndScrews) {
  for (const auto& [closeUp, overlay] :
       {std::pair{"botukue khako pass", "la3"}, {"boR botana kbotanaS", "nezi2"}}) {
    Playing p;
    // The overlay must be there first, or its absence on the title would prove nothing.
    EXPECT_TRUE(p.through("start").play(closeUp).shown(overlay));
    EXPECT_FALSE(p.play("menu menuT Ral 2").shown(overlay));
  }
}

TEST(Flow, NoPressCountsUntilTheWipeIsGone) {
  Playing title;
  title.through("start").restart();
  Playing gameOver;
  gameOver.upTo("battle").play("BAok 23 advertClose");
  for (const auto& [p, button] : {std::pair{&title, "start"}, {&gameOver, "boGOCONTE"}}) {
    p->play(button);
    // The waits add up: 0, then 0.099, then 1.999 s after the press, with nothing to press at any
    // of them. One more millisecond makes 2 s, and the room answers.
    for (const char* wait : {"0", "0.099", "1.9"}) EXPECT_THAT(p->play(wait).execute("targets"), IsEmpty());
    EXPECT_TRUE(p->play("0.001").live("menu"));
  }
}

TEST(Flow, HowToPlayBookReturnsToWhereItWasOpened) {
  Playing title({{"HINT4", 1}, {"hako002", 5}});
  // The book opens 1 s after the press on the title, so 0.999 s is just too early and the next
  // 0.001 s brings it. From a new game it takes 2.4 s, checked in the same way below.
  EXPECT_FALSE(title.play("TBK 0.999").shown("TBK001"));
  title.play("0.001 TBKr*3 0.1");
  EXPECT_TRUE(title.live("hazimekara") && title.live("TBK"));
  EXPECT_FALSE(title.live("start")) << "no game has begun";

  // The same object under another name, from the point where the title is left.
  Playing& game = title;
  EXPECT_FALSE(game.play("hazimekara 2.399").shown("TBK001"));
  EXPECT_TRUE(game.play("0.001").shown("TBK001"));
  EXPECT_FALSE(game.live("boL")) << "the room waits for the book";
  game.play("TBKr*3 0.1");
  EXPECT_EQ(game.storage.values["sixyoki"], 1);
  // The values the store came with outlast the beginning of this game.
  EXPECT_EQ(game.storage.values["HINT4"], 1);
  EXPECT_EQ(game.storage.values["hako002"], 5);
  game.play("menu menuA 1 TBKr*3 0.1");
  EXPECT_TRUE(game.live("menuT") && game.live("menuOFF"));
  EXPECT_FALSE(game.live("boL") || game.object("box0").enabled) << "the menu comes back, not the room";
  game.play("menuT Ral 2.1 advertClose");
  EXPECT_TRUE(game.live("start")) << "the game that was left can be continued";
}

TEST(Flow, ClosingBookTakesNoFurtherPress) {
  Playing p;
  // No wait follows the third press, so the button has to go dead with the press itself and not
  // when the book is gone.
  EXPECT_FALSE(p.play("TBK 1 TBKr*3").live("TBKr")) << "it would open on page 2 the next time";
}

TEST(Flow, ReviewOpensTheLinkAndItsRecordIsSavedAtOnce) {
  const std::pair<const char*, const char*> ways[] = {
      {"start", "ReviewBO Ral"},
      {"light", "menu menuK Ral"},
      {"escape", "boR bodoa doornobu box6 nobu 14 Ral"},
      {"escape", "boR bodoa doornobu box6 nobu 14 Lal boCre"}};
  for (const auto& [chapter, presses] : ways) {
    Playing p;
    p.upTo(chapter).play(presses);
    EXPECT_THAT(p.openedUrls, ElementsAre("market://details?id=com.vrin.kolvane"));
    // Read straight after the press, with no wait, as the player may leave the app for the link
    // and not come back.
    EXPECT_EQ(p.storage.values["KIROpoiYOU32"], 3) << presses;
  }
}

TEST(Flow, EachQuestionHasItsLinesAndNoGivesBackWhatItsOpenerTook) {
  const char* review[] = {"レビュー画面に飛びますか？？", "ご意見・ご感想", "いただけると嬉しいです。"};
  const char* newGame[] = {"初めから遊びますか？", "現在のセーブデータは消去されます。",
                           "※達成記録は消えません。"};
  const char* toTitle[] = {"タイトルへ戻りますか？", "データは自動保存されています。", " "};
  const char* otherApps[] = {"Google Playに移動しますか？", "他の作成アプリをご紹介", " "};
  const char* afterEscape[] = {"脱出おめでとうございます!", "よろしければレビューを書いて頂けませんか？",
                               "今後の開発の参考に致します。"};
  // The last entry is a button that the question puts out of reach and that the answer no brings
  // back. It need not be the one that opened the question: SNS is checked by hazimekara.
  const std::tuple<const char*, const char*, const char**, const char*> questions[] = {
      {"", "ReviewBO 0.5", review, "ReviewBO"},
      {"", "SNS 0.5", otherApps, "hazimekara"},
      {"start", "menu menuK", review, "menuK"},
      {"start", "menu menuT", toTitle, "menuOFF"},
      {"start", "menu menuT Ral 2.1 advertClose hazimekara", newGame, "start"},
      {"key", "boR bodoa doornobu box6 nobu 14", afterEscape, "boCre"},
  };
  for (const auto& [chapter, presses, lines, given] : questions) {
    Playing p;
    if (*chapter != '\0') p.through(chapter);
    p.play(presses);
    for (int line = 0; line < 3; ++line) {
      EXPECT_EQ(p.text("alT" + std::to_string(line + 1)), lines[line]) << presses;
    }
    EXPECT_FALSE(p.live(given)) << presses;
    // Taken while the question is up, so that the answer no is shown to save nothing, and then to
    // open no link.
    const SavedValues before = p.storage.values;
    EXPECT_TRUE(p.play("Lal 0.5").live(given)) << presses;
    EXPECT_FALSE(p.shown("WAKUal")) << presses;
    EXPECT_EQ(p.storage.values, before) << presses;
    EXPECT_THAT(p.openedUrls, IsEmpty()) << presses;
  }
}

TEST(Flow, OtherAppsCaptionDoesNotOutliveItsPanel) {
  Playing p;
  p.through("escape").play("boCma 0.9 KIBUNbo mbookNO4 2");
  EXPECT_THAT(p.openedUrls, ElementsAre(StartsWith("https://")));
  EXPECT_FALSE(p.shown("KIBUNkome"));
  EXPECT_TRUE(p.live("boTAI2"));
}

TEST(Adverts, ComeAtTheirPlacesAsOneCard) {
  Playing p;
  EXPECT_THAT(p.through("start").trace("menu menuT Ral 3", " playVideo"),
              ElementsAre("@2100 playVideoInterstitial interstitialUtility"));
  // The resume asks for an advert while one is up. A single close has to be enough, so requests do
  // not pile up.
  p.play("pause; resume; advertClose");
  EXPECT_FALSE(p.shown("advertCard")) << "a request while the card is up changes nothing";
  EXPECT_FALSE(p.play("pause").shown("advertCard"));
  EXPECT_TRUE(p.play("resume").live("advertClose"));

  // As in the background, the game's time stands under the card, whoever asked for it.
  Playing under;
  // The 20 s pass under the card, so the clock stays at the 500 ms played before the pause. After
  // the close, 2 s more make 2500, past the 2400 at which the book comes.
  under.play("hazimekara 0.5; pause; resume; 20");
  EXPECT_TRUE(under.shown("advertCard") && !under.shown("TBK001")) << "the wipe waits under the card";
  EXPECT_EQ(under.game->engine.now(), 500);
  EXPECT_TRUE(under.play("advertClose 2").live("TBKr"));
  // The clock as the yes is pressed. The card comes 2100 ms later and stops it, so of the 20 s
  // that follow only those 2100 count.
  const GameTime asked = under.play("TBKr*3 0.1 menu menuT Ral").game->engine.now();
  EXPECT_EQ(under.play("20").game->engine.now(), asked + 2100) << "time stands from the step that brings it";
  EXPECT_TRUE(under.play("advertClose 0.1").live("hazimekara"));
}

TEST(Records, ListShowsEachPageAndTheRateSurvivesAnyStoredValue) {
  Playing p({{"KIROpoiYOU0", 50}, {"KIROpoiYOU2", 3}, {"KIROpoiYOU36", 12}});
  // Only numbered records from 1 on count: 3 + 12 = 15, and the 50 stored under number 0 is left
  // out.
  EXPECT_EQ(p.text("Tpasen"), "15%");
  p.play("hKOUKOU 0.7");
  EXPECT_EQ(p.text("KIROw2"), "：光るライトを入手");
  EXPECT_EQ(p.text("KIROw3"), "：アイテム②");
  // An earned record is told from an open one by its colour, whatever its text.
  EXPECT_NE(p.object("KIROw2").textColour.b, p.object("KIROw3").textColour.b);
  // Twelve rows a page, so on the third page row 12 is record 2 * 12 + 12 = 36. The button for
  // going on has another picture there, as it is the last page.
  EXPECT_EQ(p.play("TBKr*2").picture("KIROc12"), "KIROcheYES");
  EXPECT_EQ(p.picture("TBKr"), "TBKo");
  EXPECT_EQ(p.play("TBKl").text("KIROw1"), "：助言その２");
  EXPECT_EQ(p.picture("TBKr"), "TBKor");

  // The sum would overflow an int; it stops at the largest one instead of turning negative.
  const Playing huge({{"KIROpoiYOU1", INT_MAX}, {"KIROpoiYOU2", INT_MAX}});
  EXPECT_EQ(huge.text("Tpasen"), "2147483647%");
}

TEST(Records, FullRateShowsTheLogoOnTheTitleAndPraiseOnTheClearScreen) {
  const Playing none;
  EXPECT_EQ(none.text("Tpasen"), "0%");
  EXPECT_TRUE(none.shown("Tpasen"));
  EXPECT_EQ(none.picture("Tlogo"), "Tpsen02");

  SavedValues all;
  for (int record = 1; record <= 36; ++record) {
    // The weights make exactly 100: 8 * 3 + 3 * 4 + 20 * 2 + 4 * 3 + 12. A changed weight has to
    // be balanced by another, or the full rate is missed.
    const int weight = record <= 8 ? 3 : record <= 11 ? 4 : record <= 31 ? 2 : record <= 35 ? 3 : 12;
    all["KIROpoiYOU" + std::to_string(record)] = weight;
  }
  Playing p(all);
  EXPECT_FALSE(p.shown("Tpasen"));
  EXPECT_EQ(p.picture("Tlogo"), "Tpsen01");
  p.through("escape");
  // The records were full before this playthrough, and earning them once more must not lift the
  // rate above 100.
  EXPECT_EQ(p.text("CLPsen"), "やりこみ達成率：100 % ");
  EXPECT_TRUE(p.shown("CLcome"));
}

}  // namespace
}  // namespace kolvane
