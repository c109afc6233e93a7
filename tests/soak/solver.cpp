// A player who knows every code, sees what is done already, and does the rest.

#include "director/values.h"
#include "soak/promise.h"

namespace kolvane {
namespace {

class Solver {
 public:
  explicit Solver(Playing& playing) : p_(playing) {}

  void solve() {
    reachAWall();
    // With the key in hand only the door is left. Otherwise the order matters: the full light and
    // the driver are needed for the basement, and the light and the punch for the dragon.
    if (!has(Item::kFinalKey)) {
      makeLight();
      takeDriverAndPunch();
      openBasement();
      unlockSafe();
      beatDragon();
    }
    use("最終鍵");
    at(Wall::kDoor, "bodoa doornobu nobu 14 Lal");
    if (!p_.shown("clearG") || p_.picture("clearG") != "CLga" || !p_.live("boTAI2")) {
      throw std::runtime_error("the key did not lead to the clear screen");
    }
  }

 private:
  bool done(const std::string& flag) { return p_.number(flag) != 0; }
  bool has(int item) { return done("item12[" + std::to_string(item) + "]"); }

  // Takes the first way out of whatever is open, again and again.
  void reachAWall() {
    constexpr int kMostPresses = 60;
    constexpr const char* kWaysOut[] = {
        "advertClose", "netwaku", "Lal",        "TBKr",      "BAok",    "mbookQno", "mbookNO4", "TAP",
        "boTAI2",      "start",   "hazimekara", "boGOCONTE", "menuOFF", "batu",     "boS2",     "boS"};
    // The table is in order of preference, since the first name in it that is live is pressed. boL
    // being live is the sign of a wall, and the wait lets running scenes end before each look.
    for (int presses = 0; presses < kMostPresses; ++presses) {
      p_.execute("wait 30");
      if (p_.live("boL")) return;
      const auto* way =
          std::find_if(std::begin(kWaysOut), std::end(kWaysOut), [&](auto* name) { return p_.live(name); });
      if (way == std::end(kWaysOut)) throw std::runtime_error("there is no way on");
      p_.play(*way);
    }
    throw std::runtime_error("the ways out lead in a circle");
  }

  void at(int wall, std::string_view commands) {
    reachAWall();
    // Each boL adds one to viewIDO and wraps after four, and the added 4 keeps the remainder from
    // going negative: from 3 to 0 takes one turn, from 1 to 0 three.
    for (int turns = (wall - p_.number("viewIDO") + 4) % 4; turns > 0; --turns) p_.play("boL");
    p_.play(commands);
  }

  std::optional<std::string> slotOf(std::string_view item) {
    for (int slot = 0; slot < kSlots; ++slot) {
      if (p_.get("box[" + std::to_string(slot) + "]") == item) return "box" + std::to_string(slot);
    }
    return {};
  }

  void use(std::string_view item) {
    const std::optional<std::string> slot = slotOf(item);
    if (!slot) throw std::runtime_error(std::string(item) + " is in no slot");
    // A press on the slot already in hand would open the item, which is what inspect does on
    // purpose.
    if (p_.get("onitem") != item) p_.play(*slot);
  }

  void inspect(std::string_view item) {
    use(item);
    p_.play(*slotOf(item));
  }

  void makeLight() {
    if (!has(Item::kLight)) {
      at(Wall::kChair, "bohako kbohako");
      p_.play(done("hakoake00") ? "raito batu" : "bo1I*3 bo2I bo3I*4 bo4I*2 kaiI raito batu");
    }
    if (!has(Item::kBattery2)) at(Wall::kChair, "boueki kboueki denti2 batu");
    if (!has(Item::kBattery)) at(Wall::kDevice, "bopiano kbopiano denti batu");
    for (const char* battery : {"電池", "電池２"}) {
      // A battery that is in no slot is already in the light, so there is nothing to do for it.
      if (!slotOf(battery)) continue;
      // The first battery turns ライト into ライト１ and the second goes into that, so the name to look
      // for depends on how far the light has come.
      inspect(slotOf("ライト") ? "ライト" : "ライト１");
      use(battery);
      p_.play("itembodenti batu");
    }
  }

  void takeDriverAndPunch() {
    if (!has(Item::kPlusDriver)) {
      at(Wall::kDesk, "botukue boS botukue kbohikidasi");  // going back clears the count of presses
      if (!done("hikijo")) p_.play("kbohikiR 1 kbohikiL 1 kbohikiR 1 kbohikiR 1 kbohikiL 1 kbohikiR");
      p_.play("kbohikiake dora batu");
    }
    if (!has(Item::kRocketPunch)) {
      at(Wall::kDesk, "botukue khako pass");
      if (!done("passkai")) p_.play("boS pass bo1 bo2*2 bo4*5 bo5*8 4");  // going back clears the dials
      p_.play("Rgun batu");
    }
  }

  void openBasement() {
    if (!done("dengen004")) {
      // If the player has left the driver turned to minus, it is turned back first, because the
      // next use looks for it under its plus name and throws if no slot has it.
      if (slotOf("マイナスドラ")) {
        inspect("マイナスドラ");
        p_.play("dorabun2 doraX dorapula batu");
      }
      use("プラスドラ");
      at(Wall::kDevice, "botobira kbotobiramae dengen neziy 2");
    }
    if (!done("ga004tobirakai")) {  // switching off clears the wheels
      at(Wall::kDevice,
         "botobira kbotobiramae dengen 1 close 1 dengen 1 bo1y*3 sbo2*9 bo4y*6 sbo5*12 bo6y*13 kai");
    }
    // This is needed even if the light below is already on: unlockSafe and beatDragon start
    // pressing from the basement and do not go there themselves.
    goDown();
    if (done("ga005raitoON")) return;
    use("ライト２");
    p_.play("raitoON 1 kbotan kboPUSE boS");
  }

  void goDown() { at(Wall::kDevice, "botobira ktobiramae2 tikahe hazimebo"); }

  void face(const std::string& statue, int facing) {
    // A statue turns one step with each press and comes round after four: from 1 to 4 takes three
    // presses, from 4 to 2 two, and from 4 to 4 none.
    for (int turns = (facing - p_.number(statue) + 4) % 4; turns > 0; --turns) p_.play(statue + "XXX");
  }

  void unlockSafe() {
    if (!done("sekizouON")) {
      p_.play("sekiL");
      face("sekiLW", 4);
      face("sekiLB", 2);
      p_.play("3 boS sekiR");
      face("sekiRB", 3);
      face("sekiRW", 4);
      p_.play("3 boS");
    }
    if (!has(Item::kCardKey)) p_.play("kinkoZ bokinkoL card batu boS*2");
    // Once the card has been used on the safe, the fight can follow at once.
    if (done("cardjo")) return;
    use("カードキー");
    p_.play("kinkoZ pass5 passcard 4 boS*2");
  }

  void beatDragon() {
    if (!done("ga006KO")) {
      // The item in hand decides each attack, so the light must be chosen before DRBAbo and the
      // punch before DRBAbo2.
      use("ライト２");
      p_.play("kinkoZ kinkoTE kinkoTEOP 0.5 boL5 16 BAok DRBAbo 1");
      use("ロケットパンチ");
      p_.play("DRBAbo2 4");
    }
    // The dragon may have been beaten without the key being picked up, so this stands outside the
    // condition.
    p_.play("kinkoZ Skeybo batu");
  }

  Playing& p_;
};

}  // namespace

void solve(Playing& playing) { Solver(playing).solve(); }

}  // namespace kolvane
