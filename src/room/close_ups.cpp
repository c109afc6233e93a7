// The close-ups that only show something or lead on. Those with a puzzle are in puzzles/.

#include "director/director.h"

namespace kolvane {

// Wall 1

void GameDirector::showDesk() { view(tukue, kbohikidasi, kboobuze, khako); }

void GameDirector::wbotukue() {
  approach();
  showDesk();
}

void GameDirector::wkboobuze() {
  goDeeper(CloseUp::kDeskPart);
  sound(idoaudio);
  view(obuze);
}

// Wall 2

void GameDirector::showChair() { view(isu, book, isuB); }

void GameDirector::wboisu() {
  approach();
  showChair();
}

void GameDirector::wisuB() {
  goDeeper(CloseUp::kChairBack);
  view(isuURA);
}

void GameDirector::wbook() {
  sound(book2audio);
  // Hides isuB along with the other hotspots, so the chair cannot be turned while the book is
  // open. boSjo is left alone: the open book is no level of its own, and the back button treats it
  // like the chair.
  bokesi();
  view(isu2, bookOFF, bookON);
}

void GameDirector::wbookOFF() {
  sound(book2audio);
  bokesi();
  showChair();
}

// Wall 3

void GameDirector::wbotukue3() {
  approach();
  view(doa, doornobu);
}

void GameDirector::wdoornobu() {
  goDeeper(CloseUp::kDoorKnob);
  view(nobuG1, nobu);
}

void GameDirector::wbotokei() {
  approach();
  view(holding(Item::kLadder) ? tokei2 : tokei, botokei2);
}

void GameDirector::wbotokei2() {
  if (!holding(Item::kLadder)) return;
  sound(idoaudio);
  view(tokei2);
}

// Wall 4

void GameDirector::showCabinet() { view(tanakai != 0 ? tanaB : tana, kbotanaS, kbotanasita); }

void GameDirector::wbotana() {
  approachAfresh();
  showCabinet();
}

void GameDirector::wbopiano() {
  approachAfresh();
  view(piano, kbopiano);
}

void GameDirector::wkbopiano() {
  // item12 tells whether the battery was ever obtained, not whether it is still in a slot. It
  // stays 1 after the battery has gone into the light, so the battery does not reappear here.
  if (item12[Item::kBattery] == 0) {
    goDeeper(CloseUp::kUnderPiano);
    view(pianosita1, denti);
  } else {
    sound(idoaudio);
    // The level is set by hand because this branch skips goDeeper(); without it the back button
    // would not return to the piano.
    boSjo = CloseUp::kUnderPiano;
    view(pianosita2);
  }
}

void GameDirector::wdenti() {
  bokesi();
  dentitoru = 1;
  pickUpBattery(Item::kBattery, pianosita2);
}

void GameDirector::wboaka() {
  approachAfresh();
  view(aka);
  HINT2 = 1;
}

void GameDirector::wakaS() {
  approachAfresh();
  view(GakaS);
}

void GameDirector::wbogreenbox() {
  if (!holding(Item::kLadder)) return;
  approachAfresh();
  view(greenbox);
}

// The way down

void GameDirector::showBlackWall() {
  if (ga004tobirakai == 1) {
    view(tika1, ktobiramae2);
  } else {
    view(dengen004 != 0 ? tobiramae2 : tobiramae, kbotobiramae);
  }
}

void GameDirector::wbotobira() {
  approachAfresh();
  showBlackWall();
}

void GameDirector::showStairs() {
  view(ga005raitoON != 0 ? tika3 : tika2, tikahe);
  // The back button comes here from the entrance too, with boSjo still at kEntrance, so the level
  // has to be set on both roads.
  boSjo = CloseUp::kDeviceOrStairs;
}

void GameDirector::wktobiramae2() {
  goDeeper(CloseUp::kDeviceOrStairs);
  showStairs();
}

void GameDirector::showEntrance() {
  // The statues are in no wall's hotspot list, so bokesi() leaves them standing when the player
  // comes back from the basement.
  hideStatues();
  const Picture lit = cardjo == 1 ? hazime2B : hazime2;
  // The victory outranks the light, and the light outranks the card: with ga005raitoON at 0 the
  // picture is hazime1 even if cardjo is 1, but ga006KO at 1 gives hazime3 whatever the others
  // say.
  const Picture beforeVictory = ga005raitoON != 0 ? lit : hazime1;
  view(ga006KO == 1 ? hazime3 : beforeVictory, hazimebo);
  boSjo = CloseUp::kEntrance;
}

void GameDirector::wtikahe() {
  approachAfresh();
  showEntrance();
}

}  // namespace kolvane
