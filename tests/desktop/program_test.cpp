// The real program, on a virtual screen of its own.

#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>

#include "hosts/desktop/letterbox.h"
#include "hosts/desktop/sqlite_storage.h"
#include "playing.h"
#include "screen.h"

namespace kolvane {
namespace {

namespace fs = std::filesystem;
using std::to_string;
using testing::HasSubstr;

constexpr int kWidth = 500, kHeight = 640;  // wider than the canvas, so there are bars
constexpr double kAlike = 2;                // two renderers filter a little differently

class Program : public testing::Test {
 protected:
  Program() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

  // The program beside links to its assets, so that a test can spoil one.
  fs::path copyOf(const fs::path& program) const {
    const fs::path assets = fs::canonical(AssetFolder::locate().root);
    EXPECT_EQ(runToEnd({"cp", "--recursive", "--symbolic-link", assets, scratch / "assets"}).status, 0);
    fs::copy(program, scratch / "program");
    return scratch / "program";
  }

  const ScratchFolder scratch;
  const std::string save = scratch / "save";
};

// Plays the window with the real pointer. A twin of the game, in process, says what it must show.
class ProgramOnScreen : public Program {
 protected:
  // The graphics driver's own leaks would hide the status under test.
  ProgramOnScreen() { setenv("ASAN_OPTIONS", "detect_leaks=0", 1); }

  void launch(const Command& command) {
    game.emplace(command, Process::Errors::kWithOutput);
    const auto fillScreen = [] {
      return runToEnd({"xdotool", "search", "--onlyvisible", "--name", "^Kolvane$", "windowmove", "0", "0",
                       "windowsize", to_string(kWidth), to_string(kHeight)})
                 .status == 0;
    };
    bool found = false;
    if (!eventually([&] { return (found = fillScreen()) && showsTwin(1); })) {
      const Outcome outcome = game->finishWithin(0);
      FAIL() << (found ? "its window never showed what the twin does" : "no window of it came") << "; status "
             << outcome.status << ", and it said: " << outcome.output;
    }
  }

  // Starts a program that is to refuse to start. Its words come in a message box as well, on which the
  // program does not wait: it ends while the box is up, and Return closes the box. One that shows no box is
  // ended at once.
  Outcome refused(const Command& command, int boxSeconds = 20) {
    Process program(command, Process::Errors::kWithOutput);
    unsigned long box = 0;
    if (!eventually([&] { return (box = screen.dialog("Kolvane")) != 0; }, boxSeconds)) {
      ADD_FAILURE() << "no message box";
      return program.finishWithin(0);
    }
    const Outcome outcome = program.finishWithin(20);
    EXPECT_NE(outcome.status, -1) << "it waits on its box";
    runToEnd({"xdotool", "key", "--window", to_string(box), "Return"});
    EXPECT_TRUE(eventually([&] { return screen.dialog("Kolvane") == 0; })) << "the box stays";
    return outcome;
  }

  // Whether the window comes to show what the twin does now, rather than what it did before.
  bool showsTwin(int seconds = 60) {
    painter.draw(twin.game->engine.drawList());
    const Pixels wanted = pixelsOf(image);
    const auto arrived = [&] {
      const Pixels seen = screen.pixels();
      return distance(seen, wanted) < kAlike &&
             (shown.empty() || distance(seen, wanted) <= distance(seen, shown));
    };
    if (!eventually(arrived, seconds)) return false;
    shown = wanted;
    return true;
  }

  // The wipe swallows touches for a while after it has left the screen, so a click counts once it shows.
  void click(std::string_view button, GameTime settling = 1000) {
    Engine& engine = twin.game->engine;
    const Point at = engine.stage().reach(twin.object(button)).value();
    const Letterbox box(kWidth, kHeight);
    const std::string x = to_string(box.area.x + wholePixels(at.x * box.scale)),
                      y = to_string(wholePixels(at.y * box.scale));
    engine.touchDown(at);
    ASSERT_TRUE(eventually([&] {
      runToEnd({"xdotool", "mousemove", "0", "0", "mouseup", "1", "mousemove", x, y, "mousedown", "1"});
      return showsTwin(2);
    })) << button
        << " is not held";
    runToEnd({"xdotool", "mouseup", "1"});
    engine.touchUp(at);
    engine.advance(settling);
    ASSERT_TRUE(showsTwin()) << "after " << button;
  }

  const VirtualScreen screen{kWidth, kHeight};
  std::optional<Process> game;
  Playing twin;
  const Image image{kWidth, kHeight};
  Painter painter{image.renderer(), AssetFolder::locate()};
  Pixels shown;
};

TEST_F(ProgramOnScreen, IsPlayedKilledAndContinued) {
  ASSERT_NO_FATAL_FAILURE(launch({GAME_PROGRAM, "--save", save}));
  ASSERT_NO_FATAL_FAILURE(click("hazimekara", 3000));
  for (const char* button : {"TBKr", "TBKr", "TBKr", "boL", "boueki", "kboueki", "denti2", "batu"}) {
    ASSERT_NO_FATAL_FAILURE(click(button));
  }
  game.reset();
  EXPECT_EQ(SqliteStorage(save, {}).load(), twin.storage.values);
  EXPECT_NE(twin.storage.values.at("boxIN0"), 0);

  twin.restart();
  ASSERT_NO_FATAL_FAILURE(launch({GAME_PROGRAM, "--save", save}));
  ASSERT_NO_FATAL_FAILURE(click("start", 3000));
  ASSERT_NO_FATAL_FAILURE(click("box0"));

  const Outcome second = refused({GAME_PROGRAM, "--save", save});
  EXPECT_EQ(second.status, 1);
  EXPECT_THAT(second.output, HasSubstr(save));
}

// A build that bakes installs what it baked. One that borrows another's assets installs none: they are lent.
TEST_F(ProgramOnScreen, PlaysOnceInstalledAndWithoutSoundAndSavesInTheDataFolder) {
  const auto install = [&](const std::string& folder) {
    return runToEnd({CMAKE_PROGRAM, "--install", BUILD_FOLDER + folder, "--prefix", scratch / "usr"}).status;
  };
  ASSERT_EQ(install("/src/hosts/desktop"), 0);
  if (fs::exists(BUILD_FOLDER "/tools/cmake_install.cmake")) {
    ASSERT_EQ(install("/tools"), 0);
  } else {
    fs::create_directory(scratch / "usr/share");
    fs::create_symlink(AssetFolder::locate().root, scratch / "usr/share/kolvane");
  }
  ASSERT_NO_FATAL_FAILURE(
      launch({"env", "--chdir=/", "SDL_AUDIODRIVER=none", "XDG_DATA_HOME=" + (scratch / "data").string(),
              scratch / "usr/bin/kolvane"}));
  ASSERT_NO_FATAL_FAILURE(click("hazimekara", 3000));
  kill(game->id(), SIGTERM);
  const Outcome outcome = game->finish();
  EXPECT_EQ(outcome.status, 0);
  EXPECT_THAT(outcome.output, HasSubstr("no sound device"));
  EXPECT_EQ(outcome.output.find("kolvane: "), outcome.output.rfind("kolvane: ")) << outcome.output;
  EXPECT_TRUE(fs::exists(scratch / "data/kolvane/save.sqlite"));
}

TEST_F(ProgramOnScreen, NamesAMissingOrSpoiltAssetAndLeavesTheSaveAlone) {
  const fs::path program = copyOf(GAME_PROGRAM);
  for (const std::string name : {"pictures/DRBA2.webp", "sounds/battleLoop.flac", "font.ttf"}) {
    const fs::path asset = scratch / "assets" / name;
    fs::rename(asset, scratch / "kept");
    for (const char* fault : {"missing", "spoilt"}) {
      const Outcome outcome = refused({program, "--save", save});
      EXPECT_EQ(outcome.status, 1) << fault;
      EXPECT_THAT(outcome.output, HasSubstr(name)) << fault;
      EXPECT_FALSE(fs::exists(save));
      std::ofstream(asset) << "spoilt";
    }
    fs::rename(scratch / "kept", asset);
  }
}

// As a broken copy or a failing disk leaves them. Unchecked, the font cut short opens and shows every text
// blank, the picture and the sound stop the game only once they are played, and the table plays wrong.
TEST_F(ProgramOnScreen, NamesAnAssetDamagedSinceTheBuildAndLeavesTheSaveAlone) {
  const fs::path program = copyOf(GAME_PROGRAM);
  const auto cutInHalf = [](std::string& bytes) { bytes.resize(bytes.size() / 2); };
  const auto spoilAfterTheStart = [](std::string& bytes) {
    for (size_t i = 100; i < bytes.size(); ++i) bytes[i] = static_cast<char>(~bytes[i]);
  };
  const auto moveAHotspot = [](std::string& bytes) {
    const size_t digit = bytes.find_first_of("012345678", 100);
    ++bytes.at(digit);
  };
  const std::pair<std::string, std::function<void(std::string&)>> cases[] = {
      {"font.ttf", cutInHalf},
      {"pictures/DRBA2.webp", spoilAfterTheStart},
      {"sounds/battleLoop.flac", spoilAfterTheStart},
      {"scene/layout/14-wall4.toml", moveAHotspot},
  };
  for (const auto& [name, damage] : cases) {
    const fs::path asset = scratch / "assets" / name;
    std::ifstream baked(asset, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(baked), {}};
    fs::remove(asset);  // the link to the build's own
    damage(bytes);
    std::ofstream(asset, std::ios::binary) << bytes;
    const Outcome outcome = refused({program, "--save", save});
    EXPECT_EQ(outcome.status, 1) << name;
    EXPECT_THAT(outcome.output, HasSubstr("assets are damaged:\n  " + asset.string())) << name;
    EXPECT_FALSE(fs::exists(save));
    fs::remove(asset);
    fs::create_symlink(fs::canonical(AssetFolder::locate().root / name), asset);
  }
}

// What a player can mend comes first, and in Japanese: never a library's words alone, and never a wait on a
// pipe. A table that the build did not bake is refused, whatever it holds.
TEST_F(ProgramOnScreen, SaysThatTheInstallIsDamagedHoweverItIs) {
  const fs::path program = copyOf(GAME_PROGRAM);
  using Spoil = std::function<void(const fs::path&)>;
  const Spoil pipe = [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); };
  const Spoil loop = [](const fs::path& file) { fs::create_symlink(file.filename(), file); };
  const Spoil cover = [](const fs::path& file) {
    std::ofstream(file) << "[[objects]]\nname = \"cover\"\nrect = [0, 0, 720, 1280]\nfill = \"#000000\"\n";
  };
  const Spoil cutShort = [](const fs::path& file) {
    const std::string bytes(100, 'f');
    std::ofstream(file, std::ios::binary) << bytes;
  };
  const struct {
    const char* file;
    Spoil spoil;
    const char* said;
  } cases[] = {
      {"baked.txt", pipe, "assets are damaged:"},
      {"scene/layout/99-stray.toml", pipe, "assets are damaged:"},
      {"scene/layout/99-stray.toml", cover, "assets are damaged:"},
      {"font.ttf", cutShort, "assets are damaged:"},
      {"pictures/DRBA2.webp", loop, "assets cannot be read:"},
  };
  for (const auto& [name, spoil, said] : cases) {
    SCOPED_TRACE(name);
    const fs::path asset = scratch / "assets" / name;
    const bool baked = fs::exists(asset);
    fs::remove(asset);  // the link to the build's own
    spoil(asset);
    const Outcome outcome = refused({program, "--save", save});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.output,
                HasSubstr("kolvane: インストールされたゲームのファイルが、壊れているか足りません。\n"
                          "ゲームをインストールし直してください。\n"
                          "The installed game is damaged or incomplete. Install it again.\n" +
                          (said + ("\n  " + asset.string()))));
    EXPECT_FALSE(fs::exists(save));
    fs::remove(asset);
    if (baked) fs::create_symlink(fs::canonical(AssetFolder::locate().root / name), asset);
  }
}

// In Japanese first, as every refusal is.
TEST_F(ProgramOnScreen, SaysWhyASaveThatIsNoFileStopsIt) {
  fs::create_symlink("/dev/null", scratch / "nothing");
  constexpr const char* kNoFile =
      "kolvane: セーブの保存先がファイルではないため、セーブできません。\n"
      "保存先のファイルを確認してください。\n";
  const struct {
    Command command;
    std::string said;
  } cases[] = {
      {{GAME_PROGRAM, "--save", scratch / ""}, kNoFile + (scratch / "").string() + " is not a file"},
      {{GAME_PROGRAM, "--save", scratch / "nothing"}, kNoFile + std::string("/dev/null is not a file")},
      {{"env", "-u", "HOME", "-u", "XDG_DATA_HOME", GAME_PROGRAM},
       "kolvane: HOME が設定されていないため、セーブの保存先がありません。\n"
       "--save FILE で保存先のファイルを指定してください。\n"
       "HOME is not set, so there is no place for the save; name one with --save FILE\n"},
  };
  for (const auto& [command, said] : cases) {
    SCOPED_TRACE(command.back());
    const Outcome outcome = refused(command);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.output, HasSubstr(said));
  }
}

// At once, and with no box: there is nobody to see one, or to close it.
TEST_F(ProgramOnScreen, RefusesToRunUnseen) {
  for (const auto& [display, driver] : {std::pair{false, "x11"},
                                        {false, "offscreen"},
                                        {false, "dummy"},
                                        {true, "offscreen"},
                                        {true, "dummy"}}) {
    const std::string unseen = std::string(display ? "on a display, " : "") + driver;
    Command command = {"env", "SDL_VIDEODRIVER=" + std::string(driver), GAME_PROGRAM, "--save", save};
    if (!display) command.insert(command.begin() + 1, {"-u", "DISPLAY"});
    const Outcome outcome = Process(command, Process::Errors::kWithOutput).finishWithin(20);
    EXPECT_EQ(outcome.status, 1) << unseen;
    EXPECT_THAT(outcome.output, HasSubstr("make serve")) << unseen;
    EXPECT_EQ(screen.dialog("Kolvane"), 0) << unseen;
    EXPECT_FALSE(fs::exists(save));
  }
}

TEST_F(ProgramOnScreen, ARefusalWithNoBoxFailsAtOnce) {
  EXPECT_NONFATAL_FAILURE(refused({"sleep", "600"}, 1), "no message box");
}

TEST_F(Program, AnswersHelpAndBadOptionsWithTheUsage) {
  for (const auto& [option, status] : {std::pair{"--help", 0}, {"--save", 2}, {"--fullscreen", 2}}) {
    const Outcome outcome = runToEnd({GAME_PROGRAM, option});
    EXPECT_EQ(outcome.status, status) << option;
    EXPECT_THAT(outcome.output, HasSubstr("usage: kolvane")) << option;
  }
}

TEST_F(Program, TheDriverLoadsPicturesOnlyForAShot) {
  const std::string shot = "shot " + (scratch / "title.png").string();
  ASSERT_EQ(runToEnd({DRIVE_PROGRAM}, shot).status, 0);
  const Owned<SDL_Surface> title = own(IMG_Load((scratch / "title.png").c_str()), "shot");
  EXPECT_EQ(std::pair(title->w, title->h), std::pair(720, 1280));

  const fs::path driver = copyOf(DRIVE_PROGRAM);
  fs::remove_all(scratch / "assets/pictures");
  EXPECT_EQ(runToEnd({driver}, "press hazimekara\nwait 3").status, 0);
  EXPECT_THAT(runToEnd({driver}, shot).output, testing::ContainsRegex("error: .*webp"));
}

TEST_F(Program, TheDriverSaysWhyAShotCannotBeWritten) {
  for (const auto& [file, reason] : {std::pair{"/dev/full", "No space left on device"},
                                     {"/nonexistent/title.png", "No such file or directory"}}) {
    const Outcome outcome = runToEnd({DRIVE_PROGRAM}, std::string("shot ") + file);
    EXPECT_EQ(outcome.status, 1) << file;
    EXPECT_THAT(outcome.output, HasSubstr(std::string("error: ") + file + ": " + reason)) << file;
  }
}

}  // namespace
}  // namespace kolvane
