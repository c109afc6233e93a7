// The wipe between screens: it comes, the next screen is built under it, and it goes.

#include "director/director.h"

namespace kolvane {

void GameDirector::wipe(Name first, Name second, Name third, Name fourth) {
  show(touchGuard);
  platform.play(TAIm02audio);
  platform.play(TAIm01audio);
  schedule(first, 100);
  schedule(second, 900);
  schedule(third, 1200);
  schedule(fourth, 2000);
}

void GameDirector::wipeIntoRoom() { wipe(OP(ST1), OP(ST2), OP(ST3), OP(ST4)); }

void GameDirector::wipeTo(Name nextScreen) { wipe(OP(ST1G), nextScreen, OP(ST3G), OP(ST4G)); }

void GameDirector::ST1() {
  showWith("www3", www, Awww);
  TAInoPsenKESI();
  TAIboOFF();
  ST00 = 1;
}

// Unlocks the wall on which the last game was left, and only then turns to wall 1.
void GameDirector::ST2() {
  bokesi();
  idoSkesi();
  boxONOFF();
  boxENon();
  show(ga001);
  hide(ga0);
  boON();
  ZENkesi();
  viewIDO = Wall::kDesk;
  view(wallPicture(viewIDO), walls[viewIDO].hotspots);
  if (sixyoki == 0) {
    boOFF();
    setBackdropShown(true);
    schedule(OP(TBK001time), 1500);
  }
}

void GameDirector::ST3() { show(menu); }

void GameDirector::ST4() { hide(www, touchGuard); }

void GameDirector::ST1G() {
  ST1();
  hide(boTAI, boTAI2, boCma, boCre, boGOCONTE, boGOs, boGOz, CLcome, CLPsen);
  playClip("AbofadeOut", AboTAI, AboTAI2, AboCma, AboCre, AboGOCONTE, AboGOz, AboGOs);
}

// Back to the safe after a game over.
void GameDirector::ST2G() {
  hideWith("www2", clearG, AclearG);
  bokesi();
  show(ga001);
  hide(ga0);
  showSafeFront();
  boON();
  boxENon();
}

// To the title, from any view.
void GameDirector::ST2C() {
  hideWith("www2", clearG, AclearG);
  bokesi();
  hideStatues();
  hideLetterDials();
  hide(viewR, viewL, la_, nezi_);
  showTitle();
  setEnabled(sixyoki != 0, xstart);
}

// The guide comes to the game-over screen.
void GameDirector::ST2GnoS() {
  platform.setPicture(clearG, GOga);
  showFigures();
  disable(xTAP);
  bokesi();
}

void GameDirector::ST3G() {}

void GameDirector::ST4G() {
  hideWith("www2", last, Alast);
  ST4();
}

}  // namespace kolvane
