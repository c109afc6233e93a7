// The three talks. A talk's counter moves when a line is complete; a tap then types the line that it names.

#include "director/director.h"

namespace kolvane {
namespace {

constexpr int kWelcomePage = 5;   // of the introduction
constexpr int kQuestionPage = 2;  // of the game-over talk
// advanceHint ignores a hint whose length is outside these bounds, so a longer script needs the
// upper one raised.
constexpr int kShortestHint = 3;
constexpr int kLongestHint = 8;

// From a hint's last line to its close entry.
Millis closeEntryDelay(int pages, bool byTap) {
  // Five pages wait 800 either way. Six wait 3080 after a tap but 1000 when typed to the end, and
  // seven or eight wait 800 after a tap and 1000 otherwise.
  if (pages == 5 || (byTap && pages >= 7)) return 800;
  return byTap && pages == 6 ? 3080 : 1000;
}

}  // namespace

void GameDirector::wTAP() {
  if (!awaitedLine.empty()) return;
  // This tap only starts the hint that mbookmQyes loaded; it does not also complete a line.
  if (SHhazi == 1) {
    bookNO2yes();
    SHhazi = 0;
    return;
  }
  if (hintgDASIno == 1) {
    hintoDORE();
    hintgDASIno = 0;
  }
  if (GnoST != Talk::kIntroduction && GnoST != Talk::kGameOver && GnoST != Talk::kHint) return;
  // The first tap on a line completes it, and one that finds TAPw at 1 goes on to the next.
  if (TAPw == 0) {
    completeLine();
  } else if (TAPw == 1) {
    nextLine();
  }
}

// The line has been typed to its end.
void GameDirector::Sxxx() { advanceTalk(false); }

void GameDirector::completeLine() {
  // Typing stops before both rows are filled to their last cell, so that it cannot also reach the
  // end and advance the talk twice.
  STOPonS();
  STOPonMa();
  typeUpper(kRowCells - 1);
  typeLower(kRowCells - 1);
  // The tap skips the moment when the lower row would have started, so the change of pose due
  // there is made here.
  if (GnoST == Talk::kHint) MGaction2();
  advanceTalk(true);
}

void GameDirector::nextLine() {
  TAPw = 0;
  STOPonS();
  if (GnoST != Talk::kHint) STOPonMa();
  blankRows();
  if (GnoST == Talk::kIntroduction) nextIntroductionLine();
  if (GnoST == Talk::kGameOver) nextGameOverLine();
  if (GnoST == Talk::kHint) nextHintLine();
}

void GameDirector::say(const Row& upper, const Row& lower) {
  setLine(upper, lower);
  scheduleLine(OP(SERIHUtap), 10);
}

void GameDirector::nextIntroductionLine() {
  // bookHHH already names the line to type. Pages 1 to 4 come from the introduction, with ZUKAI
  // brought in on page 1; page 5 takes it away and brings the menu.
  if (bookHHH >= 1 && bookHHH < kWelcomePage) {
    say(introduction()[bookHHH].upper, introduction()[bookHHH].lower);
    if (bookHHH == 1) showWith("www1", ZUKAI, AZUKAI);
  } else if (bookHHH == kWelcomePage) {
    hideWith("www2", ZUKAI, AZUKAI);
    say(SSS1Ex, SSS2Ex);
    scheduleEntries(300);
  }
}

void GameDirector::nextGameOverLine() {
  if (S1count == 1) say(SSS1mGno2, SSS2mGno2);
  if (S1count == kQuestionPage) {
    say(SSS1mGno3, SSS2mGno3);
    bookGO1x2();
  }
}

void GameDirector::nextHintLine() {
  if (SHcount >= 1 && SHcount < kLongestHint) say(SSS1H0_[SHcount], SSS2H0_[SHcount]);
  if (SHcount == Talk::kClosingPage) say(SSS1H100, SSS2H100);
  if (SHcount == Talk::kOver) bookNO3yes();
}

void GameDirector::advanceTalk(bool byTap) {
  const auto advance = [this](int& page, int lastPage) {
    // A counter outside 0 to lastPage stays put. The game-over talk goes 0, 1, 2 and then kOver,
    // where taps end.
    if (page < 0 || page > lastPage) return;
    page = page == lastPage ? Talk::kOver : page + 1;
    if (page == Talk::kOver) disable(xTAP);
  };
  if (GnoST == Talk::kIntroduction) {
    // Read before advance, which moves bookHHH off the welcome page.
    const bool ends = bookHHH == kWelcomePage;
    advance(bookHHH, kWelcomePage);
    if (ends && byTap) SAVE();
  }
  if (GnoST == Talk::kGameOver) advance(S1count, kQuestionPage);
  if (GnoST == Talk::kHint) advanceHint(byTap);
}

void GameDirector::advanceHint(bool byTap) {
  if (SHnagasa < kShortestHint || SHnagasa > kLongestHint) return;
  if (SHcount >= 0 && SHcount < SHnagasa) {
    // A hint of three pages goes 0, 1, 2, kClosingPage, kOver; the closing line is shared by the
    // hints and not counted in SHnagasa.
    SHcount = SHcount == SHnagasa - 1 ? Talk::kClosingPage : SHcount + 1;
  } else if (SHcount == Talk::kClosingPage) {
    SHcount = Talk::kOver;
    schedule(OP(bookNO3yes), closeEntryDelay(SHnagasa, byTap));
    disable(xTAP);
  }
}

}  // namespace kolvane
