// Single steps: the order of what each one does, and the steps that only the scene may run.

#include <gmock/gmock.h>

#include "playing.h"

namespace kolvane {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// What a player could see or hear, in the order it happens.
std::vector<std::string> effects(Playing& p, std::string_view commands) {
  // The trace has more than a player notices, and only lines of these kinds are kept, in the order
  // of the trace. The spaces round each kind matter: without them " play " would also take in
  // playOnce and playClip. Of the setEnabled lines only those for xmenu pass.
  std::vector<std::string> seen;
  for (std::string& line : p.trace(commands, "")) {
    for (const char* kind : {" setPicture ", " playOnce ", " play ", " stop ", " playClip ", " setShown ",
                             " setTint ", " setEnabled xmenu "}) {
      if (line.find(kind) != std::string::npos) {
        seen.push_back(std::move(line));
        break;
      }
    }
  }
  return seen;
}

// The commands are a driver script. Each expected line starts with its time in milliseconds, so @0
// is an effect in the same instant as the command.
struct Case {
  const char* commands;
  std::vector<std::string> expected;
};

TEST(Steps, SoundAndPictureComeInTheirOrder) {
  const Case cases[] = {
      {"kado1", {"@0 playOnce audioSource e1audio", "@0 setPicture ga001 kadoLU"}},
      {"kado4", {"@0 setPicture ga001 kadoLS", "@0 playOnce audioSource e13audio"}},
      {"call ST000r1", {"@0 playOnce audioSource lightaudio", "@0 setPicture ga001 Grai"}},
      {"call kinOPmonitaon3", {"@0 playOnce audioSource kinkoAKEaudio", "@0 setPicture ga005H kinOP3"}},
      {"call kinOPmonitaon8", {"@0 setPicture ga005H kinOP8a", "@0 playOnce audioSource DR0audio"}},
      {"call kinOPmonitaon9", {"@0 play HHaudio", "@0 setPicture ga005H kinOP8b"}},
      {"call OPmonitaon3", {"@0 playOnce audioSource nobuaudio", "@0 setPicture ga001 OP1"}},
      {"call OPmonitaon7",
       {"@0 setShown last true", "@0 playOnce audioSource last01audio", "@0 playClip Alast www00"}},
      {"call monitaonnezi1",
       {"@0 setPicture ga001 tokei3", "@0 setEnabled xmenu true", "@0 playOnce audioSource tokei2audio"}},
      {"call wpasskai3",
       {"@0 setPicture ga001 hako2", "@0 setEnabled xmenu true", "@0 setShown Rgun true",
        "@0 playOnce audioSource hako01OPaudio"}},
  };
  // Every case gets a game of its own, so no picture or sound left by one can reach the next. The
  // match is exact: a missing line, an additional one or two that have changed places all fail.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.commands);
    Playing p;
    // The kado buttons can only be pressed in this view, while the steps run by call do not need
    // to be pressed.
    p.upTo("light").play("boL bokabee");
    EXPECT_THAT(effects(p, c.commands), ElementsAreArray(c.expected));
  }
}

// With an item that does not work: the first attack is heard after its notice shows, the second before.
TEST(Steps, TheAttackNoticeAndItsSoundComeInTheirOrder) {
  const auto notice = [](Playing& p, std::string_view commands) {
    std::vector<std::string> seen = effects(p, commands);
    // The attack sets off more than the notice, and the rest is dropped so that only the order of
    // these lines is compared.
    std::erase_if(seen, [](const std::string& line) {
      return line.find("DBkougeki") == std::string::npos && line.find("DRkouaudio") == std::string::npos;
    });
    return seen;
  };
  const std::vector<std::string> shown = {"@0 setShown DBkougeki true",
                                          "@0 playClip ADBkougeki ADBkougekizoomIn"};
  const std::string heard = "@0 playOnce audioSource DRkouaudio";
  Playing first;
  first.upTo("battle").play("BAok 1 box1");
  EXPECT_THAT(notice(first, "DRBAbo"), ElementsAre(shown[0], shown[1], heard));
  Playing second;
  // box0 is what works against the first attack, and it has to be used there to reach the second;
  // only then is box1 taken in hand.
  second.upTo("battle").play("BAok 1 box0 DRBAbo 1 box1");
  EXPECT_THAT(notice(second, "DRBAbo2"), ElementsAre(heard, shown[0], shown[1]));
}

TEST(Steps, ThoseOnlyTheSceneRunsDoWhatTheirNamesPromise) {
  // An empty list says that the step must show nothing at all. kbohikiR2 and kbohikiL2 act after
  // 300 milliseconds, so their scripts end in a wait of a second; without it the trace would stop
  // too soon. With hikijo set, neither may bring the picture back.
  const Case cases[] = {
      {"call kinOPmonitaonDRHB8", {"@0 setPicture ga005H DRHB8"}},
      {"call kinOPmonitaonDRHB8x", {"@0 setPicture ga005P DRHB8"}},
      {"call BAmonitaonP2", {"@0 setPicture ga005P DRBAp2", "@0 playOnce audioSource wing1audio"}},
      {"call BAmonitaonP9", {"@0 setPicture ga005P DRBAp9"}},
      {"call kAReda", {"@0 setPicture ga005P R1a"}},
      {"call kARed2; call kARed3", {}},
      {"call BAmonitaonxY01x", {"@0 setPicture ga005P DRxZ01", "@0 playOnce audioSource f03audio"}},
      {"call BAmonitaonxZa01x", {"@0 setPicture ga005P DRxZ01", "@0 playOnce audioSource f03audio"}},
      {"call BAmonitaonxY02x", {"@0 setPicture ga005P DRxZ02", "@0 playOnce audioSource f04audio"}},
      {"call BAmonitaonxZa02x", {"@0 setPicture ga005P DRxZ02", "@0 playOnce audioSource f04audio"}},
      {"call BAmonitaonAG2p", {"@0 play G2audio"}},
      {"call BAmonitaonDR1", {"@0 playOnce audioSource DRv1audio"}},
      {"call OPmonitaon8; call OPmonitaon12; call OPmonitaon16",
       {"@0 setTint last 1,1,1,0.2", "@0 setTint last 1,1,1,0.6", "@0 setTint last 1,1,1,1"}},
      {"call boJ3X", {"@0 setShown boJ3 false"}},
      {"call kbohikiR2; 1", {"@300 setPicture ga001 hikidasi"}},
      {"call kbohikiL2; 1", {"@300 setPicture ga001 hikidasi"}},
      {"set hikijo 1; call kbohikiR2; call kbohikiL2; 1", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.commands);
    Playing p;
    p.through("start");
    EXPECT_THAT(effects(p, c.commands), ElementsAreArray(c.expected));
  }
}

TEST(Steps, CancelListsThatOnlyTheSceneCallsStopTheirReactions) {
  Playing dodging;
  dodging.upTo("battle").play("BAok box5 DRBAbo 1");
  // Half a minute is long enough for a defeat still under way to show, so an empty trace means
  // that the whole reaction has been cancelled.
  EXPECT_THAT(dodging.trace("call STOPonB1; 30", "setPicture"), IsEmpty()) << "its defeat goes too";

  Playing provoked;
  provoked.upTo("battle").play("BAok DRBAbo 0.5");
  const auto frames = provoked.trace("call STOPonB2; 30", "setPicture");
  // Counting all the frames shows that nothing earlier than the hits slips through, and the two
  // ends fix the span: from 3000 to 5600 milliseconds.
  EXPECT_EQ(frames.size(), 13U) << "the twelve hits and the game-over screen are left";
  EXPECT_EQ(frames.front(), "@3000 setPicture ga005P DRxZ01");
  EXPECT_EQ(frames.back(), "@5600 setPicture clearG GOga");
}

TEST(Steps, SparedDefeatSparesAnyoneWhoHasDazzledTheDragon) {
  Playing waiting;
  waiting.upTo("battle").play("BAok 1");
  // Other effects may come along with the game over here, hence Contains. The second call in the
  // same game must then find the defeat already dealt out and do nothing.
  EXPECT_THAT(effects(waiting, "call BAmonitaonxZ03zz"), testing::Contains("@0 setPicture clearG GOga"));
  EXPECT_THAT(effects(waiting, "call BAmonitaonxZ03zz"), IsEmpty()) << "one game over";

  Playing dazzled;
  dazzled.upTo("battle").play("BAok box0 DRBAbo 1");
  // For this player the same step only silences the sound and sets no picture.
  EXPECT_THAT(effects(dazzled, "call BAmonitaonxZ03zz"), ElementsAre("@0 stop G2audio"));
  // Being spared here is not winning: 11 seconds later the defeat arrives by its own way.
  EXPECT_EQ(dazzled.play("11").picture("clearG"), "GOga") << "the light's own defeat still comes";
}

}  // namespace
}  // namespace kolvane
