// The window's loop in process, with SDL's dummy screen and with its sound written to a file; and once on a
// virtual screen.

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "hurrying.h"
#include "process.h"
#include "screen.h"

namespace kolvane {
namespace {

// A file that cannot be opened gives an empty string and no error, so a check that polls may ask
// before the file is there.
std::string contentsOf(const std::filesystem::path& file) {
  std::ostringstream bytes;
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  return bytes.str();
}

// Members are destroyed from the last to the first: the app goes before SDL's video, and the
// scratch folder, which takes the sound and the save, outlasts both.
class Windowed : public testing::Test {
 protected:
  Windowed() {
    // SDL reads these variables when it starts its video and audio, so they are set before
    // SDL_Init and before any App exists.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (scratch / "sound").c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "2", 1);  // ms for each buffer: faster than it would play
    video.emplace(SDL_Init(SDL_INIT_VIDEO), SDL_Quit, "video");
  }

  // Kept out of the constructor, so that a test can first put a save or a program into the scratch
  // folder.
  void start() {
    app.emplace(assets, scratch / "save");
    app->turn();
  }
  void send(SDL_Event event) {
    SDL_PushEvent(&event);
    app->turn();
  }
  void send(SDL_WindowEventID change) {
    SDL_Event event{.type = SDL_WINDOWEVENT};
    event.window.event = change;
    send(event);
  }
  // queueTap has the finger's coming down handled in a turn of its own; this turn takes the
  // lifting, which completes the tap.
  void tap(std::string_view button) {
    queueTap(*app, button);
    app->turn();
  }
  // The commands go straight to the game, past the window: no turn is run and no SDL event is
  // queued.
  void play(const std::vector<std::string>& commands) {
    for (const std::string& command : commands) Driver(app->game()).execute(command);
  }
  Engine& engine() { return app->game().engine; }
  bool shown(std::string_view object) { return engine().stage().find(object)->shown; }

  // Mix_LoadWAV converts to the format of the open mixer, so call this only once the audio is
  // open. The bytes are copied out before the chunk is freed.
  std::string samplesOf(std::string_view sound) const {
    const Owned<Mix_Chunk> chunk = own(Mix_LoadWAV(assets.sound(sound).c_str()), "sound");
    return {reinterpret_cast<char*>(chunk->abuf), chunk->alen};
  }
  // Whether the mixer puts out exactly these samples, from `since` bytes on.
  bool comesOut(const std::string& samples, size_t since) const {
    // The file grows while the mixer plays, so each try reads it afresh. The match is byte for
    // byte: another volume, or a second sound mixed in, would not match. `since` must not lie
    // beyond the end of the file.
    return eventually([&] {
      const std::string all = contentsOf(scratch / "sound");
      return memmem(&all[since], all.size() - since, samples.data(), samples.size()) != nullptr;
    });
  }
  size_t soundSoFar() const { return std::filesystem::file_size(scratch / "sound"); }

  const ScratchFolder scratch;
  const AssetFolder assets = AssetFolder::locate();
  std::optional<Library> video;
  std::optional<App> app;
};

TEST_F(Windowed, DrawsOnlyWhenSomethingHasChanged) {
  start();
  const int frames = app->framesDrawn();
  send(SDL_WINDOWEVENT_ENTER);
  send(SDL_WINDOWEVENT_MOVED);
  EXPECT_EQ(app->framesDrawn(), frames);
  send(SDL_WINDOWEVENT_EXPOSED);
  EXPECT_EQ(app->framesDrawn(), frames + 1);
  // This runs one turn, with the finger down. The lifting is still queued, so the second new frame
  // comes from the press alone.
  queueTap(*app, "TBK");
  EXPECT_EQ(app->framesDrawn(), frames + 2) << "a held button answers at once";
}

TEST_F(Windowed, SleepsUntilAnEventOnAStillScreen) {
  start();
  SDL_InitSubSystem(SDL_INIT_TIMER);
  const auto close = [](Uint32, void*) -> Uint32 {
    SDL_Event quit{.type = SDL_QUIT};
    // A timer's callback returns the milliseconds until its next call, and 0 ends it. A pushed
    // event gives 0; a failed push gives 1, and so another try after 1 ms.
    return SDL_PushEvent(&quit) < 0;
  };
  SDL_AddTimer(200, close, nullptr);
  EXPECT_FALSE(app->turn()) << "the turn ended before its only event";
}

TEST_F(Windowed, ResumesOnlyAfterAPause) {
  start();
  send(SDL_WINDOWEVENT_MAXIMIZED);
  send(SDL_WINDOWEVENT_RESTORED);
  // A restore with no minimising before it is not a return to the game, so the card stays away.
  EXPECT_FALSE(shown("advertCard"));
  send(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_TRUE(engine().paused());
  send(SDL_WINDOWEVENT_RESTORED);
  EXPECT_FALSE(engine().paused());
  EXPECT_TRUE(shown("advertCard"));
}

TEST_F(Windowed, ANoticeTakesOneTouchAndHoldsTheClock) {
  std::ofstream(scratch / "save") << "this is no save";
  testing::internal::CaptureStderr();
  start();
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(scratch / "save"));
  tap("TBK");
  EXPECT_FALSE(shown("TBK000"));
  EXPECT_EQ(engine().now(), 0);
  tap("TBK");
  EXPECT_TRUE(shown("TBK000"));
}

TEST_F(Windowed, ALinkReachesTheSystemAsOneUntouchedArgument) {
  // The script writes a bar after each argument it gets. A link split in two would leave a second
  // bar, and one that a shell had expanded would differ in its text.
  std::ofstream(scratch / "xdg-open") << "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.arguments\"\n";
  std::filesystem::permissions(scratch / "xdg-open", std::filesystem::perms::owner_all);
  // The scratch folder comes first in PATH, so the script is found ahead of an installed xdg-open.
  setenv("PATH", ((scratch / "").string() + ":" + getenv("PATH")).c_str(), 1);
  start();
  const std::string link = "https://example.com/?a=$(id)&b='c d';e";
  engine().openUrl(link);
  EXPECT_TRUE(eventually([&] { return contentsOf(scratch / "xdg-open.arguments") == link + "|"; }));
}

TEST_F(Windowed, ATapSounds) {
  start();
  play(commandsBefore("light"));
  // Silence first: with another sound still playing, the mixed samples would not match those of
  // the file.
  ASSERT_TRUE(eventually([] { return Mix_Playing(-1) == 0; }));
  const size_t before = soundSoFar();
  tap("menu");
  EXPECT_TRUE(comesOut(samplesOf("itemBaudio"), before));
}

// More effects than there are channels for them: the newest take the place of the oldest, never a source's.
TEST_F(Windowed, EffectsOverlapAndLeaveTheSourcesAlone) {
  constexpr int kSources = 7, kBell = 3, kAtOnce = 8;
  Speaker speaker(kSources);
  speaker.load(assets, std::array<std::string, 2>{"bell", "itemAaudio"});
  speaker.playSource(kBell, "bell", false, 1);
  for (int effect = 0; effect < 100; ++effect) speaker.playEffect("itemAaudio", 1);
  // The bell takes one channel, so more than 8 playing means that at least 8 effects sound at
  // once.
  EXPECT_GT(Mix_Playing(-1), kAtOnce);
  for (int source = 0; source < kSources; ++source) EXPECT_EQ(Mix_Playing(source), source == kBell) << source;
}

// The game asks 1.2 of the bell. The mixer goes no further than 1: the samples come out as baked.
TEST_F(Windowed, ALoudBellRingsAtFullVolumeAndNoLouder) {
  start();
  ASSERT_TRUE(eventually([] { return Mix_Playing(-1) == 0; }));
  const size_t before = soundSoFar();
  play({"press TBK", "wait 1.5"});
  EXPECT_TRUE(comesOut(samplesOf("bell"), before));
}

TEST_F(Windowed, TheBattleMusicStartsLoopsPausesAndStops) {
  constexpr size_t kSecond = size_t{2} * kSampleRate;
  const std::string silence(kSecond, '\0');
  start();
  const std::string music = samplesOf("battleLoop");
  // The last second of the music followed by its first: these bytes come out only where the loop
  // closes without a gap.
  const std::string join = music.substr(music.size() - kSecond) + music.substr(0, kSecond);
  // With a second of silence inside the music, finding silence later would not prove that it had
  // stopped.
  ASSERT_EQ(music.find(silence), std::string::npos);

  play(commandsBefore("battle"));
  EXPECT_TRUE(comesOut(join, 0));
  send(SDL_WINDOWEVENT_MINIMIZED);
  // Searching starts at the present end of the file, so that nothing played earlier can count.
  EXPECT_TRUE(comesOut(silence, soundSoFar()));
  send(SDL_WINDOWEVENT_RESTORED);
  EXPECT_TRUE(comesOut(join, soundSoFar()));
  // Coming back has brought up the advert's card, which is closed before the chapter's commands go
  // on.
  play({"press advertClose"});
  play(std::ranges::find(walkthrough(), "battle", &Chapter::name)->commands);
  EXPECT_TRUE(comesOut(silence, soundSoFar()));
}

// A window manager may size the window as it comes, before the game has drawn a frame. The whole of the
// new size shows the game, not just the part that the window first had.
TEST(WindowOnScreen, ShowsAllOfTheGameWhenSizedBeforeItsFirstFrame) {
#ifdef __SANITIZE_ADDRESS__
  const __lsan::ScopedDisabler driversOwnLeaks;  // they would hide what is under test
#endif
  constexpr int kWidth = 500, kHeight = 640;
  // The screen must exist before SDL_Init, which looks for a display to open.
  const VirtualScreen screen(kWidth, kHeight);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const Library video(SDL_Init(SDL_INIT_VIDEO), SDL_Quit, "video");
  const ScratchFolder scratch;
  const AssetFolder assets = AssetFolder::locate();
  App app(assets, scratch / "save");
  // No turn has run yet, so the new size comes before the first frame.
  ASSERT_EQ(runToEnd({"xdotool", "search", "--onlyvisible", "--name", "^Kolvane$", "windowmove", "0", "0",
                      "windowsize", std::to_string(kWidth), std::to_string(kHeight)})
                .status,
            0);
  const Image image(kWidth, kHeight);
  Painter(image.renderer(), assets).draw(app.game().engine.drawList());
  const Pixels wanted = pixelsOf(image);
  EXPECT_TRUE(eventually([&] {
    // On a still screen a turn sleeps until an event comes, and the polling would hang with it.
    SDL_Event nudge{.type = SDL_USEREVENT};  // each turn ends at once
    SDL_PushEvent(&nudge);
    app.turn();
    return distance(screen.pixels(), wanted) < 2;
  }));
}

}  // namespace
}  // namespace kolvane
