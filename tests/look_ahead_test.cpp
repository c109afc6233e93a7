// The look-ahead goes on from the game as it stands. It must find what a copy of the game played again from
// its first start finds, the way the site once looked ahead, at every step of a whole game.

#include <gmock/gmock.h>

#include "game/look_ahead.h"
#include "playing.h"

namespace kolvane {
namespace {

using testing::Contains;

constexpr GameTime kHorizon = 5000;
constexpr size_t kPresses = 4;

// The game played again from its first start with the same commands, on a copy that only listens.
class Replay final : public Host {
 public:
  explicit Replay(const std::vector<std::string>& commands) {
    game.engine.start();
    for (const std::string& command : commands) Driver(game).execute(command);
  }

  // What the steps due within the horizon show and play, after `first`.
  LookAhead::Found runAhead(const std::function<void()>& first = {}) {
    Engine& engine = game.engine;
    LookAhead::Found found;
    heard_ = &found.sounds;
    const auto look = [&] {
      for (const DrawItem& item : engine.drawList()) {
        if (item.kind == DrawItem::Kind::kPicture) note(found.pictures, item.content);
      }
    };
    if (first) {
      first();
      look();
    }
    // The player closes the advert card as it comes.
    const auto nextSight = [&] {
      engine.closeAdvert();
      return engine.timeToNextSight();
    };
    const GameTime end = engine.now() + kHorizon;
    for (auto wait = nextSight(); wait && engine.now() + *wait <= end; wait = nextSight()) {
      engine.advance(*wait);
      look();
    }
    heard_ = nullptr;
    return found;
  }

  std::optional<std::vector<LookAhead::Found>> pressAhead(size_t index) {
    if (const Millis wait = game.engine.stage().untilSeen(game.engine.now()); wait > 0)
      game.engine.advance(wait);
    const std::vector<Target> targets = game.engine.stage().targets();
    if (index >= targets.size()) return std::nullopt;
    std::vector<LookAhead::Found> each;
    for (std::optional<Point> at = targets[index].at; at && each.size() < kPresses;
         at = game.engine.stage().reach(*targets[index].object)) {
      each.push_back(runAhead([&] { game.engine.tap(*at); }));
    }
    return each;
  }

  void playEffect(std::string_view sound, float /*volume*/) override { hear(sound); }
  void playSource(int /*source*/, std::string_view sound, bool /*loop*/, float /*volume*/) override {
    hear(sound);
  }

  MemoryStorage storage;
  Game game{realScene(), *this, storage};

 private:
  static void note(std::vector<std::string>& names, std::string_view name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.emplace_back(name);
  }
  void hear(std::string_view sound) {
    if (heard_ != nullptr) note(*heard_, sound);
  }
  std::vector<std::string>* heard_ = nullptr;
};

TEST(LookAhead, FindsWhatAReplayOfTheWholeGameFindsAtEveryStep) {
  Playing live;
  // One copy is kept from look to look, as the site keeps it, and shows what a look leaves behind; every
  // other step, a new one shows what a look fails to take from the game.
  LookAhead kept(realScene(), *live.game);
  std::optional<LookAhead> fresh;
  std::vector<std::string> played;
  size_t looks = 0;
  const auto compare = [&] {
    SCOPED_TRACE("after " + (played.empty() ? "the start" : played.back()) + ", step " +
                 std::to_string(played.size()));
    LookAhead& ahead = played.size() % 2 == 0 ? fresh.emplace(realScene(), *live.game) : kept;
    EXPECT_EQ(ahead.ahead(kHorizon), Replay(played).runAhead());
    // Each look says how many buttons there are, and there are no more.
    size_t buttons = 0;
    for (size_t button = 0;; ++button) {
      const auto found = ahead.pressAhead({button}, kPresses, kHorizon, &buttons);
      ASSERT_EQ(found, Replay(played).pressAhead(button)) << "button " << button;
      if (!found) {
        EXPECT_EQ(button, buttons);
        break;
      }
      ++looks;
    }
  };
  compare();
  for (const Chapter& chapter : walkthrough()) {
    for (const std::string& command : chapter.commands) {
      live.execute(command);
      played.push_back(command);
      compare();
    }
  }
  EXPECT_GT(looks, played.size() * 3);
}

// Along a path, each look goes on from the game as it stood after the buttons before the last were pressed,
// kept from the look before while the game stands: it finds what a look that goes along the whole path from
// the game finds, at every step of a whole game, and first along the path that the last step left off.
TEST(LookAhead, FindsBehindAButtonWhatALookAlongTheWholePathFinds) {
  Playing live;
  LookAhead kept(realScene(), *live.game), plain(realScene(), *live.game);
  std::string after = "the start";
  size_t looks = 0;
  std::optional<size_t> leftOff;  // the first button of the last paths, if more than one went on from it
  const auto lookBehind = [&](const std::vector<size_t>& path) {
    size_t buttons = 0;
    plain.pressAhead({0}, kPresses, kHorizon);  // so that it keeps nothing from its last look
    const auto found = plain.pressAhead(path, kPresses, kHorizon, &buttons);
    size_t keptButtons = 0;
    EXPECT_EQ(kept.pressAhead(path, kPresses, kHorizon, &keptButtons), found)
        << "after " << after << ", behind " << path[0] << ": " << path[1];
    EXPECT_EQ(keptButtons, buttons);
    looks += found.has_value();
    return found.has_value();
  };
  const auto compare = [&] {
    if (leftOff) lookBehind({*leftOff, 1});
    size_t buttons = 0;
    plain.pressAhead({0}, kPresses, kHorizon, &buttons);
    for (size_t first = 0; first < buttons; ++first) {
      size_t brought = 0;
      while (lookBehind({first, brought})) ++brought;
      leftOff = brought > 1 ? std::optional(first) : std::nullopt;
    }
  };
  compare();
  for (const Chapter& chapter : walkthrough()) {
    for (const std::string& command : chapter.commands) {
      live.execute(command);
      after = command;
      compare();
    }
  }
  EXPECT_GT(looks, 1000U);
}

// A copy leaves out what no step of the game writes, and so must no step write it: through the whole
// walkthrough, and while the guide talks and gives a hint page after page.
TEST(LookAhead, NoStepOfTheGameWritesWhatACopyLeavesOut) {
  const Playing fresh;
  size_t fixed = 0;
  const auto expectUntouched = [&](Playing& live, const std::string& after) {
    fixed = 0;
    auto theirs = fresh.game->director->fields().begin();
    for (const Field& mine : live.game->director->fields()) {
      if (mine.role == Role::kFixed) {
        ++fixed;
        std::visit(
            [&](auto* value) {
              if constexpr (std::equality_comparable<decltype(*value)>) {
                EXPECT_EQ(*value, *std::get<decltype(value)>(theirs->value))
                    << mine.name << " after " << after;
              } else {
                ADD_FAILURE() << mine.name << " is fixed, and cannot be compared";
              }
            },
            mine.value);
      }
      ++theirs;
    }
  };
  Playing live;
  for (const Chapter& chapter : walkthrough()) {
    for (const std::string& command : chapter.commands) {
      live.execute(command);
      expectUntouched(live, command);
    }
  }
  Playing hinted;
  hinted.through("start").play("set bookHHH 999; set HINT1 18");
  for (const std::string step :
       {"boL", "boisu", "book", "bookON", "3.5", "mbookNO1", "2.5", "mbookQyes", "4", "advertClose", "1.6",
        "TAP 0.01 TAP", "TAP 0.01 TAP", "TAP 0.01 TAP", "TAP 0.01 TAP"}) {
    expectUntouched(hinted.play(step), step);
  }
  EXPECT_GT(fixed, 0);
}

// A clip may bring a picture in from nothing: the how-to-play book opens 2.4 s after はじめから, clear at
// first, and no later step comes to see it. Its first page is found all the same, from the title and after
// the press.
TEST(LookAhead, FindsAPictureThatItsClipBringsInFromNothing) {
  Playing live;
  LookAhead ahead(realScene(), *live.game);
  const std::vector<Target> targets = live.game->engine.stage().targets();
  const auto newGame = std::find_if(targets.begin(), targets.end(), [](const Target& target) {
    return target.object->data->name == "hazimekara";
  });
  ASSERT_NE(newGame, targets.end());
  const auto found = ahead.pressAhead({static_cast<size_t>(newGame - targets.begin())}, kPresses, kHorizon);
  ASSERT_TRUE(found);
  EXPECT_THAT(found->front().pictures, Contains("TBKg1"));

  live.play("hazimekara");
  EXPECT_THAT(ahead.ahead(kHorizon).pictures, Contains("TBKg1"));
  live.play("2.4");
  EXPECT_EQ(live.picture("TBK001"), "TBKg1");
}

// Behind the button that opens a close-up lie the buttons of the close-up: the letter box's dials, each
// turned four times, are found from the view that shows the box before it is opened.
TEST(LookAhead, FindsWhatTheButtonsOfACloseUpWouldShowFromTheButtonThatOpensIt) {
  Playing live;
  live.upTo("light").play("boL; bohako");
  LookAhead ahead(realScene(), *live.game);
  const std::vector<Target> targets = live.game->engine.stage().targets();
  const auto opener = std::find_if(targets.begin(), targets.end(), [](const Target& target) {
    return target.object->data->name == "kbohako";
  });
  ASSERT_NE(opener, targets.end());
  const size_t index = opener - targets.begin();

  std::vector<std::string> shown;
  size_t dials = 0;
  for (size_t button = 0;; ++button) {
    const auto found = ahead.pressAhead({index, button}, kPresses, kHorizon, &dials);
    if (!found) {
      EXPECT_EQ(button, dials);
      break;
    }
    for (const LookAhead::Found& press : *found)
      shown.insert(shown.end(), press.pictures.begin(), press.pictures.end());
  }
  EXPECT_FALSE(ahead.pressAhead({targets.size()}, kPresses, kHorizon));
  EXPECT_FALSE(ahead.pressAhead({index, 1000}, kPresses, kHorizon));
  live.play("kbohako");
  for (int press = 1; press <= 4; ++press) EXPECT_THAT(shown, Contains(live.play("bo1I").picture("meta1")));
}

}  // namespace
}  // namespace kolvane
