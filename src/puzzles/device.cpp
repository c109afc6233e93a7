// The black device: power it, boot it, and give it the password that raises the black wall.

#include "director/director.h"

namespace kolvane {
namespace {

// Takes the device from its cover to the open wall. Unscrewing sets dengen004, after which wdengen
// runs booting, and its last step calls showWheels. The wheels hold letters as 0 to 25 in bo_c,
// and enter compares them with kPassword. A mismatch shows a refusal for 1700 ms, and a match runs
// wallRising, which ends at the wall view with the way open.
constexpr int kLetters = 26;
constexpr std::array kPassword{'D' - 'A', 'R' - 'A', 'A' - 'A', 'G' - 'A', 'O' - 'A', 'N' - 'A'};

// The second remainder is for negative values, which % leaves negative in C++: -1 % 26 is -1, and
// (-1 + 26) % 26 is 25, so a wheel turned back from A lands on Z.
int letterIndex(int wheelValue) { return (wheelValue % kLetters + kLetters) % kLetters; }

}  // namespace

void GameDirector::defineDevice() {
  defineFamily("wbo_y", 1, bo_c.kLast, [this](int wheel) { turnWheel(wheel, 1); });
  defineFamily("wsbo_", 1, bo_c.kLast, [this](int wheel) { turnWheel(wheel, -1); });

  // clang-format off
  unscrewing = defineChain({
    Step{"nezi01", ga001, nezi2y, kati1audio, {200}}.first([this] { boOFF(); }),
    Step{"nezi02", ga001, nezi3y, kati2audio, {800}}.then([this] { sound(denON2audio); }),
    Step{"nezi03", ga001, ga004on, silent,    {1500}}.first([this] {
      bokesi();
      releaseRoom();
      enable(xboS2);
      show(boS, dengen);
    }),
  });
  booting = defineChain({
    {"monitaon0",  ga001, monita000,  silent, {150}},
    {"monitaon05", ga001, monita0005, silent, {180}},
    {"monitaon1",  ga001, monita001,  silent, {200}},
    {"monitaon2",  ga001, monita002,  silent, {350}},
    {"monitaon3",  ga001, monita003,  silent, {380}},
    {"monitaon4",  ga001, monita004,  silent, {410}},
    {"monitaon45", ga001, monita0045, silent, {440}},
    {"monitaon5",  ga001, monita005,  silent, {470}},
    {"monitaon6",  ga001, monita006,  silent, {500}},
    {"monitaon65", ga001, ga004x,     silent, {530}},
    {"monitaon7",  ga001, monita007,  silent, {560}},
    Step{"monitaon8", ga001, ga004x,  silent, {700}}.then([this] { showWheels(); }),
  });
  // The first step replays a frame of booting by its name. The wheels stay up until monitaonCL
  // clears them at 100 ms.
  switchingOff = defineChain({
    callStep("monitaon7", {50}),
    Step{"monitaonCL", ga001, ga004on, silent, {100}}.then([this] { clearWheels(); }),
  });
  // clang-format on
}

void GameDirector::defineWallRising() {
  // clang-format off
  wallRising = defineChain({
    Step{"monitaonOK", ga001, monita000, silent, {100}}.then([this] { clearWheels(); }),
    Step{"timerUpdate", ga001, ake0, silent, {3000}}.first([this] {
      bokesi();
      hide(passOK2, passOK1);
    }),
    {"timerUpdate1", ga001, ake1, GATE01audio, {4000}},
    {"timerUpdate2", ga001, ake2, GATE01audio, {5000}},
    {"timerUpdate3", ga001, ake3, GATE01audio, {6000}},
    {"timerUpdate4", ga001, ake4, GATE01audio, {7000}},
    Step{"timerUpdate5", ga001, ga4exy, silent, {8000}}.then([this] {
      HINT1 = HintStage::kBasementOpen;
      ga004tobirakai = ga004tobirakai00 = 1;
    }),
    callStep(OP(timerUpdate6), {8200}),
    callStep(OP(BANAzenYY), {9000}),
  });
  // clang-format on
}

void GameDirector::timerUpdate6() {
  boSjo = CloseUp::kFirstLevel;
  bokesi();
  idoSkesi();
  releaseRoom();
  view(wallPicture(Wall::kDevice));
}

void GameDirector::wkbotobiramae() {
  goDeeper(CloseUp::kDeviceOrStairs);
  view(dengen004 == 1 ? ga004on : ga004, dengen);
  ga004daiza = 1;
}

void GameDirector::wdengen() {
  if (dengen004 != 0) {
    sound(denONaudio);
    runInView(booting);
    return;
  }
  bokesi();
  view(nezi1y, neziy, boS2);
  hide(boS);
}

void GameDirector::wneziy() {
  if (!holding(Item::kPlusDriver)) {
    sound(NOaudio);
    return;
  }
  // Held until nezi03 releases it at 1500 ms, when the new controls are in place.
  holdRoom();
  disable(xboS2);  // it is on no wall's list
  hide(neziy);
  dengen004 = 1;
  run(unscrewing);
}

void GameDirector::wboS2() {
  bokesi();
  view(dengen004 != 0 ? ga004on : ga004, dengen, boS);
}

void GameDirector::showWheels() {
  dropViewSteps();  // a second boot, begun during the first, would draw under the live wheels
  show(bo_y, sbo_, la_y, kai, close);
  for (int wheel = 1; wheel <= bo_c.kLast; ++wheel)
    platform.setText(xla_y[wheel], eigo[letterIndex(bo_c[wheel])]);
  hide(dengen);
}

void GameDirector::clearWheels() {
  // The wheels are zeroed on the next line, so the hook left by wclose has nothing more to do.
  ifViewStepsDropped = nullptr;
  bo_c.fill(0);
  hide(bo_y, sbo_, la_y, kai, close);
  show(dengen);
}

void GameDirector::turnWheel(int wheel, int by) {
  sound(piaudio);
  bo_c[wheel] = letterIndex(letterIndex(bo_c[wheel]) + by);
  platform.setText(xla_y[wheel], eigo[bo_c[wheel]]);
}

void GameDirector::wclose() {
  sound(denOFFaudio);
  runInView(switchingOff);
  // If the player leaves before monitaonCL comes due, clearWheels is never reached and the letters
  // would still be there at the next boot. This hook zeroes them in that case.
  ifViewStepsDropped = &GameDirector::forgetWheels;
}

void GameDirector::forgetWheels() { bo_c.fill(0); }

void GameDirector::enter() {
  if (bo_c.members != kPassword) {
    // Paired with the release in passNGani. The wheels keep their letters, so a wrong password can
    // be corrected without starting again.
    holdRoom();
    sound(NGaudio);
    showWith("ApassOK1zoomIn", passNG1, ApassNG1);
    showWith("ApassOK2", passNG2, ApassNG2);
    schedule(OP(passNGani), 1700);
    return;
  }
  sound(OKaudio);
  showWith("ApassOK1zoomIn", passOK1, ApassOK1);
  showWith("ApassOK2", passOK2, ApassOK2);
  earn(Record::kPassword);
  // Held for the whole rise: timerUpdate6 releases it at 8200 ms, after the last picture of the
  // wall.
  holdRoom();
  run(wallRising);
}

void GameDirector::passNGani() {
  releaseRoom();
  hideWith("ApassOK1zoomOut", passNG1, ApassNG1);
  hideWith("ApassOK2zoomOut", passNG2, ApassNG2);
}

}  // namespace kolvane
