// The two tall cupboards, whose top doors need the stepladder.

#include "director/director.h"

namespace kolvane {

// Opens the two cupboards from the ladder. Without it the player gets the view from below, and
// sitaRL keeps the side so that wsitakara can climb to the right one later. The left door opens at
// once, while the right one needs ga003nezi, set when wnezi takes the screw out. Behind it ball1
// and ball2 replace each other at each press.
void GameDirector::wbotanaL() {
  approach();
  if (holding(Item::kLadder)) {
    view(tanaL, tanaLop);
  } else {
    view(tanaLsita, sitakara);
    sitaRL = Cupboard::kLeft;
  }
}

void GameDirector::wbotanaR() {
  approach();
  if (holding(Item::kLadder)) {
    showUpperRightCupboard();
  } else {
    view(ga003nezi != 0 ? tanaRsita : tanaRsitax, sitakara);
    sitaRL = Cupboard::kRight;
  }
}

void GameDirector::showUpperRightCupboard() { view(ga003nezi != 0 ? tanaR4 : tanaR1, tanaRop); }

void GameDirector::wsitakara() {
  if (!holding(Item::kLadder)) return;
  sound(idoaudio);
  if (sitaRL == Cupboard::kLeft) {
    idoRLkesi();
    view(tanaL, tanaLop);
  } else if (sitaRL == Cupboard::kRight) {
    bokesi();
    showUpperRightCupboard();
  }
}

void GameDirector::wtanaLop() {
  bokesi();
  sound(tanaOPaudio);
  view(tanaLopen);
}

void GameDirector::wtanaRop() {
  if (ga003nezi == 1) {
    // With the screw already out, the close view of it is skipped and the door opens.
    wtanaRop2();
  } else {
    bokesi();
    view(tanaR2, nezi, tanaRop2);
  }
}

void GameDirector::wnezi() {
  if (holding(Item::kPlusDriver)) sound(idoaudio);
  if (!holding(Item::kMinusDriver)) return;
  view(tanaR3);
  sound(neziaudio);
  ga003nezi = 1;
  hide(nezi);
}

void GameDirector::wtanaRop2() {
  if (ga003nezi != 1) {
    sound(idoaudio);
    return;
  }
  bokesi();
  sound(tanaOPaudio);
  view(tanaRopen, ball1);
}

void GameDirector::wball1() {
  hide(ball1);
  view(tanaRball, ball2);
  sound(ka1audio);
}

void GameDirector::wball2() {
  hide(ball2);
  view(tanaRopen, ball1);
  sound(ka2audio);
}

}  // namespace kolvane
