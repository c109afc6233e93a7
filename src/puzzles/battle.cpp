// The rules of the battle: first the light, then the punch. The frames are in battle_frames.cpp.

#include "director/director.h"

namespace kolvane {

void GameDirector::wBAok() {
  playClip("ABAmaezoomOut", ABAmae);
  hide(BAmae, BAok);
  show(DRBAbo);
  setBackdropShown(false);
  sound(Tnoaudio);
  boxENon();
  run(waiting);
}

// The first attack.
void GameDirector::wDRBAbo() {
  STOPonA0();
  hide(DRBAbo);
  if (holding(Item::kFullLight)) {
    run(dazzled);
  } else if (holding(Item::kRocketPunch)) {
    earn(Record::kFlyingDragon);
    run(dodging);
    SAVE();
  } else {
    showAttackNotice(Heard::kAfter);
    run(provoked);
    run(provokedHits);
  }
}

// The second attack. It can be made up to the very moment of the game over.
void GameDirector::wDRBAbo2() {
  STOPonB0();
  hide(DRBAbo2);
  if (holding(Item::kRocketPunch)) {
    run(knockOut);
  } else {
    showAttackNotice(Heard::kBefore);
    run(counterAttack);
  }
}

void GameDirector::STOPonA0() { stop(waiting); }
void GameDirector::STOPonB0() { stop(dazzled); }
void GameDirector::STOPonB1() { stop(dodging); }
void GameDirector::STOPonB2() { stop(provoked); }

// The first attack is heard once its notice shows, the second as it comes.
void GameDirector::showAttackNotice(Heard heard) {
  if (heard == Heard::kBefore) sound(DRkouaudio);
  showWith("ADBkougekizoomIn", DBkougeki, ADBkougeki);
  if (heard == Heard::kAfter) sound(DRkouaudio);
  schedule(OP(TBK001timekou), 1500);
}

void GameDirector::TBK001timekou() { hide(DBkougeki); }

void GameDirector::BAmonitaonAG2p() { platform.play(G2audio); }

void GameDirector::BAmonitaonAG2s() { platform.stop(G2audio); }

// Defeat, at most once in a battle.
void GameDirector::BAmonitaonxZ03() {
  if (GG1 != 0) return;
  platform.stop(G2audio);
  CLorGO = 1;
  GGG();
}

// Defeat, unless the dragon has ever been dazzled. No chain schedules it.
void GameDirector::BAmonitaonxZ03zz() {
  if (GG1 != 0) return;
  platform.stop(G2audio);
  CLorGO = 0;
  if (goshine == 0) GGG();
}

// Victory.
void GameDirector::BAmonitaonXu12L() {
  ga006KO = ga006KOkinko = 1;
  releaseRoom();
  show(ga001);
  hide(ga005L);
  tikajo();
  show(kinkoZ, sekiL, sekiR);
  boSjo = CloseUp::kBasement;
}

}  // namespace kolvane
