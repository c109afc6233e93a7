// The basement room, and the switch that the light finds in its dark.

#include "director/director.h"

namespace kolvane {

void GameDirector::defineBasement() {
  // Only sets the chain up; wraitoON() runs it. Its last step puts kbotan in the place of raitoON,
  // which opens the way to wkbotan().
  findingSwitch = defineChain({
      Step{"ST000r1", ga001, Grai, silent, {100}}.first([this] { sound(lightaudio); }),
      Step{"ST000r2", ga001, GraitoON, silent, {200}}.then([this] {
        hide(raitoON);
        show(kbotan);
      }),
  });
}

void GameDirector::whazimebo() {
  sound(idoaudio);
  showBasement();
}

void GameDirector::showBasement() {
  // Zero until wkboPUSE() sets it: then the room is drawn lit, otherwise ga5 is shown with raitoON
  // to use the light on.
  if (ga005raitoON != 0) {
    tikajo();
    hide(raitoON);
    show(kinkoZ, sekiR, sekiL);
  } else {
    view(ga5, raitoON);
  }
  hide(hazimebo);
  boSjo = CloseUp::kBasement;
}

// Draws the lit room.
void GameDirector::tikajo() {
  // This picture stands alone: the return skips the four SEKI parts.
  if (ga006KO == 1) {
    view(DRBAXu12);
    return;
  }
  // A cardjo of 1 wins over both flags, which otherwise choose among ZEN1 to ZEN4.
  view(cardjo == 1 ? ZEN5 : byFlags(ga005tokei, sekizouON, ZEN1, ZEN2, ZEN3, ZEN4), SEKIa, SEKIb, SEKIc,
       SEKId);
  showFacing(SEKIa, SEKI_a, sekiLW);
  showFacing(SEKIb, SEKI_b, sekiLB);
  showFacing(SEKIc, SEKI_c, sekiRB);
  showFacing(SEKId, SEKI_d, sekiRW);
}

void GameDirector::wraitoON() {
  if (holding(Item::kFullLight)) {
    runInView(findingSwitch);
  } else {
    sound(idoaudio);
  }
}

void GameDirector::wkbotan() {
  sound(idoaudio);
  dropViewSteps();
  hide(boS2, kbotan);
  view(GbotanOFF, kboPUSE);
  boSjo = CloseUp::kSafeFront;
  HINT1 = HintStage::kSwitchFound;
}

void GameDirector::wkboPUSE() {
  hide(kboPUSE);
  view(GbotanON);
  sound(tikaboaudio);
  // Redraws nothing here; the next showBasement() reads it and takes the lit branch.
  ga005raitoON = 1;
}

}  // namespace kolvane
