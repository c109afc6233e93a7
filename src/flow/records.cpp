// The records, and the three-page book that lists them or teaches the game.

#include "director/director.h"

#include <cstdint>
#include <limits>
#include <numeric>

namespace kolvane {
namespace {

constexpr int kRowsPerPage = 12;
constexpr int kLastPage = 3;
constexpr Colour kEarnedColour{1, 0.92156863F, 0.015686275F, 1};

}  // namespace

// Whoever earns a record ends with an autosave.
void GameDirector::earn(int record) { KIROpoiYOU_[record] = Record::weight(record); }

// The store may hold any integers, so the sum is taken wide.
void GameDirector::KIROpoint() {
  const int64_t sum = std::accumulate(KIROpoiYOU_.begin() + 1, KIROpoiYOU_.end(), int64_t{0});
  using Limits = std::numeric_limits<int>;
  KOROpoi = static_cast<int>(std::clamp<int64_t>(sum, Limits::min(), Limits::max()));
}

void GameDirector::ringBell() {
  platform.setVolume(lightBELLaudio, kBellVolume);
  platform.play(lightBELLaudio);
}

void GameDirector::wTBK() {
  TBKOR = 0;
  TAIboOFF();
  setBackdropShown(true);
  schedule(OP(TBK001time), 1000);
}

void GameDirector::whKOUKOU() {
  KIROde = TAIkiroDE = 1;
  TAIboOFF();
  openRecordList();
}

void GameDirector::openRecordList() {
  setBackdropShown(true);
  schedule(OP(TBK001time001), 500);
  schedule(OP(KIROrisH01), 700);
}

void GameDirector::TBK001time() { openBook(TBKg_[1]); }

void GameDirector::TBK001time001() {
  KIROde = 1;
  openBook(KIROris);
}

void GameDirector::openBook(Picture page) {
  ringBell();
  hide(TBKl);
  platform.setPicture(TBKr, TBKor);
  platform.setPicture(TBK001, page);
  showWith("ATBK001zoomIn", TBK001, ATBK001);
  show(TBKr);
  playClip("ATBKrzoomIn", ATBKr, ATBKl);
}

void GameDirector::wTBKr() {
  cancel(OP(KIROrisH01));  // a quick reader may have left the first page before its rows came
  if (TBKpage == 1 || TBKpage == 2) {
    turnTo(TBKpage + 1);
  } else {
    closeBook();
  }
}

void GameDirector::wTBKl() { turnTo(TBKpage == 2 ? 1 : 2); }

void GameDirector::turnTo(int page) {
  sound(Tpiaudio);
  TBKpage = page;
  setShown(page > 1, TBKl);
  platform.setPicture(TBKr, page == kLastPage ? TBKo : TBKor);
  platform.setPicture(TBK001, KIROde == 1 ? KIROris : TBKg_[page]);
  if (KIROde == 1) fillRecordRows(page);
}

void GameDirector::KIROrisH01() { fillRecordRows(1); }
void GameDirector::KIROrisH02() { fillRecordRows(2); }
void GameDirector::KIROrisH03() { fillRecordRows(3); }
void GameDirector::KIROrisDASI() { show(KIROw_, KIROc_); }
void GameDirector::KIROrisKESI() { hide(KIROw_, KIROc_); }

void GameDirector::fillRecordRows(int page) {
  for (int row = 1; row <= kRowsPerPage; ++row) {
    const int record = (page - 1) * kRowsPerPage + row;
    const bool earned = KIROpoiYOU_[record] != 0;
    platform.setText(xKIROw_[row], earned ? KIROw_B[record] : KIROw_A[record]);
    platform.setPicture(KIROc_[row], earned ? KIROcheYES : KIROcheNO);
    platform.setColour(xKIROw_[row], earned ? kEarnedColour : Colour{});
  }
  KIROrisDASI();
}

// Returns to wherever the book was opened from.
void GameDirector::closeBook() {
  sound(Tnoaudio);
  TBKpage = 1;
  if (KIROde == 1) {
    closeRecordList();
  } else {
    closeHowToPlay();
  }
  show(touchGuard);
  schedule(OP(TBK002time), 10);
}

void GameDirector::closeRecordList() {
  if (TAIkiroDE == 1) {
    TAIboON();
    TAIkiroDE = 0;
  } else {
    boOFF();
    boxEN();
    setRecordsPanelCovered(false);
  }
  KIROde = 0;
  KIROrisKESI();
}

// A new game counts as begun once its how-to-play book has been closed.
void GameDirector::closeHowToPlay() {
  if (TBKOR != 0) {
    boON();
    sixyoki = 1;
    SAVE();
  } else {
    TAIboON();
  }
  if (menuKARA == 1) {
    boOFF();
    boxEN();
    setMenuShown(true);
    menuKARA = 0;
  }
}

void GameDirector::TBK002time() {
  hide(TBK001, TBK000, TBKr, TBKl, touchGuard);
  playClip("ATBK001zoomOut", ATBK001);
  playClip("ATBKrzoomOut", ATBKr);
}

}  // namespace kolvane
