// The letter box: four dials, and the light inside.

#include "director/director.h"

namespace kolvane {
namespace {

// Turns four letter dials and opens the box when wkaiI finds them equal to kCode. The values here
// also index the faces in setLetterDial, so both must keep the same order. Once hakoake00 is set,
// wkbohako goes straight to the open box, full or emptied.
enum Letter { kBlank, kA, kB, kC, kD };
constexpr std::array<int, 4> kCode{kC, kA, kD, kB};

}  // namespace

void GameDirector::defineLetterBox() {
  defineFamily("wbo_I", 1, bo_I.kLast, [this](int dial) {
    sound(boaudio);
    const int letter = num_I[dial];
    // D goes back to blank, as does a value out of range.
    setLetterDial(dial, letter >= kBlank && letter < kD ? letter + 1 : kBlank);
  });
  defineFamily("boJ_X", 1, boJ_.kLast, [this](int dial) { hide(boJ_[dial]); });
}

void GameDirector::setLetterDial(int dial, int letter) {
  const std::array faces{X0_[dial], A0_[dial], B0_[dial], C0_[dial], D0_[dial]};
  num_I[dial] = letter;
  // at() throws for a letter beyond kD.
  platform.setPicture(meta_[dial], faces.at(letter));
}

void GameDirector::hideLetterDials() { hide(bo_I, boJ_, meta_); }

void GameDirector::wbohako() {
  approach();
  view(hakoga, kbohako);
}

void GameDirector::wkbohako() {
  boSjo = CloseUp::kLetterDials;
  hide(kbohako);
  // The dials start blank at each visit, so a half-set code is not kept.
  for (int dial = 1; dial <= bo_I.kLast; ++dial) setLetterDial(dial, kBlank);
  if (hakoake00 == 1) {
    openLetterBox(item12[Item::kLight] != 0);
  } else {
    view(kai00, bo_I, meta_, kaiI);
  }
}

void GameDirector::wkaiI() {
  if (num_I.members != kCode) {
    sound(hako02NGaudio);
    return;
  }
  openLetterBox(false);
  hakoake00 = 1;
}

void GameDirector::openLetterBox(bool emptied) {
  sound(hakoOPaudio);
  hideLetterDials();
  hide(kaiI);
  if (emptied) {
    view(kai02);
  } else {
    view(kai01, raito);
  }
}

void GameDirector::wraito() {
  bokesi();
  HINT1 = HintStage::kLightTaken;
  pickUp(Item::kLight, kai02);
}

}  // namespace kolvane
