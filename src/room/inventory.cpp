// The seven slots: selecting an item, and putting one in.

#include "director/director.h"

namespace kolvane {

// Keeps the item slots: box holds the name of the item in each slot, boxjo marks the selected slot
// and boxjo2 the one open in the detail view. A tap goes through itemsentaku(), which selects
// first and opens second. A pick-up opens the detail view, then fills the first free slot and
// marks it in both lists. item12 separately remembers what was ever obtained.
void GameDirector::defineSlots() {
  defineFamily("Box_", 0, kSlots - 1, [this](int slot) {
    sound(itemBaudio);
    itemsentaku(slot);
  });
}

// Disables the slots; boxENon() is the one that enables them.
void GameDirector::boxEN() { disable(xbox_); }

void GameDirector::boxENon() { enable(xbox_); }

void GameDirector::boxsentakuC() { hide(boxha_); }

void GameDirector::boxONOFF() {
  for (int slot = 0; slot < kSlots; ++slot) setShown(box[slot] != kEmptySlot, box_[slot]);
}

int GameDirector::numberOf(const Text& name) const {
  for (int number = 0; number < kItems; ++number) {
    if (item[number] == name) return number;
  }
  return kNone;
}

int GameDirector::markedSlot(const Ints& marks) {
  return firstSlot([&](int slot) { return marks[slot] == 1; });
}

void GameDirector::markOnly(Ints& marks, int slot) {
  std::fill(marks.begin(), marks.end(), 0);
  // With kNone no slot is left marked, which is how the callers clear a list.
  if (slot != kNone) marks[slot] = 1;
}

void GameDirector::clearSelection() {
  markOnly(boxjo, kNone);
  markOnly(boxjo2, kNone);
  boxsentakuC();
  onitem = kNothingSelected;
}

void GameDirector::highlight(int slot) {
  markOnly(boxjo, slot);
  boxsentakuC();
  show(boxha_[slot]);
}

// The first tap on a slot selects its item, the second opens its detail view.
void GameDirector::itemsentaku(int su) {
  if (boxjo[su] == 1) {
    if (boxjo2[su] == 1) return;
    itemkesi();
    itemhiyo();
    markOnly(boxjo2, su);
  } else if (box[su] != kEmptySlot) {
    // Moves only the boxjo mark. With slot 2 open in the detail view, a tap on slot 4 selects its
    // item and leaves boxjo2 on slot 2, so the item in slot 4 can be used on the open one.
    highlight(su);
    onitem = box[su];
  }
}

void GameDirector::sitem(int suu, Object boxz) {
  const int number = numberOf(box[suu]);
  if (number != kNone) platform.setPicture(boxz, simage_[number]);
}

// Redraws every slot but the last.
void GameDirector::itemireA() {
  for (int slot = 0; slot < kSlots - 1; ++slot) sitem(slot, box_[slot]);
}

void GameDirector::itemhenka2(int dore, Picture r) {
  if (box_.has(dore)) platform.setPicture(box_[dore], r);
}

// The item counts as obtained even if there is no slot for it.
void GameDirector::obtain(int itemNumber, Picture icon, int slot) {
  if (slot != kNone) {
    box[slot] = item[itemNumber];
    itemhenka2(slot, icon);
    highlight(slot);
  }
  item12[itemNumber] = 1;
  sound(itemAaudio);
}

void GameDirector::itemire(int suzi, Picture itemban) {
  // Looked up before obtain(), which fills the slot and would make the search find the next one.
  const int free = firstSlot([&](int slot) { return box[slot] == kEmptySlot; });
  obtain(suzi, itemban, free);
  if (free == kNone) return;
  markOnly(boxjo2, free);
  show(box_[free]);
}

void GameDirector::dorasentaku(int suzi, Picture itemban) {
  // Finds the slot holding either screwdriver, so a changed head replaces the item in place and
  // takes up no second slot.
  obtain(suzi, itemban, firstSlot([&](int slot) {
           return box[slot] == item[Item::kPlusDriver] || box[slot] == item[Item::kMinusDriver];
         }));
}

// The last step of every pick-up.
void GameDirector::pickUp(int itemNumber, Picture emptied) {
  // itemhiyo() picks its picture and hotspots by onitem, so the new item must be selected first.
  onitem = item[itemNumber];
  itemhiyo();
  itemire(itemNumber, simage_[itemNumber]);
  view(emptied);
}

void GameDirector::pickUpBattery(int battery, Picture emptied) {
  // Looks at the other battery: taking kBattery checks kBattery2 and the other way round, so the
  // hint is set by whichever comes second.
  if (item12[battery == Item::kBattery ? Item::kBattery2 : Item::kBattery] == 1) HINT[2] = 1;
  pickUp(battery, emptied);
}

}  // namespace kolvane
