// Turning between the walls, and going into and out of close-ups.

#include "director/director.h"

namespace kolvane {

// Moves the player between the walls and up and down the levels of close-ups. viewIDO is the
// current wall and boSjo the current level; together they decide where the back button leads.
// Going in, approach() leaves the level alone and goDeeper() clears the view and sets it. Going
// out, idoS() clears the view, then shows the wall or hands over to the wall's own function, which
// redraws the level above and has boSjo follow.
Picture GameDirector::wallPicture(int wall) const {
  switch (wall) {
    case Wall::kDesk: return byFlags(Lraitojo, Rraitojo, ga1, ga1L, ga1R, ga1LR);
    case Wall::kChair: return byFlags(kabee, Lraitojo != 0 ? 1 : 0, ga2, ga2x, ga2huki, ga2y);
    case Wall::kDoor: return ga003nezi == 1 ? ga3x : ga3;
    case Wall::kDevice:
      if (dengen004 == 1) return ga004tobirakai != 0 ? ga4ex : ga4x;
      return Rraitojo != 0 ? ga4huki : ga4;
    default: return {};
  }
}

void GameDirector::showWall() {
  idoSkesi();
  view(wallPicture(viewIDO));
}

// What was left half done on walls 1 and 2 starts afresh.
void GameDirector::resetWallPuzzles() {
  if (viewIDO == Wall::kDesk || viewIDO == Wall::kChair) doko = num = 0;
  if (viewIDO != Wall::kChair) return;
  // Shuts the pot but keeps what is in it: full stays full and empty stays empty, so a battery
  // already taken does not come back.
  if (uekitoru == Pot::kOpenFull) uekitoru = Pot::kShutFull;
  if (uekitoru == Pot::kOpenEmpty) uekitoru = Pot::kShutEmpty;
  sitaE = uekido = 0;
}

void GameDirector::wboL() { turnLeft(1); }

void GameDirector::wboR() { turnLeft(3); }

void GameDirector::turnLeft(int quarters) {
  goDeeper(CloseUp::kFirstLevel);
  if (!walls.has(viewIDO)) return;
  // Walls count from 1, so the sum is done from 0. One quarter from wall 4 gives (3 + 1) % 4 + 1 =
  // 1; a right turn is three quarters left, and from wall 1 gives (0 + 3) % 4 + 1 = 4.
  viewIDO = (viewIDO - 1 + quarters) % walls.kLast + 1;
  resetWallPuzzles();
  showWall();
}

// Into a first-level close-up.
void GameDirector::approach() {
  sound(idoaudio);
  idoRLkesi();
}

// The same with an autosave, as wall 4 does it.
void GameDirector::approachAfresh() {
  bokesi();
  approach();
}

void GameDirector::goDeeper(int closeUp) {
  sound(idoaudio);
  bokesi();
  boSjo = closeUp;
}

// The back button: one level up.
void GameDirector::idoS() {
  // Must come before bokesi(), which clears safePromptOpen; the slots would otherwise stay
  // disabled after leaving the prompt.
  if (safePromptOpen) boxENon();
  hakoRPxx = doko2 = num2 = 0;
  bokesi();
  sound(idoaudio);
  if (!walls.has(viewIDO)) return;

  resetWallPuzzles();
  if (viewIDO == Wall::kDoor) sitaRL = Cupboard::kNone;
  if (boSjo == CloseUp::kFirstLevel) {
    showWall();
  } else if (viewIDO == Wall::kDesk) {
    backOnDeskWall();
  } else if (viewIDO == Wall::kChair) {
    backOnChairWall();
  } else if (viewIDO == Wall::kDevice) {
    backOnDeviceWall();
  } else if (boSjo == CloseUp::kDoorKnob) {
    view(doa, doornobu);
    boSjo = CloseUp::kFirstLevel;
  }
}

void GameDirector::backOnDeskWall() {
  if (boSjo == CloseUp::kDigitDials) {
    hide(la_);
    // The dials start from 0 at the next visit, as the ones just hidden are not kept.
    std::fill(passnum.begin(), passnum.end(), 0);
    view(hako1, pass);
    boSjo = CloseUp::kDeskPart;
  } else if (boSjo == CloseUp::kDeskPart) {
    showDesk();
    boSjo = CloseUp::kFirstLevel;
  }
}

void GameDirector::backOnChairWall() {
  if (boSjo == CloseUp::kLetterDials) {
    hideLetterDials();
    if (hakoake00 == 1) sound(hakoCLaudio);
    view(hakoga, kbohako);
    boSjo = CloseUp::kFirstLevel;
  } else if (boSjo == CloseUp::kChairBack) {
    wboisu();
    boSjo = CloseUp::kFirstLevel;
  }
}

void GameDirector::backOnDeviceWall() {
  switch (boSjo) {
    case CloseUp::kUnderPiano:
      view(piano, kbopiano);
      boSjo = CloseUp::kFirstLevel;
      break;
    case CloseUp::kCabinetPart:
      hide(nezi_);
      showCabinet();
      boSjo = CloseUp::kFirstLevel;
      break;
    case CloseUp::kDeviceOrStairs:
      showBlackWall();
      boSjo = CloseUp::kFirstLevel;
      break;
    // showStairs() sets boSjo itself, as do showEntrance(), showSafeFront() and
    // showRightCompartment() below, so these cases assign no level.
    case CloseUp::kEntrance: showStairs(); break;
    case CloseUp::kBasement: showEntrance(); break;
    case CloseUp::kSafeFront:
      // The statues' close-ups share this level with the safe's front. Their panels are in no
      // hotspot list, so bokesi() has not hidden them.
      hide(viewL, viewR);
      showBasement();
      break;
    case CloseUp::kSafePart: showSafeFront(); break;
    case CloseUp::kSafeClock: showRightCompartment(); break;
    default: break;
  }
}

}  // namespace kolvane
