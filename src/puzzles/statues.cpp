// The four statues, whose facings open the safe's left compartment.

#include "director/director.h"

namespace kolvane {
namespace {

// Turns the four statues and opens the safe's left compartment once their facings match. wsekiL()
// and wsekiR() each show a pair in the panels viewL and viewR; a tap on a statue goes through
// turnStatue(), which advances its facing, redraws its panel and lets sekizouKAI() compare all
// four. On a match sekizouON freezes the statues, and the room is held until the opening chain has
// put the panels back.
enum Facing { kPlayer = 1, kLeft, kAway, kRight };

}  // namespace

void GameDirector::defineStatues() {
  compartmentOpening = defineChain({
      Step{"sekimonitaon0", ga001, kinkoL1, silent, {300}}.first([this] { hide(viewL, viewR); }),
      {"sekimonitaon1", ga001, kinkoL2, cardOPOPaudio, {1500}},
      callStep(OP(sekimonitaon2), {2200}),
  });
}

void GameDirector::sekimonitaon2() {
  show(viewL, viewR);
  releaseRoom();
}

void GameDirector::hideStatues() { hide(SEKIa, SEKIb, SEKIc, SEKId); }

void GameDirector::showFacing(Object holder, const Facings& pictures, int facing) {
  if (Facings::has(facing)) platform.setPicture(holder, pictures[facing]);
}

void GameDirector::wsekiL() {
  goDeeper(CloseUp::kSafeFront);
  hideStatues();
  show(sekiLWXXX, sekiLBXXX, viewL, viewR);
  showFacing(viewL, LW_, sekiLW);
  showFacing(viewR, LB_, sekiLB);
}

void GameDirector::wsekiR() {
  goDeeper(CloseUp::kSafeFront);
  hideStatues();
  show(sekiRWXXX, sekiRBXXX, viewL, viewR);
  showFacing(viewL, RB_, sekiRB);
  showFacing(viewR, RW_, sekiRW);
}

void GameDirector::wsekiLW() { turnStatue(sekiLW, viewL, LW_); }
void GameDirector::wsekiLB() { turnStatue(sekiLB, viewR, LB_); }
void GameDirector::wsekiRB() { turnStatue(sekiRB, viewL, RB_); }
void GameDirector::wsekiRW() { turnStatue(sekiRW, viewR, RW_); }

void GameDirector::turnStatue(int& facing, Object panel, const Facings& pictures) {
  if (sekizouON != 0) return;
  // One tap is one step through 1, 2, 3, 4 and back to 1: kAway (3) becomes kRight (4), and kRight
  // becomes kPlayer (1). A value outside the range stays as it is.
  if (Facings::has(facing)) facing = facing == kRight ? kPlayer : facing + 1;
  showFacing(panel, pictures, facing);
  sekizouKAI();
}

void GameDirector::sekizouKAI() {
  sound(sekiMaudio);
  if (sekiLW != kRight || sekiLB != kLeft || sekiRB != kAway || sekiRW != kRight) return;
  // From here on turnStatue() returns at once, so the solved facings cannot be changed or the
  // opening run twice.
  sekizouON = 1;
  sound(sekikaiaudio);
  holdRoom();
  run(compartmentOpening);
}

}  // namespace kolvane
