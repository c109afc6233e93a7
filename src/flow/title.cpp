// The title screen and the in-game menu.

#include "director/director.h"

namespace kolvane {

// Leaves open whether xstart can be pressed: onSceneStart and ST2C each settle that afterwards by
// sixyoki.
void GameDirector::showTitle() {
  show(ga0);
  hide(ga001);
  TAIboON();
  platform.setPicture(ga0, F01);
  TAInoPsen();
}

void GameDirector::TAIboON() { show(SNS, start, hazimekara, TBK, hKOUKOU, ReviewBO); }

void GameDirector::TAIboOFF() { hide(SNS, start, hazimekara, TBK, hKOUKOU, ReviewBO); }

void GameDirector::TAInoPsen() {
  KIROpoint();
  platform.setText(xTpasen, std::to_string(KOROpoi) + "%");
  platform.setPicture(Tlogo, KOROpoi == kFullRate ? Tpsen01 : Tpsen02);
  // At the full rate the other logo stands alone, without the percentage.
  setShown(KOROpoi != kFullRate, Tpasen);
  show(Tlogo);
}

void GameDirector::TAInoPsenKESI() { hide(Tpasen, Tlogo); }

void GameDirector::whazimekara() {
  bokesi();
  // 1 means that a game has begun and would be lost, so the player is asked first. Otherwise the
  // new game starts at once.
  if (sixyoki == 1) {
    ask(Question::kNewGame);
  } else {
    startNewGame();
  }
}

void GameDirector::startNewGame() {
  TBKOR = 1;
  SAVE();
  // Has to be done before ST2 builds the room, 900 ms into the wipe. SAVE ran earlier, so storage
  // hears of this reset only at a later save.
  hazi();
  wipeIntoRoom();
}

void GameDirector::wstart() {
  boSjo = CloseUp::kFirstLevel;
  // Keeps ST2 from opening the how-to-play book on the way in.
  sixyoki = 1;
  platform.setVolume(TAIm01audio, kWipeVolume);
  platform.setVolume(TAIm02audio, kWipeVolume);
  wipeIntoRoom();
}

void GameDirector::wReviewBO() {
  TAIboOFF();
  ask(Question::kReviewFromTitle);
}

void GameDirector::wSNS() {
  TAIboOFF();
  ask(Question::kOtherApps);
}

// The sub-menu is never shown, but its buttons are bound.
void GameDirector::wSNStozi() {
  TAIboON();
  hide(Fsns, Tsns, SNSmenu, SNStozi);
}
void GameDirector::wFsns() {}
void GameDirector::wTsns() {}

void GameDirector::setMenuShown(bool shown) { setShown(shown, menuX, menuT, menuA, menuK, menuOFF); }

void GameDirector::wmenu() {
  boOFF();
  boxEN();
  setMenuShown(true);
  sound(itemBaudio);
}

void GameDirector::wmenuT() {
  ask(Question::kBackToTitle);
  // The menu makes way for the question. Answering no brings it back through returnFromQuestion.
  setMenuShown(false);
}

void GameDirector::wmenuK() {
  ask(Question::kReviewFromMenu);
  setMenuShown(false);
}

void GameDirector::wmenuA() {
  setMenuShown(false);
  // Both are read when the book closes: TBKOR keeps closeHowToPlay from showing the title's
  // buttons over the room, and menuKARA makes it bring the menu back.
  menuKARA = TBKOR = 1;
  boOFF();
  setBackdropShown(true);
  show(TBK001);
  schedule(OP(TBK001time), 1000);
}

void GameDirector::wmenuOFF() {
  boON();
  boxENon();
  setMenuShown(false);
  sound(caudio);
}

}  // namespace kolvane
