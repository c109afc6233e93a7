/*
 * Plays seeded random games and cuts any that breaks the promise down to a short script.
 * RandomPlayer chooses what to do, and its step writes a line into the script before Watch runs
 * it, so the line that breaks something is in the script too. Watch compares the state before and
 * after each line, and at the end lets the timed calls run out and has the game solved. A breach
 * travels as an exception up to playAtRandom, which hands it to shorten; that replays shorter
 * scripts, each with a fresh Watch, and keeps those that end in the same message.
 */
#include <bitset>
#include <random>

#include "director/values.h"
#include "soak/promise.h"

namespace kolvane {
namespace {

// Runs a script a line at a time, and after each line looks whether anything has been lost.
class Watch {
 public:
  Watch() { findFields(); }

  Playing playing;

  void step(const std::string& line) {
    // The question has to be read before the line runs, because the answer may change it.
    // Resetting the records excuses the loss of records and items; the other new starts excuse
    // that of items alone.
    const bool resets = line == "press Ral" && *question_ == Question::kResetRecords;
    const bool startsAnew = resets || (line == "press Ral" && *question_ == Question::kNewGame) ||
                            (line == "press hazimekara" && playing.number("sixyoki") == 0);
    const std::bitset<64> itemsBefore = items();
    const std::bitset<64> recordsBefore = records();
    if (line == kKill) {
      playing.restart();
      // The pointers lead into the director of the run that has just ended, so they must be taken
      // again before anything is compared.
      findFields();
    } else if (line == kOffline) {
      playing.online = false;
    } else if (Driver::isCommand(line)) {
      playing.execute(line);
    }
    // The mask leaves what was set before and is not set now, so gains pass: from 0110 to 0011 it
    // leaves 0100, one loss.
    if (!resets && (recordsBefore & ~records()).any()) throw std::runtime_error("a record is lost");
    if (!startsAnew && (itemsBefore & ~items()).any()) throw std::runtime_error("an item is no longer taken");
    checkSlots();
  }

  void finish() {
    step("wait 60");
    // Time stands under the advert card until the player closes it.
    while (playing.game->engine.advertShown()) {
      step("press advertClose");
      step("wait 60");
    }
    // A call still due after a full minute of waiting is taken as one that renews itself for ever.
    if (playing.game->engine.timeToNextCall()) throw std::runtime_error("the timed calls never run out");
    if (playing.game->engine.stage().targets().empty()) throw std::runtime_error("nothing can be pressed");
    // This has to come before solve, which presses its way out of the view that the player left.
    checkNoLeftovers(playing);
    solve(playing);
  }

 private:
  template <class T>
  const T* field(const std::string& name) const {
    // T must be the very type that the field holds, since std::get throws on any other.
    return std::get<T*>(playing.game->director->findField(name)->value);
  }

  void findFields() {
    question_ = field<int>("alYOU");
    taken_ = field<Ints>("item12");
    slots_ = field<Texts>("box");
    names_ = field<Texts>("item");
    // This runs again after every kill, and without the clearing the old run's pointers would stay
    // in the list.
    records_.clear();
    for (int n = 1; n <= Record::kEscape; ++n)
      records_.push_back(field<int>("KIROpoiYOU" + std::to_string(n)));
  }

  // Bit n stands for item n, so kItems may not pass 64.
  std::bitset<64> items() const {
    std::bitset<64> bits;
    for (int item = 0; item < kItems; ++item) bits[item] = (*taken_)[item] != 0;
    return bits;
  }

  // Bit 0 stands for KIROpoiYOU1, as the fields count from 1.
  std::bitset<64> records() const {
    std::bitset<64> bits;
    for (size_t i = 0; i < records_.size(); ++i) bits[i] = *records_[i] != 0;
    return bits;
  }

  void checkSlots() const {
    const auto held = [&](int item) { return std::count(slots_->begin(), slots_->end(), (*names_)[item]); };
    const Ints& taken = *taken_;
    // A battery put into the light leaves its slot but still counts. With both taken and one of
    // them in the light, one slot and one half light make 2, as do the two taken flags.
    const auto inLight = held(Item::kHalfLight) + 2 * held(Item::kFullLight);
    bool whole =
        held(Item::kPlusDriver) + held(Item::kMinusDriver) == taken[Item::kPlusDriver] &&
        held(Item::kLight) + held(Item::kHalfLight) + held(Item::kFullLight) == taken[Item::kLight] &&
        held(Item::kBattery) + held(Item::kBattery2) + inLight ==
            taken[Item::kBattery] + taken[Item::kBattery2];
    // These never change their form, so each must lie in exactly one slot if taken and in none if
    // not; a double fails as well.
    for (const int item :
         {Item::kHandkerchief, Item::kLadder, Item::kCardKey, Item::kFinalKey, Item::kRocketPunch}) {
      whole = whole && held(item) == taken[item];
    }
    if (!whole) throw std::runtime_error("the slots do not hold the items taken");
  }

  const int* question_ = nullptr;
  const Ints* taken_ = nullptr;
  const Texts* slots_ = nullptr;
  const Texts* names_ = nullptr;
  std::vector<const int*> records_;
};

// Drops ever shorter stretches of the script, as long as the same thing breaks.
void shorten(Finding& finding) {
  Commands& script = finding.script;
  // The stretch is halved down to 8 and then falls by one: for 100 lines it is 50, 25, 12, 6, 5,
  // 4, 3, 2, 1.
  for (size_t stretch = script.size() / 2; stretch > 0; stretch = stretch > 8 ? stretch / 2 : stretch - 1) {
    for (size_t end = script.size(); end >= stretch;) {
      Commands shorter = script;
      shorter.erase(shorter.begin() + static_cast<ptrdiff_t>(end - stretch),
                    shorter.begin() + static_cast<ptrdiff_t>(end));
      // Another message means another fault, and following it would lose the one that was found.
      const bool same = replay(shorter) == finding.broken;
      if (same) script = shorter;
      // After a cut, or with a long stretch, the end moves by the whole stretch; a short one that
      // could not be cut slides by a single line, so that every position is tried.
      end -= same || stretch > 8 ? stretch : 1;
    }
  }
}

class RandomPlayer {
 public:
  explicit RandomPlayer(unsigned seed) : random_(seed) {}

  Commands script;

  void play(int touches) {
    if (below(8) == 0) step(std::string(kOffline));
    followWalkthrough();
    if (below(4) == 0) goToTheGuide();
    // Patience is how many of the gaps, from the front, this player draws from: with 3 the choice
    // is 0.017, 0 and 0.05, and only with 11 can the 12 come up.
    const size_t patience = 1 + below(kGaps.size());  // some players never wait long
    while (touches > 0) {
      const size_t dice = below(200);
      if (dice == 0) {
        step(std::string(kKill));
      } else if (dice == 1) {
        for (const char* line : {"pause", "wait 5", "resume"}) step(line);
      } else if (touch()) {
        --touches;
      } else {
        // Leaving the loop does not end the judgement: finish still looks at the game that has
        // come to a stop.
        if (!waitForATarget()) break;
        continue;
      }
      if (const std::string gap = kGaps.at(below(patience)); gap != "0") step("wait " + gap);
    }
    watch_.finish();
  }

 private:
  static constexpr std::array kGaps{"0.017", "0", "0.05", "0.11", "0.2", "0.35",
                                    "0.6",   "1", "1.9",  "4",    "12"};

  // The limit must not be 0. The standard fixes the numbers of mt19937 but not those of its
  // distributions, so the plain remainder gives a seed the same draws with every library.
  size_t below(size_t limit) { return random_() % limit; }

  void step(const std::string& line) {
    script.push_back(line);
    watch_.step(line);
  }

  void followWalkthrough() {
    // Chapters before the last are played whole, and of the last anything from no line to all of
    // them.
    const size_t last = below(walkthrough().size());
    for (size_t chapter = 0; chapter <= last; ++chapter) {
      const Commands& lines = walkthrough()[chapter].commands;
      const size_t count = chapter < last ? lines.size() : below(lines.size() + 1);
      for (size_t i = 0; i < count; ++i) step(lines[i]);
    }
  }

  // The book is five right touches away, so chance alone would seldom open it.
  void goToTheGuide() {
    step(std::string(kKill));
    if (!watch_.playing.live("start")) return;
    for (const char* line :
         {"press start", "wait 2", "press boL", "press boisu", "press book", "press bookON"})
      step(line);
  }

  // False if nothing will ever be live.
  bool waitForATarget() {
    Engine& engine = watch_.playing.game->engine;
    const GameTime start = engine.now();
    while (engine.stage().targets().empty() && engine.timeToNextCall())
      engine.advance(*engine.timeToNextCall());
    // The engine was moved on directly, without step, so the time that passed is written down as
    // one wait; otherwise a replay would press too early. 1500 milliseconds become "wait
    // 1.500000".
    script.push_back("wait " + std::to_string(static_cast<double>(engine.now() - start) / 1000));
    return !engine.stage().targets().empty();
  }

  // The slots and the menu are always there; they must not crowd out the rest.
  bool touch() {
    const std::vector<Target> targets = watch_.playing.game->engine.stage().targets();
    if (targets.empty()) return false;
    std::string name;
    // The third draw stands whatever it is. If half the targets are slots or the menu, they still
    // get one touch in eight.
    for (int tries = 0; tries < 3 && (name.empty() || name.starts_with("box") || name == "menu"); ++tries) {
      name = targets[below(targets.size())].object->data->name;
    }
    step("press " + name);
    return true;
  }

  std::mt19937 random_;
  Watch watch_;
};

}  // namespace

std::string replay(const Commands& script) {
  try {
    Watch watch;
    for (const std::string& line : script) {
      // Cutting lines may take away what made a later press possible, so such a press is skipped
      // instead of ending the replay. The 6 is the length of "press ".
      if (!line.starts_with("press ") || watch.playing.live(line.substr(6))) watch.step(line);
    }
    watch.finish();
  } catch (const std::exception& error) {
    return error.what();
  }
  return "";
}

std::optional<Finding> playAtRandom(unsigned seed, int touches) {
  RandomPlayer player(seed);
  try {
    player.play(touches);
  } catch (const std::exception& error) {
    Finding finding{error.what(), player.script};
    shorten(finding);
    return finding;
  }
  return {};
}

std::ostream& operator<<(std::ostream& out, const Finding& finding) {
  out << "# " << finding.broken << '\n';
  for (const std::string& line : finding.script) out << line << '\n';
  return out;
}

}  // namespace kolvane
