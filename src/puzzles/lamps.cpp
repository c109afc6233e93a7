// The two lamps, whose plates the handkerchief wipes.

#include "director/director.h"

namespace kolvane {

// Shows a lamp and lets the handkerchief wipe its plate. The picture follows Lraitojo or Rraitojo,
// 0 before wiping and 1 after. LRdo keeps the lamp last shown, which tells wkboLRratio the plate
// to wipe.
void GameDirector::showLamp(int lamp) {
  const bool left = lamp == Lamp::kLeft;
  const int wiped = left ? Lraitojo : Rraitojo;
  // Any other state leaves the picture alone, though LRdo is still set.
  if (wiped == 0 || wiped == 1) idoRLkesi();
  if (wiped == 0) view(left ? Lraito : Rraito, kboLRraito);
  if (wiped == 1) view(left ? xLraito : xRraito);
  LRdo = lamp;
}

void GameDirector::wboLraito() {
  sound(idoaudio);
  showLamp(Lamp::kLeft);
}

void GameDirector::wboRraito() {
  sound(idoaudio);
  showLamp(Lamp::kRight);
}

void GameDirector::wboLraito2() {
  kadoLraito = 1;
  wboLraito();
}

void GameDirector::wboRraito2() {
  kadoRraito = 1;
  wboRraito();
}

void GameDirector::wkboLRratio() {
  if (!holding(Item::kHandkerchief)) return;
  sound(hukiaudio);
  if (LRdo == Lamp::kLeft) {
    view(xLraito);
    Lraitojo = 1;
  } else {
    view(xRraito);
    Rraitojo = 1;
    if (Lraitojo == 1) HINT[5] = 1;
  }
}

}  // namespace kolvane
