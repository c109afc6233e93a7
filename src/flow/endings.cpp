// The game-over screen and the clear screen.

#include "director/director.h"

namespace kolvane {

// An end screen ends whatever held the room. The room stays locked until it is entered again.
void GameDirector::showEndPicture(Picture picture, Name clip) {
  sequenceHoldsRoom = false;
  if (detailViewOpen) closeDetailView();
  platform.setPicture(clearG, picture);
  showWith(clip, clearG, AclearG);
}

void GameDirector::setEndButtonsEnabled(int endScreen, bool enabled) {
  // Every value other than kClear is taken as the game-over screen.
  if (endScreen == EndScreen::kClear) {
    setEnabled(enabled, xboTAI2, xboCma, xboCre);
  } else {
    setEnabled(enabled, xboTAI, xboGOCONTE, xboGOs, xboGOz);
  }
}

void GameDirector::openOtherApps(int endScreen) {
  MkaraIKINUKI = endScreen;
  // The panel is still 800 ms away. With these buttons disabled, a second press cannot schedule it
  // again in the meantime.
  setEndButtonsEnabled(endScreen, false);
  setBackdropShown(true);
  schedule(OP(KIBUNgogo), 800);
  schedule(OP(bookNO3yes), 900);
}

void GameDirector::GGG() {
  sound(lasaudio);
  GGGxx();
  // GGGxx brings the buttons in at 1300 ms, so the advert follows once the screen is complete.
  schedule(OP(BANAzenZZ), 2000);
}

// The game-over screen without sound or advert, as it returns after the guide's visit.
void GameDirector::GGGxx() {
  showEndPicture(GOga, "wwwXX");
  boOFF();
  boxEN();
  schedule(OP(GObo), 1300);
  hide(ga005H, ga005P, ga005L, DRBAbo, DRBAbo2);
  hide(labelA, labelB, TAP, nameG, SSSmoni, TNTN, TNhane, MGMG, wing);
  GG1 = 1;
}

void GameDirector::GObo() {
  show(boTAI, boGOCONTE, boGOs, boGOz);
  playClip("AbofadeInUp", AboTAI, AboGOCONTE, AboGOz, AboGOs);
}

// Also serves the dialog, for going back to the title and for resetting the records. ST2C builds
// the title under the wipe, 900 ms after this.
void GameDirector::wboTAI() {
  hide(menu);
  wipeTo(OP(ST2C));
}

void GameDirector::wboGOCONTE() { wipeTo(OP(ST2G)); }

void GameDirector::wboGOs() { openOtherApps(EndScreen::kGameOver); }

void GameDirector::wboGOz() {
  Ghinto = 1;
  GnoST = Talk::kGameOver;
  mbookNOnani = Asker::kAdvice;
  S1count = 0;
  blankRows();
  disable(xTAP);
  setLine(SSS1mGno1, SSS2mGno1);
  platform.setPicture(MGMG, MG01A);
  wipeTo(OP(ST2GnoS));
  // The wipe ends at 2000 ms. The first line and the enabling of xTAP share the same later moment,
  // so a tap cannot run ahead of the line.
  scheduleLine(OP(SERIHUtap), 2300);
  schedule(OP(TAPon), 2300);
}

void GameDirector::TAPon() { enable(xTAP); }

void GameDirector::CCC() {
  sound(CLsaudio);
  showEndPicture(CLga, "CA");
  // The question comes 100 ms before the buttons and disables them, so they appear already out of
  // use. Either answer enables them again, through returnFromQuestion.
  schedule(OP(rebixyu), 1200);
  schedule(OP(CLbo), 1300);
}

void GameDirector::rebixyu() {
  alYOU = Question::kReviewAfterEscape;
  setEndButtonsEnabled(EndScreen::kClear, false);
  ALartOP();
}

void GameDirector::CLbo() {
  show(boTAI2, boCma, boCre);
  playClip("AbofadeInUp", AboTAI2, AboCma, AboCre);
  // Brings KOROpoi up to date with the records earned since it was last summed. The text and the
  // full-rate check below both read it.
  KIROpoint();
  platform.setText(xCLPsen, "やりこみ達成率：" + std::to_string(KOROpoi) + " % ");
  if (KOROpoi == kFullRate) show(CLcome);
  show(CLPsen);
}

void GameDirector::wboCma() { openOtherApps(EndScreen::kClear); }

void GameDirector::wboCre() { openReviewPage(); }

}  // namespace kolvane
