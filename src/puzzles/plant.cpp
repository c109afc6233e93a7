// The plant: a battery in its pot, and later the fallen frame at its foot.

#include "director/director.h"

namespace kolvane {

// Draws the plant's close-ups and toggles the parts that open and shut, each tap flipping a state
// field and redrawing to match. resetWallPuzzles() shuts the pot and zeroes both toggles when the
// player turns to this wall or goes back on it.
void GameDirector::wboueki() {
  approach();
  if (kabee == 1) view(eotiA, uekiX, sitaEA);
  if (kabee == 0) view(ueki, kboueki);
}

void GameDirector::wkboueki() {
  switch (uekitoru) {
    case Pot::kShutFull:
      view(uekiC, denti2);
      sound(ka1audio);
      uekitoru = Pot::kOpenFull;
      break;
    case Pot::kShutEmpty:
      view(uekiB);
      sound(ka1audio);
      uekitoru = Pot::kOpenEmpty;
      break;
    case Pot::kOpenFull:
      view(ueki);
      hide(denti2);
      sound(ka2audio);
      uekitoru = Pot::kShutFull;
      break;
    case Pot::kOpenEmpty:
      view(ueki);
      sound(ka2audio);
      uekitoru = Pot::kShutEmpty;
      break;
    default: break;
  }
}

void GameDirector::kbodenti2() {
  bokesi();
  uekitoru = Pot::kOpenEmpty;
  // bokesi() has just hidden kboueki; showing it again lets the player shut the emptied pot.
  show(kboueki);
  pickUpBattery(Item::kBattery2, uekiB);
}

void GameDirector::wuekiX() {
  if (uekido != 0 && uekido != 1) return;
  uekido = 1 - uekido;
  view(uekido == 1 ? eotiB : eotiA);
  sound(uekido == 1 ? ka1audio : ka2audio);
}

void GameDirector::wsitaEA() {
  HINT3 = 1;
  sound(e1audio);
  if (sitaE != 0 && sitaE != 1) return;
  sitaE = 1 - sitaE;
  view(sitaE == 1 ? eotiC : eotiA);
  // uekiX is offered only with sitaE back at 0, so uekido cannot be flipped while eotiC is up.
  setShown(sitaE == 0, uekiX);
}

}  // namespace kolvane
