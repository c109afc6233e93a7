// Start-up, the autosave, and the reset for a new game.

#include "director/director.h"

#include <utility>

namespace kolvane {
namespace {

constexpr int kEmptyCode = 0;
constexpr int kUnknownCode = 99;

}  // namespace

// A saved key is its field's name, with the index for an entry of an array: "item12[3]".
void GameDirector::listSavedValues() {
  for (const Field& field : fields()) {
    if (field.role != Role::kSaved && field.role != Role::kLasting) continue;
    if (Ints* const* array = std::get_if<Ints*>(&field.value)) {
      for (size_t i = 0; i < field.leastLength; ++i) {
        savedValues.push_back({field.name + "[" + std::to_string(i) + "]", &(**array)[i], field.role});
      }
    } else {
      savedValues.push_back({field.name, std::get<int*>(field.value), field.role});
    }
  }
}

void GameDirector::fillCaches() {
  int position = 0;
  for (Source* source :
       {&audioSource, &TAIm01audio, &TAIm02audio, &lightBELLaudio, &SA1audio, &G2audio, &HHaudio}) {
    source->bind(platform.soundSource(position++));
  }
  for (const Field& field : fields()) {
    if (Player* const* player = std::get_if<Player*>(&field.value)) {
      (*player)->bind(platform.playerOf(platform.findObject(Name(field.name).substr(1))));
    }
  }
}

void GameDirector::onSceneStart() {
  initAdverts();
  fillCaches();

  for (const SavedValue& saved : savedValues) *saved.value = platform.readInt(saved.key);
  for (int slot = 0; slot < kSlots; ++slot) {
    box[slot] = boxINkara(boxIN_[slot]);
    sitem(slot, box_[slot]);
  }

  bokesi();
  boxEN();
  hide(boS, boR, boL);
  showTitle();
  if (sixyoki == 0) disable(xstart);
  ga004he = 1;
  idoyou = dengenon = 0;
  for (int slot = 0; slot < kSlots; ++slot) {
    if (boxjo[slot] == 1) show(boxha_[slot]);
  }
  platform.setVolume(lightBELLaudio, kBellVolume);
  platform.setVolume(TAIm01audio, kWipeVolume);
  platform.setVolume(TAIm02audio, kWipeVolume);

  // Nothing saves these three flags; only a value from the scene can have set them.
  if (kadoLraito == 0 && kadoRraito == 0) view(wallPicture(Wall::kDesk));
  if (ST00 == 1) {
    ST00 = 0;
    show(white00);
    schedule(OP(ST000), 100);
    schedule(OP(ST001), 1000);
  }
  if (kadoLraito == 1) showLamp(Lamp::kLeft);
  if (kadoRraito == 1) showLamp(Lamp::kRight);
}

void GameDirector::ST000() { playClip("fadeOut", Awhite00); }

void GameDirector::ST001() { hide(white00); }

void GameDirector::SAVE() {
  for (int slot = 0; slot < kSlots; ++slot) boxIN_[slot] = boxINhe(box[slot]);
  for (SavedValue& saved : savedValues) {
    platform.writeInt(saved.key, *saved.value);
    saved.written = *saved.value;
  }
  boxWritten = box;
}

bool GameDirector::changedSinceSave() const {
  return box != boxWritten || std::any_of(savedValues.begin(), savedValues.end(),
                                          [](auto& saved) { return saved.written != *saved.value; });
}

// A step in the room is saved as it ends, so that a killed game keeps whatever it solved: a step is an event
// that begins or ends with the room in the player's hands, an item's view over it included. Whatever locks
// the room (a sequence that holds it, the guide, the menu, a question, the screens before and after the room)
// saves as it locks it and as it gives it back, and in between only where it says so.
void GameDirector::onEventEnd() {
  const bool began = std::exchange(playerHadRoom, playerHasRoom());
  if ((began || playerHadRoom) && changedSinceSave()) SAVE();
}

int GameDirector::boxINhe(const Text& boxNKAMI) const {
  if (boxNKAMI == kEmptySlot) return kEmptyCode;
  const int number = numberOf(boxNKAMI);
  return number == kNone ? kUnknownCode : number + 1;
}

Text GameDirector::boxINkara(int boxINdore) const {
  return boxINdore >= 1 && boxINdore <= kItems ? item[boxINdore - 1] : Text(kEmptySlot);
}

// Changes memory only; the next autosave makes it last.
void GameDirector::hazi() {
  for (const SavedValue& saved : savedValues) {
    if (saved.role == Role::kSaved) *saved.value = 0;
  }
  sekiLW = sekiLB = sekiRW = sekiRB = 1;
  HINT1 = HintStage::kStart;
  GnoST = Talk::kIntroduction;
  SHcount = TAPw = cardOR = kadoLraito = kadoRraito = 0;
  kadopiano = ongaku = ga004daiza = 0;
  doko = num = doko2 = num2 = 0;  // a code's presses of the last game, or the frame could fall on a full pot

  std::fill(box.begin(), box.end(), kEmptySlot);
  clearSelection();
  blankRows();
  for (const Object slot : box_) platform.setPicture(slot, kara);
}

}  // namespace kolvane
