// The red box on the desk: five digits, and the rocket punch inside.

#include "director/director.h"

namespace kolvane {
namespace {

// Steps the digits of the box and opens it as soon as they match, with no button to confirm. Each
// press goes through whakopass, which updates passnum, redraws and compares with kCode. On a match
// it sets passkai and runs dialBoxOpening, which ends by offering the punch. Later visits find
// passkai set and skip the dials.
constexpr std::array kCode{0, 1, 2, 0, 5, 8};  // there is no dial 0

}  // namespace

void GameDirector::defineDialBox() {
  defineFamily("wbo_", 1, bo_.kLast, [this](int dial) { whakopass(dial); });
  dialBoxOpening = defineChain({
      Step{"wpasskai1", ga001, passga2, silent, {1000}}.first([this] { bokesi(); }),
      Step{"wpasskai2", ga001, hako1, silent, {2500}}.then([this] {
        boOFF();
        hide(la_);
      }),
      Step{"wpasskai3", ga001, hako2, silent, {3500}}.then([this] {
        releaseRoom();
        show(Rgun);
        boSjo = CloseUp::kDeskPart;
        sound(hako01OPaudio);
        // The digits are no longer needed, since passkai now records that the box is solved.
        std::fill(passnum.begin(), passnum.end(), 0);
      }),
  });
}

void GameDirector::wkhako() {
  goDeeper(CloseUp::kDeskPart);
  view(hako1, pass);
}

void GameDirector::wpass() {
  bokesi();
  if (passkai == 1) {
    sound(hako01OPaudio);
    view(item12[Item::kRocketPunch] != 0 ? hako3 : hako2, Rgun);
  } else {
    showDigits();
    view(passga, bo_, la_);
    boSjo = CloseUp::kDigitDials;
  }
}

void GameDirector::showDigits() {
  for (int dial = 1; dial <= bo_.kLast; ++dial) platform.setText(xla_[dial], std::to_string(passnum[dial]));
}

void GameDirector::whakopass(int suzi) {
  sound(caudio);
  passnum[suzi] = passnum[suzi] >= 9 ? 0 : passnum[suzi] + 1;
  showDigits();
  // Entry 0 of passnum has to stay 0. Dials 1 to 5 at 1, 2, 0, 5, 8 pass.
  if (!std::equal(kCode.begin(), kCode.end(), passnum.begin())) return;
  passkai = 1;
  holdRoom();
  run(dialBoxOpening);
}

// Takes the punch; from then on, unfolds and folds its leaflet.
void GameDirector::wRgun() {
  if (item12[Item::kRocketPunch] == 0) {
    earn(Record::kRocketPunch);
    pickUp(Item::kRocketPunch, hako3);
    return;
  }
  sound(hako01OPaudio);
  hakoRPxx = hakoRPxx == 0 ? 1 : 0;
  view(hakoRPxx == 1 ? hako4 : hako3);
}

}  // namespace kolvane
