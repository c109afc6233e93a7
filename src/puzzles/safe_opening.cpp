// Opening the safe: the prompt, the dragon's entrance, and the panel before the battle.

#include "director/director.h"

namespace kolvane {

// Asks whether to open the safe, and on a yes plays the timed entrance of the dragon up to the
// panel before the battle. The wheel answers only once the card has been read; it then disables
// the item slots and shows the two answers. A no enables the slots and brings the wheel back. A
// yes leaves them disabled, holds the room and runs safeOpening, whose last step schedules
// TBK001timeGO() to show BAok.
void GameDirector::wkinkoTEOP() {
  if (cardjo != 1) {
    sound(NGaudio);
    return;
  }
  boxEN();
  bokesi();
  // This must follow bokesi(), which clears the flag. While it is set, the back button knows that
  // it has to enable the slots again on its way out.
  safePromptOpen = true;
  platform.play(lightBELLaudio);
  show(TEOPs, boR5, boL5);
  playClip("ATEOPszoomIn", ATEOPs);
  playClip("boL5zoomIn", AboR5, AboL5);
}

// No.
void GameDirector::wboR5() {
  bokesi();
  // bokesi() hid the wheel when the prompt opened and again just now, so without this the player
  // could not ask a second time.
  show(kinkoTEOP);
  sound(Tnoaudio);
  boxENon();
}

// Yes. The room is held from here to the victory or the game over.
void GameDirector::wboL5() {
  // No bokesi() runs on this road to clear the flag. Left set, it would make the next press of the
  // back button enable the slots.
  safePromptOpen = false;
  hide(boR5);
  sound(Tpiaudio);
  boxEN();
  earn(Record::kSafeOpened);
  holdRoom();
  run(safeOpening);
}

// clang-format off
// The door swings, eyes open in the dark, and the dragon rises.
void GameDirector::defineSafeOpening() {
  // Times are milliseconds from the start of the chain, and a row with several times shows its
  // picture at each of them. The rows are therefore not in playing order: kuro comes at 8500,
  // DROP1b at 9500, kuro again at 10000, DROP2b at 10200, so that black parts the glimpses of the
  // dragon.
  safeOpening = defineChain({
    Step{"kinOPmonitaon1",   ga005H, kinOP1,   silent,        {1500}}.first([this] {
      hide(boL5, TEOPs, ga001);
      show(ga005H);
    }),
    {"kinOPmonitaon2",       ga005H, kinOP2,   silent,        {2500}},
    Step{"kinOPmonitaon3",   ga005H, kinOP3,   silent,        {3000}}
      .first([this] { sound(kinkoAKEaudio); }),
    {"kinOPmonitaon4",       ga005H, kinOP4,   silent,        {3500}},
    {"kinOPmonitaon5",       ga005H, kinOP5,   silent,        {4000}},
    {"kinOPmonitaon6",       ga005H, kinOP6,   silent,        {4500}},
    {"kinOPmonitaon7",       ga005H, kinOP7,   silent,        {5000}},
    {"kinOPmonitaon8",       ga005H, kinOP8a,  DR0audio,      {7000}},
    Step{"kinOPmonitaon9",   ga005H, kinOP8b,  silent,        {7200}}
      .first([this] { platform.play(HHaudio); }),
    {"kinOPmonitaon10",      ga005H, kinOP8c,  silent,        {7300}},
    {"kinOPmonitaonkuro",    ga005H, kuro,     silent,        {8500, 10000, 10700, 11400, 12100}},
    {"kinOPmonitaonDR1b",    ga005H, DROP1b,   silent,        {9500}},
    {"kinOPmonitaonDR2b",    ga005H, DROP2b,   silent,        {10200}},
    {"kinOPmonitaonDR3b",    ga005H, DROP3b,   silent,        {10900}},
    {"kinOPmonitaonDR4b",    ga005H, DROP4b,   silent,        {11600}},
    {"kinOPmonitaonDRBAH1",  ga005H, DRBAX1H,  silent,        {12500}},
    Step{"kinOPmonitaonDRBAH2", ga005H, DRBAX2H,  DRv1audio,     {12700}}.then([this] {
      GG1 = 0;
      platform.stop(HHaudio);
    }),
    {"kinOPmonitaonDRBAH3",  ga005H, DRBAX3H,  silent,        {12900}},
    {"kinOPmonitaonDRBAH4",  ga005H, DRBAX4H,  silent,        {13100, 14500}},
    {"kinOPmonitaonDRBAH45", ga005H, DRBAX45H, silent,        {13200}},
    {"kinOPmonitaonDRBAH5",  ga005H, DRBAX5H,  silent,        {13300}},
    {"kinOPmonitaonDRBAH6",  ga005H, DRBAX6H,  silent,        {13500}},
    {"kinOPmonitaonDRBAH7",  ga005H, DRBAX7H,  silent,        {13800, 14300}},
    {"kinOPmonitaonDRBAH7C", ga005H, DRBAX7CH, silent,        {13900}},
    {"kinOPmonitaonDRBAH8",  ga005H, DRBAX8H,  silent,        {14000, 14200}},
    {"kinOPmonitaonDRBAH85", ga005H, DRBAX85H, silent,        {14050}},
    {"kinOPmonitaonDRBAH8C", ga005H, DRBAX8CH, silent,        {14100}},
    Step{"kinOPmonitaonDRBA0", ga005H, DRBA1,    silent,        {14700}}.then([this] {
      platform.play(G2audio);
      setBackdropShown(true);
      // The delay counts from this step, so the panel comes at 14700 + 1000 = 15700 ms.
      schedule(OP(TBK001timeGO), 1000);
    }),
  });
}
// clang-format on

void GameDirector::TBK001timeGO() {
  ringBell();
  showWith("ABAmaezoomIn", BAmae, ABAmae);
  show(BAok);
}

}  // namespace kolvane
