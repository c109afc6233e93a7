// How the goddess and her companion move while a line is typed.

#include "director/director.h"

namespace kolvane {

// STOPonMa stops the steps in this list and no others, so a new movement of the mouth, the bow or
// the wings belongs here if it is to stop with the rest.
void GameDirector::definePoseSequences() {
  // clang-format off
  poseSteps = defineChain({
    {"MGkuti0",  MGMG,   MG01A,   silent, {}},
    {"MGkuti1",  MGMG,   MG01B,   silent, {}},
    {"MGkuti0b", MGMG,   MG02A,   silent, {}},
    {"MGkuti1b", MGMG,   MG02B,   silent, {}},
    {"MGkb01",   MGMG,   MG1B1,   silent, {}},
    {"MGkb02",   MGMG,   MG1B2,   silent, {}},
    {"MGkb03",   MGMG,   MG1B3,   silent, {}},
    {"WingA",    wing,   WingS,   silent, {}},
    {"WingB",    wing,   WingU,   silent, {}},
    {"TNhaneAA", TNhane, TNhaneS, silent, {}},
    {"TNhaneBB", TNhane, TNhaneU, silent, {}},
  });

  // The chain is built once, when the sequence is defined, and run at each call. `first` runs
  // before it, so stopping the poses there ends the old movement and not the new one.
  const auto sequence = [this](std::string name, const Steps& steps, const std::function<void()>& first = [] {}) {
    define(std::move(name), [this, first, chain = defineChain(steps)] {
      first();
      run(chain);
    });
  };
  // Each beat is two pictures 200 apart: flap(1500) sets WingS at 1500 and WingU at 1700.
  const auto flap = [](Millis at) { return Steps{callStep("WingA", {at}), callStep("WingB", {at + 200})}; };
  const auto flutter = [](Millis at) { return Steps{callStep("TNhaneAA", {at}), callStep("TNhaneBB", {at + 200})}; };
  // The two pictures alternate every 200, from `shut` at 300 to `open` at 1300.
  const auto talk = [](Name shut, Name open) {
    return Steps{callStep(shut, {300, 700, 1100}), callStep(open, {500, 900, 1300}), callStep(OP(dami), {300})};
  };

  // Talking
  sequence("MGac1", talk("MGkuti0", "MGkuti1") + flutter(1500));
  sequence("MGac2", talk("MGkuti0b", "MGkuti1b") + flutter(1500));

  // Bowing
  const auto stopPoses = [this] { STOPonMa(); };
  // Steps are grouped by picture, not by time. In order the goddess goes through MGkuti0 at 300,
  // MGkuti1 at 500, MGkb01 at 700, MGkb02 at 900, MGkb03 at 1050, MGkb01 at 1200 and MGkuti1 at
  // 1350.
  sequence("MGac1KB", {
    callStep("MGkuti0", {300}),      callStep("MGkuti1", {500, 1350}),
    callStep("MGkb01", {700, 1200}), callStep("MGkb02", {900}), callStep("MGkb03", {1050}),
    callStep("WingB", {500}),        callStep("WingA", {1700}),
  }, stopPoses);
  sequence("MGac1KB2", {
    callStep("MGkb01", {300, 700}),   callStep("MGkb02", {500}), callStep("MGkb03", {650}),
    callStep("MGkuti0", {800, 1100}), callStep("MGkuti1", {900, 1300}),
  }, stopPoses);

  // Wings alone, under a pose that stands still
  const auto showWings = [this] { show(TNhane); };
  sequence("MGac00", flutter(700) + flap(1500), showWings);
  sequence("MGac001", flap(1100) + flutter(1500), showWings);
  // This one does not show TNhane itself: the startling poses run it just after hiding the wings,
  // and showing them would undo that.
  sequence("MGac002", flap(500) + flutter(900) + flutter(1700));
  // clang-format on
}

void GameDirector::definePoses() {
  struct Pose {
    Name name;
    Picture goddess, companion;
    Name wings;
    bool startling = false;  // she jumps, and her companion loses its wings
  };
  // clang-format off
  const Pose poses[] = {
    {"MGac3",  MG03, TN03, "MGac00"},         // smiling
    {"MGac4",  MG04, TN02, "MGac001"},        // thinking
    {"MGac5",  MG05, TN05, "MGac002"},        // worried
    {"MGac6",  MG06, TN05, "MGac00"},         // serious
    {"MGac7",  MG07, TN03, "MGac001"},        // sad
    {"MGac8",  MG08, TN01, "MGac002"},        // delighted
    {"MGac9",  MG09, TN04, "MGac00"},         // teasing
    {"MGac10", MG10, TN02, "MGac001"},        // explaining
    {"MGac11", MG11, TN07, "MGac002", true},  // startled
    {"MGac12", MG12, TN07, "MGac002", true},  // the afro
  };
  // clang-format on
  for (const Pose& row : poses) {
    // The row is captured by value because the table is local and gone by the time the pose is
    // performed.
    define(std::string(row.name), [this, row] {
      // Mouth steps still due from a talking sequence would put their own picture over the afro.
      if (row.goddess == MG12) STOPonMa();
      platform.setPicture(MGMG, row.goddess);
      if (row.startling) popGoddess();
      platform.setPicture(TNTN, row.companion);
      setShown(!row.startling, TNhane);
      perform(row.wings);
    });
  }
}

void GameDirector::popGoddess() {
  playClip("MGMGpop", AMGMG);
  playClip("wingpop", Awing);
}

// The number takes the place of the underscore, so pose(3) performs "MGac3". Numbers 1 and 2 are
// the talking sequences, 3 to 12 the rows of definePoses.
void GameDirector::pose(int number) { perform(numbered("MGac_", number)); }

void GameDirector::poseForPage(const Ints& poses, int page) {
  // A page outside the list leaves the pose as it is.
  if (page >= 0 && page < std::ssize(poses)) pose(poses[page]);
}

// When a line starts.
void GameDirector::MGaction() {
  // The talk decides which counter is the page: with S1count at 2 the game-over talk takes pose
  // 10. The closing page is tested before the panel, because the hint's picture is still set there
  // while SHcount no longer names one of its pages.
  if (GnoST == Talk::kGameOver) {
    poseForPage({1, 2, 10}, S1count);
  } else if (GnoST == Talk::kIntroduction) {
    poseForPage({1, 10, 2, 8, 2, 1}, bookHHH);
  } else if (SHcount == Talk::kClosingPage) {
    pose(3);
  } else if (const Hint* hint = hintOnPanel()) {
    poseForPage(hint->poses, SHcount);
  } else {
    pose(9);
  }
}

// When its lower row starts.
void GameDirector::MGaction2() {
  // Most lines keep one pose throughout. The introduction changes to pose 2 on its first page, and
  // hint "18" changes from pose 1 to pose 2 on page 5.
  int next = kNone;
  if (GnoST == Talk::kIntroduction) {
    if (bookHHH == 0) next = 2;
  } else if (const Hint* hint = hintOnPanel(); hint != nullptr && hint->turn.page == SHcount) {
    next = hint->turn.pose;
  }
  if (next == kNone) return;
  // Without this the steps of the first pose would go on changing the picture under the new one.
  STOPonMa();
  pose(next);
}

void GameDirector::STOPonMa() { stop(poseSteps); }

// The companion drops, and catches itself.
void GameDirector::TNnoUS() {
  // These two steps are not among poseSteps, so STOPonMa does not reach them; silenceBook cancels
  // them by name.
  schedule(OP(TNnoS), 100);
  schedule(OP(TNnoU), 400);
}

void GameDirector::TNnoS() {
  hide(TNhane);
  platform.setPicture(TNTN, TN06);
}

void GameDirector::TNnoU() {
  platform.setPicture(TNTN, TN02);
  show(TNhane);
}

void GameDirector::dami() { MGdami = 1; }

}  // namespace kolvane
