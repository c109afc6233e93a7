// The final key opens the door.

#include "director/director.h"

namespace kolvane {

// Plays the escape once the door is tried with the final key in hand. Without the key, wnobu shows
// the knob moved and nobumonitaon1 puts it back after 200 ms. With it, the records are earned
// first, then the room is held and the chain runs through the opening door to OPmonitaon7 at 7000
// and OPlast at 12000.
void GameDirector::defineEscape() {
  // clang-format off
  escaping = defineChain({
    {"OPmonitaon1",  ga001, nobuG3, ka1audio,   {500}},
    {"OPmonitaon2",  ga001, nobuG4, key02audio, {1500}},
    {"OPmonitaon25", ga001, OP25,   silent,     {2500}},
    Step{"OPmonitaon3", ga001, OP1, silent,     {3000}}.first([this] { sound(nobuaudio); }),
    {"OPmonitaon4",  ga001, OP2,    silent,     {4000}},
    {"OPmonitaon5",  ga001, OP3,    silent,     {5000}},
    {"OPmonitaon6",  ga001, OP4,    silent,     {6000}},
    callStep(OP(OPmonitaon7), {7000}),
    callStep(OP(OPlast), {12000}),
  });
  // clang-format on

  // These fade `last` in by hand. Nothing schedules them: its clip does the fading.
  defineFamily("OPmonitaon_", 8, 16, [this](int step) {
    // Steps 8 to 16 use color_[2] to color_[10].
    platform.setTint(last, color_[step - 6]);
    if (step == 16) CLorGO = 0;
  });
}

void GameDirector::wnobu() {
  if (!holding(Item::kFinalKey)) {
    sound(nobuaudio);
    view(nobuG2);
    scheduleInView(OP(nobumonitaon1), 200);
    return;
  }
  earn(Record::kEscape);
  // Both must still be 0: taking either one loses this record.
  if (item12[Item::kHandkerchief] == 0 && item12[Item::kLadder] == 0) earn(Record::kLeastEquipment);
  holdRoom();
  run(escaping);
}

void GameDirector::nobumonitaon1() { view(nobuG1); }

void GameDirector::OPmonitaon7() {
  show(last);
  sound(last01audio);
  playClip("www00", Alast);
  CLorGO = 0;
}

void GameDirector::OPlast() {
  boxEN();
  CCC();
}

}  // namespace kolvane
