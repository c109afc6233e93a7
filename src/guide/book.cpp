// The guide book: opening it, its menu, and every way of closing.

#include "director/director.h"

namespace kolvane {

// A bookHHH of 0 means the introduction has not got past its first line: its first line is
// scheduled and xTAP takes taps at once. Any other value brings the menu instead, with its entries
// and its line from 2800 on.
void GameDirector::wbookON() {
  bokesi();
  show(touchGuard);  // until the first step locks the room
  sound(lightByesaudio);
  platform.setPicture(MGMG, MG01A);
  platform.setPicture(TNTN, TN02);
  blankRows();
  // The close entry disables its own button on the way out, so all four are enabled afresh here,
  // well before their pictures show.
  enable(xmbookNO1, xmbookNO2, xmbookNO3, xmbookNO4);
  schedule(OP(bookGO1), 10);
  schedule(OP(bookGO2), 500);
  schedule(OP(bookGO4), 2300);
  if (bookHHH != 0) {
    scheduleEntries(2800);
    setLine(SSS1Ex, SSS2Ex);
    scheduleLine(OP(bookHATU2), 2800);
  } else {
    enable(xTAP);
    scheduleLine(OP(bookHATU), 2600);
  }
  earn(Record::kBookOpened);
  SAVE();
}

void GameDirector::bookGO1() {
  view(bookON1);
  platform.setPicture(KIDOUyou, bookON3);
  showWith("AKIDOUyoufadeOut", KIDOUyou, AKIDOUyou);
  boOFF();
  boxEN();
  hide(touchGuard);
}

void GameDirector::bookGO2() {
  sound(one09audio);
  bookGO25();
  playClip("AKIDOUyouflash", AKIDOUyou);
}

void GameDirector::bookGO25() {
  platform.setPicture(KIDOUyou, bookON2);
  show(KIDOUyou);
}

// Nothing schedules it.
void GameDirector::bookGO3() { view(bookON3, bookOFF); }

void GameDirector::bookGO4() {
  platform.play(SA1audio);
  showWith("www1", SSS, ASSS);
  showFigures();
}

void GameDirector::showFigures() {
  show(SSSmoni, TAP, labelA, labelB, MGMG, TNTN, TNhane, wing, nameG);
  playClip("www1", ASSSmoni, ATAP, AMGMG, ATNTN, ATNhane, Awing, AnameG);
}

// The menu: four entries, one after the other.

void GameDirector::scheduleEntries(Millis delay) {
  // With a delay of 2800 the entries come at 2800, 2900, 3000 and 3100. A step added here must be
  // added to cancelEntries too, or it would still come after an entry was chosen or the book was
  // left.
  schedule(OP(bookGO5a), delay);
  schedule(OP(bookGO5b), delay + 100);
  schedule(OP(bookGO5c), delay + 200);
  schedule(OP(bookGO5d), delay + 300);
}

void GameDirector::cancelEntries() { cancel(OP(bookGO5a), OP(bookGO5b), OP(bookGO5c), OP(bookGO5d)); }

// After the records entry, bookGO5xEX has only played clips on the panel. Its objects are hidden
// here, before the first entry comes in.
void GameDirector::bookGO5a() {
  hideRecordsPanel();
  platform.play(lightBELLaudio);
  TNnoUS();
  showWith("www1", mbookNO1, AmbookNO1);
}

void GameDirector::bookGO5b() { showWith("www1", mbookNO2, AmbookNO2); }
void GameDirector::bookGO5c() { showWith("www1", mbookNO3, AmbookNO3); }
void GameDirector::bookGO5d() { bookNO3yes(); }

// Shows the close entry.
void GameDirector::bookNO3yes() {
  showWith("www1", mbookNO4, AmbookNO4);
  enable(xmbookNO4);
}

// chooseEntry left the chosen button disabled, so the three are enabled again. bookGO5d brings the
// close entry back last, at 2300.
void GameDirector::returnToBookMenu() {
  enable(xmbookNO1, xmbookNO2, xmbookNO3);
  scheduleEntries(2000);
  setLine(SSS2Ex, SSSnasi);
  scheduleLine(OP(bookHATU2), 2000);
}

// Ghinto and GnoST are reset only after 1000, so until then the director still counts as being in
// the game-over talk.
void GameDirector::returnToGameOver() {
  wipeTo(OP(GGGxx));
  schedule(OP(GnoSTT), 1000);
}

void GameDirector::GnoSTT() {
  Ghinto = 0;
  GnoST = Talk::kIntroduction;
}

// The close entry closes whatever is innermost.
void GameDirector::wmbookNO4() {
  sound(mm01Naudio);
  playClip("popB4", AmbookNO4);
  // On the end screens this same button closes the other apps, and no state of the book is
  // touched.
  if (MkaraIKINUKI == EndScreen::kGameOver || MkaraIKINUKI == EndScreen::kClear) {
    closeOtherApps();
    return;
  }
  disable(xmbookNO4);
  // HintoOWARI is 1 once records, mood or a yes to advice has opened something. That closes back
  // to the menu, and the reset below makes the next press leave the book. With Ghinto at 1, after
  // the game is over, there is no menu to go back to and the book closes at once.
  if (HintoOWARI == 1 && Ghinto == 0) {
    closeEntry();
  } else {
    leaveBook();
  }
  HintoOWARI = SHcount = TAPw = 0;
}

void GameDirector::closeOtherApps() {
  setBackdropShown(false);
  setEndButtonsEnabled(MkaraIKINUKI, true);
  hide(mbookNO4);
  KIBUNkesi();
  MkaraIKINUKI = EndScreen::kNone;
}

void GameDirector::closeEntry() {
  if (mbookNO3xx == OpenEntry::kAdvice) {
    playClip("www2", AhintoG);
    hide(mbookm);
  }
  if (mbookNO3xx == OpenEntry::kRecords) disable(xKIRObo, xKIROrese);  // they linger for half a second
  if (mbookNO3xx == OpenEntry::kMood) schedule(OP(NO3HHH), 1200);
  // wmbookNO1 does not set this itself. Without the reset, advice opened after the records would
  // close as if it were the records.
  mbookNO3xx = OpenEntry::kAdvice;
  schedule(OP(bookGO5xEX), 500);
  returnToBookMenu();
}

void GameDirector::bookGO5xEX() {
  show(book);
  hide(hintoG);
  playClip("www2", AmbookNO4, Ambookm, AKIROwaku, AKIROrese, AKIRObo);
  playClip("Twww2", APsen, APsen2);
  KIBUNkesi();
}

// The afro comes off.
void GameDirector::NO3HHH() {
  platform.setPicture(MGMG, MG01A);
  popGoddess();
}

// Cancels every step that would still show something of the book.
void GameDirector::silenceBook() {
  dropLine();
  STOPonMa();
  cancelEntries();
  cancel(OP(TNnoS), OP(TNnoU), OP(bookGO2x21), OP(bookGO2x22), OP(bookGO2x23));
}

void GameDirector::leaveBook() {
  // This comes first because steps already scheduled, such as the four entries, would otherwise
  // show objects again after bookGO5x has hidden them.
  silenceBook();
  boON();
  boxENon();
  labelKESI();
  playClip("www2", AmbookNO1, AmbookNO2, AmbookNO3, Ambookm, AnameG, ASSSmoni, ATAP, AhintoG);
  hide(KIDOUyou);
  view(isu);
  platform.setPicture(MGMG, MG02A);
  platform.setPicture(TNTN, TN01);
  // The screen goes in two stages: most objects are hidden at 500, while SSS and mbookNO4 only
  // start their clips then and are hidden at 900.
  schedule(OP(bookGO5x), 500);
  schedule(OP(bookGO5x2), 900);
  if (Ghinto == 1) returnToGameOver();
}

// SSS and mbookNO4 are left out on purpose, as bookGO5x still plays their clips. Each caller's
// path hides them separately.
void GameDirector::hideBookScreen() {
  hide(mbookNO1, mbookNO2, mbookNO3, mbookm, hintoG, TAP, SSSmoni, MGMG, TNTN, TNhane, wing, nameG);
}

void GameDirector::bookGO5x() {
  show(book, isuB);
  hideBookScreen();
  playClip("www2", AMGMG, ATNTN, ATNhane, Awing, AmbookNO4, ASSS);
}

void GameDirector::bookGO5x2() { hide(SSS, mbookNO4); }

// Takes the whole screen down at once, under the wipe after the records were reset.
void GameDirector::bookGO5xKESI() {
  silenceBook();
  hideBookScreen();
  hideRecordsPanel();
  hide(SSS, mbookNO4, KIDOUyou);
  view(isu);
  // This path passes neither wmbookNO4 nor closeEntry, so what those two reset is reset here.
  SHcount = TAPw = HintoOWARI = mbookNO3xx = 0;
  labelKESI();
  platform.setPicture(MGMG, MG01A);
}

}  // namespace kolvane
