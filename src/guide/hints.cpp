// Which of the twenty hints is due, and how it starts. The words are in director/scripts.cpp.

#include "director/director.h"

namespace kolvane {

// The block is the key into the scripts and must be spelled exactly as dueBlock returns it, "017"
// included. Each picture must stay unique, because hintOnPanel finds the row by it. Poses are
// indexed by SHcount from 0: hint "11" takes 6, 8, 10, 2, 1, 4, 6 on its seven pages, and on page
// 6 changes to pose 3 when the lower row starts.
void GameDirector::defineHints() {
  // clang-format off
  hints = {
  //  block  picture   record  pose for each page          and for one page's lower row
    {"01",  hintoG01, 12,     {2, 9, 10, 6, 1}},
    {"02",  hintoG02, 13,     {8, 9, 1, 8}},
    {"03",  hintoG03, 14,     {3, 9, 2, 8}},
    {"04",  hintoG04, 15,     {1, 4, 9, 8}},
    {"05",  hintoG05, 16,     {3, 1, 10, 3}},
    {"07",  hintoG07, 17,     {2, 1, 6, 4, 10, 2}},
    {"16",  hintoG16, 18,     {8, 5, 9, 3}},
    {"09",  hintoG09, 19,     {6, 6, 1, 10, 2}},
    {"08",  hintoG08, 20,     {2, 6, 6, 10, 8, 9}},
    {"10",  hintoG10, 21,     {2, 1, 10, 3}},
    {"11",  hintoG11, 22,     {6, 8, 10, 2, 1, 4, 6},      {.page = 6, .pose = 3}},
    {"12",  hintoG12, 23,     {6, 2, 10, 9}},
    {"14",  hintoG14, 24,     {10, 6, 2, 4}},
    {"15",  hintoG15, 25,     {2, 6, 6, 10}},
    {"017", hintoG17, 26,     {5, 5, 10, 1}},
    {"18",  hintoG18, 27,     {5, 2, 10, 8, 1, 1},         {.page = 5, .pose = 2}},
    {"19",  hintoG19, 28,     {10, 8, 5, 10},              {.page = 3, .pose = 11}},
    {"20",  hintoG20, 29,     {5, 9, 7, 1, 1, 8, 2},       {.page = 4, .pose = 2}},
    {"21",  hintoG21, 30,     {5, 10, 6, 1, 2}},
    {"22",  hintoG22, 31,     {2, 7, 10, 1, 2, 1, 8, 2}},
  };
  // clang-format on
}

// After the game is over Ghinto decides alone, whatever the stage. Otherwise HINT1 picks the stage
// and the items and switches narrow it down: with the light taken, "03" needs both batteries, and
// one alone still gives "02".
std::string_view GameDirector::dueBlock() const {
  const int punch = item12[Item::kRocketPunch];
  if (Ghinto == 1) return punch == 0 ? "20" : "21";
  switch (HINT1) {
    case HintStage::kStart: return "01";
    case HintStage::kLightTaken:
      return item12[Item::kBattery] == 1 && item12[Item::kBattery2] == 1 ? "03" : "02";
    case HintStage::kLightWorks: return "04";
    case HintStage::kHandkerchiefTaken: return Lraitojo == 1 && Rraitojo == 1 ? "07" : "05";
    case HintStage::kDriverTaken: return "16";
    case HintStage::kLadderTaken:
      // The order matters: the first of these that is still 0 names the hint, so HINT3 counts only
      // once dengen004 and kabee are both set.
      if (dengen004 == 0) return "09";
      if (kabee == 0) return "08";
      return HINT3 == 0 ? "10" : "11";
    case HintStage::kBasementOpen: return "12";
    case HintStage::kSwitchFound: return ga005tokei == 0 ? "14" : "15";
    case HintStage::kCardTaken: return punch == 1 ? "19" : "017";
    case HintStage::kCardTurned: return punch == 1 ? "19" : "18";
    case HintStage::kFinalKeyTaken: return "22";
    default: return "";
  }
}

// Null when no row carries the due block, so callers must check before using it.
const GameDirector::Hint* GameDirector::dueHint() const {
  const Name block = dueBlock();
  const auto hint = std::find_if(hints.begin(), hints.end(), [&](const Hint& h) { return h.block == block; });
  return hint == hints.end() ? nullptr : &*hint;
}

// The poses follow the picture on the panel, shown or not.
const GameDirector::Hint* GameDirector::hintOnPanel() {
  // If the picture belongs to no row the result is null, and MGaction falls back on pose 9.
  const Picture shown = platform.picture(hintoG);
  const auto hint =
      std::find_if(hints.begin(), hints.end(), [&](const Hint& h) { return h.picture == shown; });
  return hint == hints.end() ? nullptr : &*hint;
}

// Yes, to the offer of advice.
void GameDirector::mbookmQyes() {
  // Checked before anything changes, so the question stays as it was. Its two buttons are disabled
  // under the notice until wnetwakubo enables them again.
  if (!platform.networkReachable()) {
    show(netwaku);
    disable(xmbookQno, xmbookQyes);
    return;
  }
  HintoOWARI = 1;
  // From here on taps and finished lines move SHcount, the hint's page counter.
  GnoST = Talk::kHint;
  playClip("boL5pop", AmbookQyes);
  sound(mm01Yaudio);
  hide(mbookQno);
  disable(xmbookQyes);
  schedule(OP(bookNO1yes), 800);
  schedule(OP(xxbookNO2), 1800);
  if (mbookNOnani == Asker::kRecords) schedule(OP(bookNO3yes), 1500);
  if (mbookNOnani != Asker::kAdvice) return;

  mbookNOnani = Asker::kNone;
  blankRows();
  if (const Hint* hint = dueHint()) loadHint(*hint);
  setLine(SSS1m1no2, SSS2m1no2);
  // The old line is dropped before the new one is scheduled; the other way round the new one could
  // go with it.
  dropLine();
  scheduleLine(OP(bookSSSx1KB), 500);
  // At the full rate the hint starts by itself after 3000. Otherwise SHhazi makes the next
  // accepted tap start it, through wTAP.
  if (KOROpoi == kFullRate) {
    schedule(OP(bookNO2yes), 3000);
  } else {
    SHhazi = 1;
    schedule(OP(SERIHUtapXXX), 500);
  }
}

// Copies the pages into the two row arrays and leaves their number in SHnagasa, which advanceHint
// needs to find the last page. A block missing from the scripts makes `at` throw.
void GameDirector::loadHint(const Hint& hint) {
  SHnagasa = 0;
  for (const Page& page : blocks.at(hint.block)) {
    SSS1H0_[SHnagasa] = page.upper;
    SSS2H0_[SHnagasa] = page.lower;
    ++SHnagasa;
  }
  // The first hint gets its picture only in hintoDORE, as it starts. The last must get it here,
  // because hintoDORE returns before setting it.
  if (hint.record != Record::kFirstHint) platform.setPicture(hintoG, hint.picture);
  // The farewell is earned here, every other hint when it starts.
  if (hint.record == Record::kLastHint) {
    earn(hint.record);
    SAVE();
  }
}

void GameDirector::bookNO2yes() {
  show(hintoG);
  bookNO2yesXX();
}

void GameDirector::bookNO2yesXX() {
  // The picture and the page counter are set before SERIHUtap starts the line, since MGaction
  // chooses the pose from both.
  hintoDORE();
  TAPw = SHcount = 0;
  setLine(SSS1H0_[0], SSS2H0_[0]);
  platform.setText(xKKKyou, "ヒント：" + std::to_string(HINT1) + ",長さ：" + std::to_string(SHnagasa) +
                                ",GnST:" + std::to_string(GnoST) + ",SSS1:" + std::to_string(TAPw));
  SERIHUtap();
  playClip("www1", AhintoG);
}

void GameDirector::hintoDORE() {
  // Enabled before the early return, so that the farewell and a missing hint can be tapped through
  // as well.
  enable(xTAP);
  const Hint* hint = dueHint();
  if (hint == nullptr || hint->record == Record::kLastHint) return;
  platform.setPicture(hintoG, hint->picture);
  earn(hint->record);
  SAVE();
}

void GameDirector::hintgDASI() { hintoDORE(); }

}  // namespace kolvane
