// Which hotspots belong to which wall, and who may lock the room.

#include "director/director.h"

#include <utility>

namespace kolvane {

void GameDirector::defineWalls() {
  const auto list = [](const auto&... groups) {
    Objects objects;
    each<Object>([&](Object object) { objects.push_back(object); }, groups...);
    return objects;
  };
  walls[Wall::kDesk] = {
      list(botukue, boRraito, boLraito),
      list(kboobuze, kbohikidasi, kboLRraito, kbohikiL, kbohikiR, kbohikiake, dora, khako, bo_, pass, Rgun)};
  walls[Wall::kChair] = {
      list(bokabee, boisu, boueki, bohako, boLraito2),
      list(isuB, kboueki, denti2, kbohako, kado_, sitaEA, uekiX, book, bookOFF, bookON, kaiI, raito)};
  walls[Wall::kDoor] = {
      list(bodoa, botokei, botanaL, botanaR),
      list(botokei2, tanaLop, tanaRop, nezi, tanaRop2, sitakara, doornobu, nobu, ball1, ball2)};
  walls[Wall::kDevice] = {
      list(botana, bopiano, boaka, botobira, boRraito2, bogreenbox, akaS),
      list(list(kbopiano, denti, kbotanaS, kbotanasita, kbotanasitaB, hankati, pulasnezi_, tanaake, kiyata),
           list(kbotobiramae, dengen, neziy, bo_y, sbo_, close, kai, ktobiramae2, tikahe),
           list(hazimebo, raitoON, kbotan, kboPUSE, sekiL, sekiR, sekiLBXXX, sekiLWXXX, sekiRBXXX, sekiRWXXX),
           list(kinkoZ, bokinkoL, card, bokinkoR, tokei5, tokeinezi, kinkoUL, kinkoUR, kinkoURhuki),
           list(pass5, passcard, kinkoTE, kinkoTEOP, boR5, boL5, Skeybo))};

  for (WallControls& wall : walls.members) {
    for (const Object hotspot : list(wall.hotspots, wall.closeUpHotspots)) {
      wall.buttons.push_back(*std::get<Button*>(findField("x" + std::string(hotspot.name))->value));
    }
  }
  // These are locked with their wall, but not hidden with it.
  for (const Button dial : xbo_I) walls[Wall::kChair].buttons.push_back(dial);
  for (const Button answer : {xmbookQyes, xmbookQno}) walls[Wall::kDevice].buttons.push_back(answer);
}

// Clears the view before the next one is built.
void GameDirector::bokesi() {
  SAVE();
  dropViewSteps();
  TAIboOFF();
  for (const WallControls& wall : walls) hide(wall.hotspots, wall.closeUpHotspots);
  hide(la_y, boS2, TEOPs);
  safePromptOpen = false;
}

void GameDirector::ZENkesi() {
  for (const WallControls& wall : walls) hide(wall.hotspots);
  hide(hazimebo, neziy);
}

// From the wall into a close-up.
void GameDirector::idoRLkesi() {
  hide(boR, boL);
  show(boS);
  if (walls.has(viewIDO)) hide(walls[viewIDO].hotspots);
}

// From a close-up back to the wall.
void GameDirector::idoSkesi() {
  show(boR, boL);
  hide(boS);
  if (walls.has(viewIDO)) show(walls[viewIDO].hotspots);
  if (viewIDO == Wall::kDesk) kadoLraito = kadoRraito = 0;
}

void GameDirector::setRoomEnabled(bool enabled) {
  roomEnabled = enabled;
  setEnabled(enabled, xmenu, xboR, xboL, xboS);
  if (walls.has(viewIDO)) setEnabled(enabled, walls[viewIDO].buttons);
}

// A sequence and the detail view may overlap; the room stays locked until both are done.
void GameDirector::boON() {
  SAVE();
  if (!sequenceHoldsRoom && !detailViewOpen) setRoomEnabled(true);
}

void GameDirector::boOFF() {
  SAVE();
  setRoomEnabled(false);
}

void GameDirector::holdRoom() {
  sequenceHoldsRoom = true;
  boOFF();
}

void GameDirector::releaseRoom() {
  sequenceHoldsRoom = false;
  boON();
}

// For steps that do not hold the room: they are dropped if the player leaves before they are due.
void GameDirector::scheduleInView(Name operation, Millis delay) {
  schedule(operation, delay);
  if (std::find(viewSteps.begin(), viewSteps.end(), operation) == viewSteps.end())
    viewSteps.push_back(operation);
}

void GameDirector::runInView(const Chain& chain) {
  for (const auto& [operation, due] : chain.calls) scheduleInView(operation, due);
}

void GameDirector::dropViewSteps() {
  cancel(viewSteps);
  viewSteps.clear();
  if (const auto finish = std::exchange(ifViewStepsDropped, nullptr)) (this->*finish)();
}

}  // namespace kolvane
