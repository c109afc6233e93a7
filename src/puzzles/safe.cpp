// The safe's front and its six parts.

#include "director/director.h"

namespace kolvane {

// Draws the safe and its parts from flags, and plays the timed chains that turn the clock and read
// the card. Tapping a part goes a level deeper and picks the picture by those flags; using the
// right item there sets another flag, from which later visits are drawn. The clock's chain is
// dropped with its view, while the card's holds the room until it ends.
void GameDirector::defineSafe() {
  clockTurning = defineChain({
      Step{"monitaonnezi0", ga001, tokei25, tokei1audio, {500}}.then([this] {
        holdRoom();
        // If the view steps are dropped after 500 ms, the releasing step at 1000 ms goes with them
        // and the room would stay locked. Until that step clears it, this hook releases the room
        // instead.
        ifViewStepsDropped = &GameDirector::releaseRoom;
      }),
      Step{"monitaonnezi1", ga001, tokei3, silent, {1000}}.then([this] {
        ifViewStepsDropped = nullptr;
        releaseRoom();
        sound(tokei2audio);
      }),
  });
  cardReading = defineChain({
      Step{"monitaon0V", ga001, kinkoPASS2, silent, {100}}.then([this] { boOFF(); }),
      {"monitaon1V", ga001, kinkoKAI1, silent, {1500}},
      {"monitaon2V", ga001, kinkoKAI2, caraudio, {2500}},
      Step{"monitaon3V", ga001, kinkoPASS2, silent, {4000}}.then([this] {
        cardjo = ga005tokei = 1;  // the reader turns the clock too
        releaseRoom();
      }),
  });
}

void GameDirector::showSafeFront() {
  view(cardjo == 1 ? kinkoZEN5 : byFlags(sekizouON, ga005tokei, kinkoZEN1, kinkoZEN2, kinkoZEN3, kinkoZEN4));
  show(bokinkoL, bokinkoR, kinkoTE, kinkoUL, kinkoUR, pass5);
  // Set here because the back button also arrives from kSafePart; with the old level left in
  // place, the next press would only show the front again.
  boSjo = CloseUp::kSafeFront;
}

void GameDirector::wkinkoZ() {
  goDeeper(CloseUp::kSafeFront);
  hideStatues();
  if (ga006KOkinko != 1) {
    showSafeFront();
  } else if (item12[Item::kFinalKey] != 0) {
    view(kinkoKO2);
  } else {
    view(kinkoKO1, Skeybo);
  }
}

void GameDirector::wbokinkoL() {
  goDeeper(CloseUp::kSafePart);
  if (sekizouON == 0) {
    view(kinkoL1);
  } else if (item12[Item::kCardKey] != 0) {
    view(kinkoL3);
  } else {
    view(kinkoL2, card);
  }
}

void GameDirector::wcard() {
  bokesi();
  earn(Record::kCardKey);
  HINT1 = HintStage::kCardTaken;
  pickUp(Item::kCardKey, kinkoL3);
}

void GameDirector::showRightCompartment() {
  view(ga005tokei != 0 ? kinkoR2 : kinkoR1, tokei5);
  boSjo = CloseUp::kSafePart;
}

void GameDirector::wbokinkoR() {
  goDeeper(CloseUp::kSafePart);
  showRightCompartment();
}

void GameDirector::wtokei() {
  goDeeper(CloseUp::kSafeClock);
  if (ga005tokei == 1) view(tokei3);
  if (ga005tokei == 0) view(tokei1, tokeinezi);
}

void GameDirector::wtokeinezi() {
  if (!holding(Item::kPlusDriver)) return;
  runInView(clockTurning);
  hide(tokeinezi);
  // Set at the tap and not by the chain, so that a player who leaves before the pictures change at
  // 500 and 1000 ms still finds the clock turned.
  ga005tokei = 1;
}

// Both upper parts set the close-up code even without the stepladder.
void GameDirector::wkinkoUL() {
  boSjo = CloseUp::kSafePart;
  if (!holding(Item::kLadder)) return;
  HINT4 = 1;
  goDeeper(CloseUp::kSafePart);
  view(kinkoUEL);
}

void GameDirector::wkinkoUR() {
  boSjo = CloseUp::kSafePart;
  if (!holding(Item::kLadder)) return;
  goDeeper(CloseUp::kSafePart);
  if (ga005huki != 0) {
    view(kinkoUER2);
  } else {
    view(kinkoUER1, kinkoURhuki);
  }
}

void GameDirector::wkinkoURhuki() {
  if (!holding(Item::kHandkerchief)) return;
  sound(hukiaudio);
  bokesi();
  view(kinkoUER2);
  ga005huki = 1;
}

void GameDirector::wpass5() {
  goDeeper(CloseUp::kSafePart);
  if (cardjo != 0) {
    view(kinkoPASS2);
  } else {
    view(kinkoPASS, passcard);
  }
}

void GameDirector::wpasscard() {
  if (cardjo != 0 || !holding(Item::kCardKey)) return;
  // Set before the chain runs, so that another tap stops at the check above and cannot start a
  // second reading.
  cardjo = 1;
  sound(Csaudio);
  holdRoom();
  run(cardReading);
}

void GameDirector::wkinkoTE() {
  goDeeper(CloseUp::kSafePart);
  view(sekizouON != 0 ? kinkoTOTE2 : kinkoTOTE1, kinkoTEOP);
}

void GameDirector::wSkeybo() {
  hide(Skeybo);
  earn(Record::kFinalKey);
  HINT1 = HintStage::kFinalKeyTaken;
  pickUp(Item::kFinalKey, kinkoKO2);
}

}  // namespace kolvane
