// The book's three entries, and the question that the first of them asks.

#include "director/director.h"

namespace kolvane {

// The other entries take no touch once they begin to leave, so only one is ever open.
void GameDirector::chooseEntry(Button button, Player player, Name clip) {
  dropLine();
  cancelEntries();
  disable(button);
  playClip(clip, player);
  sound(mm01audio);
  for (const Player other : {AmbookNO4, AmbookNO1, AmbookNO2, AmbookNO3}) {
    if (other != player) playClip("www2", other);
  }
  blankRows();
}

// Advice. The rate is read as it was last counted.
void GameDirector::wmbookNO1() {
  chooseEntry(xmbookNO1, AmbookNO1, "popB");
  mbookNOnani = Asker::kAdvice;
  setLine(SSS1m1no1, KOROpoi == kFullRate ? SSS2m1no1XX : SSS2m1no1);
  scheduleLine(OP(bookSSSx1), 300);
  schedule(OP(bookGO1x1), 900);
  schedule(OP(bookGO1x2), 2300);
}

// Records.
void GameDirector::wmbookNO2() {
  chooseEntry(xmbookNO2, AmbookNO2, "popB");
  mbookNO3xx = OpenEntry::kRecords;
  mbookNOnani = Asker::kRecords;
  HintoOWARI = 1;
  KIROpoint();
  remarkOnRate();
  scheduleLine(OP(bookSSSx1), 300);
  schedule(OP(bookGO2x1), 900);
  schedule(OP(bookGO2x20), 2300);
  schedule(OP(bookGO2x21), 2400);
  schedule(OP(bookGO2x22), 2500);
  schedule(OP(bookGO2x23), 2900);
}

// A change of mood.
void GameDirector::wmbookNO3() {
  chooseEntry(xmbookNO3, AmbookNO3, "popB2");
  mbookNO3xx = OpenEntry::kMood;
  HintoOWARI = 1;
  setLine(SSS1m3no1, SSS2m3no1);
  scheduleLine(OP(bookSSSx1NO3), 300);
  schedule(OP(bookGO3x1), 900);
  schedule(OP(KIBUNgogo), 1800);
  schedule(OP(bookNO3yes), 1900);
  earn(Record::kAfro);
  SAVE();
}

void GameDirector::bookGO1x1() { showHeading(mbookNO1, AmbookNO1, mbookm_[1]); }
void GameDirector::bookGO2x1() { showHeading(mbookNO2, AmbookNO2, mbookm_[2]); }
void GameDirector::bookGO3x1() { showHeading(mbookNO3, AmbookNO3, mbookm_[3]); }

void GameDirector::showHeading(Object entry, Player player, Picture heading) {
  for (const Object other : {mbookNO4, mbookNO1, mbookNO2, mbookNO3}) {
    if (other != entry) hide(other);
  }
  playClip("www2", player);
  platform.setPicture(mbookm, heading);
  showWith("bookM", mbookm, Ambookm);
}

// Only the advice entry asks; nothing schedules the other two.
void GameDirector::bookGO1x2() { showQuestion(mbookNO1); }
void GameDirector::bookGO2x2() { showQuestion(mbookNO2); }
void GameDirector::bookGO3x2() { showQuestion(mbookNO3); }

void GameDirector::showQuestion(Object entry) {
  hide(entry);
  show(mbookQ, mbookQyes, mbookQno);
  enable(xmbookQno, xmbookQyes);
  playClip("www1", AmbookQ, AmbookQno, AmbookQyes);
  platform.play(lightBELLaudio);
  TNnoUS();
}

void GameDirector::wnetwakubo() {
  hide(netwaku);
  enable(xmbookQno, xmbookQyes);
}

// No. The yes answer is in hints.cpp.
void GameDirector::mbookmQno() {
  dropLine();
  TAPw = 0;
  playClip("boL5pop", AmbookQno);
  sound(mm01Naudio);
  hide(mbookQyes);
  disable(xmbookQno);
  schedule(OP(bookNO1), 800);
  schedule(OP(bookNO2), 1800);
  if (GnoST == Talk::kGameOver) {
    returnToGameOver();
  } else {
    enable(xmbookNO4);
    returnToBookMenu();
  }
}

// The question leaves and is hidden: after no, together with the heading,
void GameDirector::bookNO1() {
  STOPonMa();
  playClip("www2", Ambookm, AmbookQ, AmbookQno, AmbookQyes);
}

void GameDirector::bookNO2() {
  hide(mbookm);
  xxbookNO2();
}

// and after yes, with a bow.
void GameDirector::bookNO1yes() {
  perform("MGac1KB");
  playClip("www2", AmbookQ, AmbookQno, AmbookQyes);
}

void GameDirector::xxbookNO2() {
  hide(mbookQ, mbookQyes, mbookQno);
  enable(xmbookQyes, xmbookQno);
}

}  // namespace kolvane
