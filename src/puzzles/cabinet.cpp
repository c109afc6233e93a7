// The cabinet: the stepladder behind four screws, and the handkerchief in the dark beneath.

#include "director/director.h"

namespace kolvane {
namespace {

// Takes the player from four screws to the ladder, and with the light to the handkerchief below.
// Each removed screw is marked in neziaki, and nezijo sets tanakai once the marks equal
// kAllScrewsOut. From then on wkbotanaS goes straight to the open cabinet. The pictures of both
// hiding places depend on item12, so a thing already taken is not offered again.
constexpr std::array kAllScrewsOut{0, 1, 1, 1, 1};  // there is no screw 0

}  // namespace

void GameDirector::wkbotanaS() {
  if (tanakai != 0) {
    goDeeper(CloseUp::kFirstLevel);
    openCabinet();
    return;
  }
  goDeeper(CloseUp::kCabinetPart);
  view(tanaS, tanaake);
  // Only the screws still in place are shown, so a cover left half undone keeps its progress.
  for (int screw = 1; screw <= nezi_.kLast; ++screw) {
    if (neziaki[screw] == 0) show(nezi_[screw], pulasnezi_[screw]);
  }
}

void GameDirector::plusnezi1() { unscrewCover(1); }
void GameDirector::wplusnezi2() { unscrewCover(2); }
void GameDirector::wplusnezi3() { unscrewCover(3); }
void GameDirector::wplusnezi4() { unscrewCover(4); }

void GameDirector::unscrewCover(int screw) {
  if (!holding(Item::kPlusDriver)) return;
  hide(nezi_[screw], pulasnezi_[screw]);
  neziaki[screw] = 1;
  nezijo();
}

void GameDirector::nezijo() {
  sound(neziaudio);
  // Entry 0 of neziaki has to stay 0 to match. With screws 1, 2 and 4 out it holds 0, 1, 1, 0, 1
  // and fails at index 3.
  if (!std::equal(kAllScrewsOut.begin(), kAllScrewsOut.end(), neziaki.begin())) return;
  view(tanaaki, tanaake);
  tanakai = 1;
}

void GameDirector::wtanaOP() {
  if (tanakai == 0) sound(NOaudio);
  if (tanakai != 1) return;
  bokesi();
  openCabinet();
}

void GameDirector::openCabinet() {
  sound(tanaOPaudio);
  if (item12[Item::kLadder] == 1) {
    view(tanaOPy);
  } else {
    view(tanaOP, kiyata);
  }
}

void GameDirector::kixyata() {
  bokesi();
  earn(Record::kLadder);
  HINT1 = HintStage::kLadderTaken;
  pickUp(Item::kLadder, tanaOPy);
}

void GameDirector::wkbotanasitaA() {
  goDeeper(CloseUp::kCabinetPart);
  view(tanasitaA, kbotanasitaB);
}

void GameDirector::wkbotanasitaB() {
  if (!holding(Item::kFullLight)) return;
  bokesi();
  if (item12[Item::kHandkerchief] == 1) {
    view(tanasitaC);
  } else {
    view(tanasitaB, hankati);
  }
}

void GameDirector::whankati() {
  bokesi();
  earn(Record::kHandkerchief);
  HINT1 = HintStage::kHandkerchiefTaken;
  pickUp(Item::kHandkerchief, tanasitaC);
}

}  // namespace kolvane
