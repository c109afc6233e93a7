// The framed photograph: six taps on its corners bring it down.

#include "director/director.h"
#include "puzzles/six_presses.h"

namespace kolvane {
namespace {

constexpr int kCode = 142312;
constexpr int kWrongDigit = 9;

}  // namespace

void GameDirector::wbokabee() {
  approach();
  if (kabee != 0) {
    view(kabe);
  } else {
    view(xkabee, kado_);
  }
}

// The fallen frame blocks the pot, so the code fails until the pot's battery has been taken.
void GameDirector::kado1x() { tapCorner(kadoLU, e1audio, item12[Item::kBattery2] == 1 ? 1 : kWrongDigit); }
void GameDirector::kado2x() { tapCorner(kadoRU, e11audio, 2); }
void GameDirector::kado3x() { tapCorner(kadoRS, e12audio, 3); }

// The last corner clicks once it has moved.
void GameDirector::kado4x() {
  view(kadoLS);
  sound(e13audio);
  dokoCounter2(4);
}

void GameDirector::tapCorner(Picture picture, Sound effect, int digit) {
  sound(effect);
  view(picture);
  dokoCounter2(digit);
}

void GameDirector::dokoCounter2(int suzi) {
  if (!completesCode(kCode, suzi, doko2, num2)) {
    scheduleInView(OP(kadoUGOKI), 100);
    return;
  }
  hide(kado_);
  view(kabe);
  earn(Record::kFrameDropped);
  kabee = 1;
  sound(e2audio);
}

void GameDirector::kadoUGOKI() {
  if (kabee == 0) view(xkabee);
}

}  // namespace kolvane
