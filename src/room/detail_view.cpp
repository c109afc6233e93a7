// An item from close by, and what can be done to it there.

#include "director/director.h"

namespace kolvane {

void GameDirector::hideItemHotspots() {
  hide(itembodenti, dorabun1, dorabun2, doraX, dorapula, doramai, cardyou);
}

// Opens the view on the selected item. The slots stay live, so that another item can be used on it.
void GameDirector::itemhiyo() {
  SAVE();
  show(itemgazou);
  hideItemHotspots();
  const int number = numberOf(onitem);
  if (number != kNone) platform.setPicture(itemgazou, image_[number]);
  if (number == Item::kPlusDriver) show(dorabun1);
  if (number == Item::kMinusDriver) show(dorabun2);
  if (number == Item::kLight || number == Item::kHalfLight) show(itembodenti);
  if (number == Item::kCardKey) {
    show(cardyou);
    cardOR = 0;
  }
  show(waku, batu, batuG);
  detailViewOpen = true;
  boOFF();
}

void GameDirector::itemkesi() { hide(itemgazou); }

void GameDirector::closeDetailView() {
  hide(batu, batuG, waku, itemgazou);
  hideItemHotspots();
  clearSelection();
  detailViewOpen = false;
}

void GameDirector::wbatu() {
  closeDetailView();
  boON();
  sound(itemCaudio);
}

// Uses up the selected item.
void GameDirector::itemgousei() {
  boxsentakuC();
  if (const int slot = markedSlot(boxjo); slot != kNone) {
    box[slot] = kEmptySlot;
    itemhenka2(slot, kara);
  }
  markOnly(boxjo, kNone);
  boxONOFF();
}

// The slot whose item is about to change; 10 if no detail view is open.
int GameDirector::itemhenka() {
  sound(itemAaudio);
  const int slot = markedSlot(boxjo2);
  return slot == kNone ? 10 : slot;
}

// The selected battery goes into the light.
void GameDirector::witembodenti() {
  const int open = markedSlot(boxjo2);
  const int target = open == kNone ? kNone : numberOf(box[open]);
  if (target != Item::kLight && target != Item::kHalfLight) return;
  if (!holding(Item::kBattery) && !holding(Item::kBattery2)) return;
  if (raitoG != 0 && raitoG != 1) return;

  const int light = raitoG == 0 ? Item::kHalfLight : Item::kFullLight;
  itemgousei();
  const int slot = itemhenka();
  onitem = box[slot] = item[light];
  itemhenka2(slot, simage_[light]);
  platform.setPicture(itemgazou, image_[light]);
  raitoG = 1;
  if (light == Item::kFullLight) {
    earn(Record::kFullLight);
    HINT1 = HintStage::kLightWorks;
  }
  sound(itemAaudio);
  SAVE();  // the view may be open while a sequence holds the room, where a step is not saved as it ends
}

// The screwdriver: pull its head off, see both heads, fit one.

void GameDirector::pullHead(Object pressed, Picture picture) {
  hide(pressed);
  platform.setPicture(itemgazou, picture);
  show(doraX);
  sound(ka1audio);
}

void GameDirector::wdorabun1() { pullHead(dorabun1, dorapula1); }

void GameDirector::wdorabun2() { pullHead(dorabun2, doramai1); }

void GameDirector::wdoraX() {
  hide(doraX);
  platform.setPicture(itemgazou, doradore);
  show(dorapula, doramai);
  sound(ka1audio);
}

void GameDirector::fitHead(int driver) {
  onitem = item[driver];
  itemhiyo();
  dorasentaku(driver, simage_[driver]);
  SAVE();  // as the battery's
}

void GameDirector::wdorapula() { fitHead(Item::kPlusDriver); }

void GameDirector::wdoramai() { fitHead(Item::kMinusDriver); }

void GameDirector::wcardyou() {
  HINT1 = HintStage::kCardTurned;
  cardOR = cardOR == 0 ? 1 : 0;
  platform.setPicture(itemgazou, cardOR == 1 ? image9ura : image_[Item::kCardKey]);
}

}  // namespace kolvane
