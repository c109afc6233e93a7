// Types the line in SSS1 and SSS2, a cell at a step, and the launchers that start a line.

#include "director/director.h"

namespace kolvane {
namespace {

constexpr int kLastCell = kRowCells - 1;
constexpr Millis kCellTime = 50;
constexpr Millis kLineTime = 1700;

std::string joined(const Row& row, int lastCell) {
  std::string text;
  for (int cell = 0; cell <= lastCell; ++cell) text += row[cell];
  return text;
}

}  // namespace

// The steps are S000 to S015 and S2000 to S2015. The lower row takes a breath after its fourth cell.
void GameDirector::defineTypewriter() {
  Steps steps;
  for (int cell = 0; cell <= kLastCell; ++cell) {
    std::string number = std::to_string(cell);
    if (cell < 10) number.insert(0, 1, '0');
    define("S0" + number, [this, cell] { typeUpper(cell); });
    define("S20" + number, [this, cell] { typeLower(cell); });
    steps.push_back(callStep("S0" + number, {100 + cell * kCellTime}));
    steps.push_back(callStep("S20" + number, {(cell < 4 ? 900 : 950) + cell * kCellTime}));
  }
  typing = defineChain(steps);
}

void GameDirector::typeUpper(int lastCell) {
  if (lastCell == 0) sound(S2audio);
  platform.setText(xlabelA, joined(SSS1, lastCell));
}

void GameDirector::typeLower(int lastCell) {
  if (lastCell == kLastCell) TAPw = ENDs = 1;
  platform.setText(xlabelB, joined(SSS2, lastCell));
  if (lastCell == 0) MGaction2();
}

void GameDirector::blankRows() {
  platform.setText(xlabelA, " ");
  platform.setText(xlabelB, " ");
}

void GameDirector::setLine(const Row& upper, const Row& lower) {
  SSS1 = upper;
  SSS2 = lower;
}

// Until the launcher has run there is no line to complete, so taps do not count.
void GameDirector::scheduleLine(Name launcher, Millis delay) {
  awaitedLine = launcher;
  schedule(launcher, delay);
}

void GameDirector::STOPonS() {
  stop(typing);
  cancel(OP(Sxxx));
}

// Stops the line being typed, and one that is about to be.
void GameDirector::dropLine() {
  STOPonS();
  if (!awaitedLine.empty()) cancel(awaitedLine);
  awaitedLine = {};
}

// A line of a talk: its end moves the talk on.
void GameDirector::typeTalkLine() {
  awaitedLine = {};
  run(typing);
  schedule(OP(Sxxx), kLineTime);
}

// A line that stands alone and takes no tap.
void GameDirector::typeRemark(Name poseSequence) {
  awaitedLine = {};
  blankRows();
  perform(poseSequence);
  run(typing);
  disable(xTAP);
}

void GameDirector::SERIHUtap() {
  blankRows();
  MGaction();
  typeTalkLine();
}

// The acknowledgement before a hint that needs an advert.
void GameDirector::SERIHUtapXXX() {
  hintgDASIno = 1;
  SERIHUtap();
  schedule(OP(BANAzenXX), 1900);
  schedule(OP(tapDASI), 3200);
}

// The introduction's first page.
void GameDirector::bookHATU() {
  pose(1);
  const Page& first = introduction().front();
  setLine(first.upper, first.lower);
  typeTalkLine();
}

void GameDirector::HINTsss() {
  blankRows();
  STOPonS();
  typeTalkLine();
}

// The welcome.
void GameDirector::bookHATU2() {
  typeRemark("MGac1");
  schedule(OP(DAMI), kLineTime);
}

// The advice and records entries.
void GameDirector::bookSSSx1() {
  typeRemark("MGac2");
  schedule(OP(DAMI), kLineTime);
}

// The change of mood.
void GameDirector::bookSSSx1NO3() {
  typeRemark("MGac12");
  schedule(OP(DAMI), kLineTime);
}

// The acknowledgement, with a bow.
void GameDirector::bookSSSx1KB() { typeRemark("MGac1KB"); }

void GameDirector::labelKESI() {
  platform.stop(SA1audio);
  blankRows();
  hide(labelA, labelB);
  S1count = ENDs = 0;
  setLine(SSSno0, SSS2no0);
  enable(xTAP);
}

void GameDirector::tapDASI() { enable(xTAP); }
void GameDirector::tugiON() { enable(xTAP); }
void GameDirector::tugiOFF() { disable(xTAP); }
void GameDirector::S2015x() { bookHHH = 1; }
void GameDirector::DAMI() { damidmai = damidmai == 0 ? 1 : 0; }

void GameDirector::Sowari() {
  tugiOFF();
  S1count = 0;
}

}  // namespace kolvane
