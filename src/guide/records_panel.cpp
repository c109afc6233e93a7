// The book's second entry: the achievement rate, the record list and the reset.

#include "director/director.h"

namespace kolvane {

// Below the full rate the upper row is the same and the lower one has three grades: 14 gets
// SSS2m2no1A, 15 to 49 SSS2m2no1B, and 50 or more SSS2m2no1C.
void GameDirector::remarkOnRate() {
  if (KOROpoi == kFullRate) {
    setLine(SSS2m1no1D, SSS2m2no2D);
  } else if (KOROpoi >= 50) {
    setLine(SSS1m2no1, SSS2m2no1C);
  } else {
    setLine(SSS1m2no1, KOROpoi >= 15 ? SSS2m2no1B : SSS2m2no1A);
  }
}

void GameDirector::bookGO2x20() {
  hide(mbookNO2);
  platform.play(lightBELLaudio);
  show(KIROwaku, KIRObo, KIROrese);
  playClip("www1", AKIROwaku, AKIRObo, AKIROrese);
  enable(xKIRObo, xKIROrese);
  // Reset as the panel opens, because bookGO2x22 reads it 200 later.
  recordsPanelCovered = false;
}

void GameDirector::bookGO2x21() { showWith("www1", KIROrese, AKIROrese); }

// A quick player may have opened the list or the question already.
void GameDirector::bookGO2x22() {
  showWith("www1", mbookNO4, AmbookNO4);
  // The close button stays disabled if something already covers the panel;
  // setRecordsPanelCovered(false) enables it later.
  setEnabled(!recordsPanelCovered, xmbookNO4);
}

void GameDirector::bookGO2x23() {
  KIROpoint();
  platform.setText(xPsen, std::to_string(KOROpoi) + "%");
  show(Psen2, Psen);
  playClip("Twww1", APsen2, APsen);
}

void GameDirector::hideRecordsPanel() { hide(KIROwaku, Psen, Psen2, KIROrese, KIRObo); }

void GameDirector::setRecordsPanelCovered(bool covered) {
  // The flag is kept as well as the buttons, since bookGO2x22 may still be due and would otherwise
  // enable the close button underneath.
  recordsPanelCovered = covered;
  setEnabled(!covered, xKIRObo, xKIROrese, xmbookNO4);
}

void GameDirector::KIROrise() {
  setRecordsPanelCovered(true);
  ask(Question::kResetRecords);
}

void GameDirector::wKIRObo() {
  setRecordsPanelCovered(true);
  playClip("pop", AKIRObo);
  sound(mm01audio);
  openRecordList();
}

}  // namespace kolvane
