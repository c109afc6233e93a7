// The desk's drawer: six presses on two knobs, and the screwdriver inside.

#include "director/director.h"
#include "puzzles/six_presses.h"

namespace kolvane {
namespace {

// Unlocks the drawer after the right six presses. Each press disables its knob and reports its
// number to dokoCounter, which leaves the matching to completesCode, with doko and num as its
// state. An incomplete code schedules whikimou to free both knobs after 300 ms. A complete one
// sets hikijo, which whikiake needs to open the drawer.
constexpr int kRightKnob = 1;
constexpr int kLeftKnob = 2;
// Right, left, right, right, left, right.
constexpr int kCode = 121121;

}  // namespace

void GameDirector::wkbohikidasi() {
  goDeeper(CloseUp::kDeskPart);
  if (hikijo == 1) view(hikikai);
  if (hikijo == 0) {
    whikimou();  // also frees a knob that was still down when the player left
    show(kbohikiR, kbohikiL);
  }
  show(kbohikiake);
}

void GameDirector::wkbohikiR() {
  view(hikiboR);
  disable(xkbohikiR);
  sound(kaaudio);
  dokoCounter(kRightKnob);
}

void GameDirector::wkbohikiL() {
  view(hikiboL);
  disable(xkbohikiL);
  sound(kaaudio1);
  dokoCounter(kLeftKnob);
}

void GameDirector::dokoCounter(int suzi) {
  if (!completesCode(kCode, suzi, doko, num)) {
    releaseKnobsSoon();
    return;
  }
  // A whikimou left from a press less than 300 ms ago would draw the locked drawer over hikikai2.
  dropViewSteps();
  hide(kbohikiL, kbohikiR);
  view(hikikai2);
  sound(akeaudio);
  hikijo = 1;
}

void GameDirector::releaseKnobsSoon() {
  if (hikijo == 0) scheduleInView(OP(whikimou), 300);
}

void GameDirector::kbohikiR2() { releaseKnobsSoon(); }

void GameDirector::kbohikiL2() { releaseKnobsSoon(); }

void GameDirector::whikimou() {
  view(hikidasi);
  enable(xkbohikiR, xkbohikiL);
}

void GameDirector::whikiake() {
  if (hikijo == 0) sound(LC1audio);
  if (hikijo != 1) return;
  bokesi();
  sound(hikiaudio);
  if (item12[Item::kPlusDriver] == 1) {
    view(hikiakeB);
  } else {
    view(hikiakeA, dora);
  }
}

void GameDirector::wdora() {
  bokesi();
  earn(Record::kDriver);
  HINT1 = HintStage::kDriverTaken;
  pickUp(Item::kPlusDriver, hikiakeB);
}

}  // namespace kolvane
