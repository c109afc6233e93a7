// Loading the scene, the values that it may give, and a tour of all that it shows.

#include <gmock/gmock.h>

#include <unistd.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "playing.h"

namespace kolvane {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The reference is into the scene passed in, so a test edits that scene directly. The name must be
// one that the scene has, as the result of the search is used unchecked.
ObjectData& objectIn(SceneData& scene, std::string_view name) {
  return *std::find_if(scene.objects.begin(), scene.objects.end(), [&](auto& o) { return o.name == name; });
}

TEST(Scene, MalformedFileIsRefusedWithItsNameAndTheFault) {
  // Each row goes with a part of the message it must bring. The row for boL is complete in itself
  // and fails only because the real layout has a boL already.
  const std::pair<const char*, const char*> cases[] = {
      {"{ name = ", ":1:"},
      {R"({ name = "a" })", "a: lacks rect"},
      {R"({ name = "a", rect = [1, 2, 3] })", "a: rect takes 4"},
      {R"({ name = "a", rect = [1, 2, 3, 4], shown = 1 })", "a.shown: a value of the wrong kind"},
      {R"({ name = "a", rect = [1, 2, 3, 4], prss = "b" })", "a: unknown key prss"},
      {R"({ name = "a", rect = [1, 2, 3, 4], fill = "#12345g" })", "a: fill must be"},
      {R"({ name = "a", rect = [1, 2, 3, 4], clips = { b = "c" } })", "a: no motion is named c"},
      {R"({ name = "boL", rect = [1, 2, 3, 4] })", "boL: a second object"},
  };
  // The process id keeps test runs that go on at the same time out of each other's folder.
  const fs::path folder = fs::path(testing::TempDir()) / ("kolvane-scene-" + std::to_string(getpid()));
  const fs::path source = KOLVANE_SOURCE "/scene";
  fs::create_directories(folder);
  // With no options given, fs::copy takes the files directly inside layout and refuses to
  // overwrite, so the folder has to be a new one.
  for (const char* part : {"layout", "motions.toml", "scene.toml"}) fs::copy(source / part, folder / part);
  for (const auto& [row, fault] : cases) {
    // Opening the file anew empties it, so one row is at fault at a time. The unnamed stream is
    // closed at the end of the statement, before loadScene reads the file.
    std::ofstream(folder / "layout/99-bad.toml") << "objects = [" << row << "]";
    EXPECT_THAT([&] { loadScene(folder); },
                ThrowsMessage<SceneError>(AllOf(HasSubstr("99-bad.toml"), HasSubstr(fault))));
  }
  // The last bad row has to go first, or the loads below could fail on it instead of on their own
  // added line.
  fs::remove(folder / "layout/99-bad.toml");

  // The other two files, each with a line added at its end: scene.toml ends in its values.
  const std::tuple<const char*, const char*, const char*> endings[] = {
      {"scene.toml", "viewIDO = 2.0", "viewIDO: a value of the wrong kind"},
      {"scene.toml", "onitem = true", "onitem: a value of the wrong kind"},
      {"scene.toml", R"(boxjo = [0, "1"])", "boxjo: a value of the wrong kind"},
      {"scene.toml", "boxjo = [", ""},
      {"scene.toml", "[ends.thin]\nsize = [100, 96]\nend = 50",
       "thin: its ends must fill less than its width"},
      {"motions.toml", "late = [{ at = 9 }, { at = 5 }]", "late: keys out of order"},
      {"motions.toml", "still = []", "still: has no keys"},
  };
  // Two lines sit right at a limit or just past it: two ends of 50 fill all of a width of 100,
  // where they must fill less, and a key at 5 comes after one at 9.
  for (const auto& [file, line, fault] : endings) {
    fs::copy_file(source / file, folder / file, fs::copy_options::overwrite_existing);
    std::ofstream(folder / file, std::ios::app) << line << "\n";
    EXPECT_THAT([&] { loadScene(folder); },
                ThrowsMessage<SceneError>(AllOf(HasSubstr(std::string(file) + ":"), HasSubstr(fault))))
        << line;
    // The file is made whole again at once, so that a fault in scene.toml is gone by the time
    // motions.toml has its turn.
    fs::copy_file(source / file, folder / file, fs::copy_options::overwrite_existing);
  }
  // With the faults taken out the same folder loads, which shows that the added lines caused the
  // refusals and not the copying.
  EXPECT_NO_THROW(loadScene(folder));
  fs::remove_all(folder);
}

TEST(Scene, EverythingMissingIsNamedAndTheStoreIsUntouched) {
  SceneData scene = realScene();
  // The two lists are one short each: five entries where passnum needs 6, and fifteen where SSS1Ex
  // needs 16.
  scene.values.insert(
      {{"nonsense", 1}, {"viewIDO", "three"}, {"passnum", Ints(5)}, {"SSS1Ex", Texts(15)}, {"color1", 1}});
  objectIn(scene, "boL").name = "gone";
  objectIn(scene, "boR").press.clear();
  objectIn(scene, "labelA").text.reset();
  objectIn(scene, "MGMG").clips.erase("MGMGpop");
  scene.sources.pop_back();

  Host host;
  MemoryStorage storage;
  storage.values = {{"HINT1", 5}, {"sixyoki", 1}};
  const SavedValues saved = storage.values;
  // The scene is captured by reference, so each call builds a game from the scene as it is then,
  // including the fresh one assigned further down.
  const auto load = [&] { Game(scene, host, storage); };
  // All ten faults are in the scene together and each is looked for in the message of a load, so a
  // check that stopped at the first fault would fail here.
  for (const char* fault :
       {"scene.toml: no field is named nonsense", "viewIDO has a value of the wrong kind", "passnum needs 6",
        "SSS1Ex needs 16", "color1 is private", "no object boL", "boR lacks `press`", "labelA lacks `text`",
        "MGMG lacks the clip MGMGpop", "7 sources"}) {
    EXPECT_THAT(load, ThrowsMessage<SceneError>(HasSubstr(fault)));
  }
  // boR cannot lack its press and have a wrong one at once, so this fault needs a scene of its
  // own.
  scene = realScene();
  objectIn(scene, "boR").press = "wboRR";
  EXPECT_THAT(load, ThrowsMessage<SceneError>(HasSubstr("boR runs wboRR")));
  // The storage had values in it before the first refused start, so a game that wrote its defaults
  // or cleared the storage before it checked the scene would show here.
  EXPECT_EQ(storage.values, saved);
}

TEST(Scene, ItsValuesReplaceTheDefaults) {
  SceneData scene = realScene();
  // A list from the scene stands in for the whole field: only index 2 is set here, and boxjo[19]
  // must read 0.
  Ints marks(20);
  marks[2] = 1;
  scene.values.insert({{"boxjo", marks}, {"ST00", 1}, {"kadoRraito", 1}, {"F01", "CLga"}, {"viewIDO", 3}});
  Playing p({}, scene);
  EXPECT_EQ(p.get("boxjo[19]"), "0");
  EXPECT_EQ(p.get("viewIDO"), "3");
  EXPECT_TRUE(p.shown("boxha2") && p.shown("white00") && p.shown("kboLRraito"));
  EXPECT_EQ(p.picture(), "Rraito");
  EXPECT_EQ(p.picture("ga0"), "CLga");
  EXPECT_EQ(p.get("F01"), "CLga");
  // This comes last because playing on changes p: white00 was shown above and must be gone by now.
  EXPECT_FALSE(p.play("1").shown("white00"));
}

// Its ends are measured out of its size, in its drawing's units.
TEST(Scene, APictureWithEndsHasTheSizeOfItsDrawing) {
  // Without this, a scene that had lost its ends would pass with nothing compared.
  ASSERT_FALSE(realScene().ends.empty());
  for (const auto& [name, ends] : realScene().ends) {
    // If no drawing has the name, this stays empty and the comparison below fails, so a missing
    // drawing is noticed too.
    std::string viewBox;
    for (const auto& file : fs::recursive_directory_iterator(KOLVANE_SOURCE "/scene/art")) {
      if (file.path().filename() != name + ".svg") continue;
      std::stringstream text;
      text << std::ifstream(file.path()).rdbuf();
      const std::string svg = text.str();
      // The 9 is the length of the text searched for, up to and including its opening quote. From
      // viewBox="0 0 100 96" the next line cuts out 0 0 100 96.
      const auto at = svg.find("viewBox=\"") + 9;
      viewBox = svg.substr(at, svg.find('"', at) - at);
    }
    std::ostringstream size;
    size << "0 0 " << ends.width << ' ' << ends.height;
    EXPECT_EQ(viewBox, size.str()) << name;
  }
}

// A press of xname runs wname, but for these.
TEST(Scene, EachButtonRunsTheOperationOfItsName) {
  std::map<std::string, std::string> others{{"xboS", "idoS"},
                                            {"xmbookQyes", "mbookmQyes"},
                                            {"xmbookQno", "mbookmQno"},
                                            {"xKIROrese", "KIROrise"},
                                            {"xdenti2", "kbodenti2"},
                                            {"xpulasnezi1", "plusnezi1"},
                                            {"xkiyata", "kixyata"},
                                            {"xkai", "enter"},
                                            {"xtokei5", "wtokei"},
                                            {"xsekiLWXXX", "wsekiLW"},
                                            {"xsekiLBXXX", "wsekiLB"},
                                            {"xsekiRWXXX", "wsekiRW"},
                                            {"xsekiRBXXX", "wsekiRB"},
                                            {"xkboLRraito", "wkboLRratio"},
                                            {"xkbohikiake", "whikiake"},
                                            {"xbodoa", "wbotukue3"},
                                            {"xkbotanasita", "wkbotanasitaA"},
                                            {"xtanaake", "wtanaOP"},
                                            {"netwakubo", "wnetwakubo"},
                                            {"xboTAI2", "wboTAI"}};
  for (int n = 0; n <= 6; ++n) others["xbox" + std::to_string(n)] = "Box" + std::to_string(n);
  for (int n = 1; n <= 4; ++n) others["xkado" + std::to_string(n)] = "kado" + std::to_string(n) + "x";
  // This starts at 2 because xpulasnezi1 is in the table above, with an operation that has no
  // leading w.
  for (int n = 2; n <= 4; ++n) others["xpulasnezi" + std::to_string(n)] = "wplusnezi" + std::to_string(n);

  const Playing p;
  int buttons = 0;
  for (const Field& field : p.game->director->fields()) {
    if (!std::holds_alternative<Button*>(field.value)) continue;
    ++buttons;
    const Button button = *std::get<Button*>(field.value);
    // A button's id is the index of its object on the stage.
    const ObjectData& object = *p.game->engine.stage().objects()[button.id].data;
    const auto other = others.find(field.name);
    // The first letter is swapped for a w, so xboL must run wboL, unless the table has an entry
    // for the field.
    EXPECT_EQ(object.press, other == others.end() ? "w" + field.name.substr(1) : other->second) << field.name;
    EXPECT_EQ(object.name, field.name == "netwakubo" ? "netwaku" : field.name.substr(1));
  }
  // The loop passes over fields that are not buttons, so the count catches a button that drops out
  // of the list. It has to be changed along with the number of buttons.
  EXPECT_EQ(buttons, 178);
}

// Notes what has been shown and pressable, and checks each moment's targets.
struct Tourist {
  // Both sets grow over all the scripts that one tourist follows, and the test subtracts them from
  // what exists at the end.
  std::set<std::string> pictures, buttons;

  void look(const Playing& p) {
    for (const DrawItem& item : p.game->engine.drawList()) pictures.insert(item.content);
    const Stage& stage = p.game->engine.stage();
    for (const char* never :
         {"KKKyou", "SNSmenu", "Fsns", "Tsns", "SNStozi", "boJ1", "boJ2", "boJ3", "boJ4", "box0k", "box5k"}) {
      ASSERT_FALSE(p.shown(never)) << never;
    }
    const std::span<const StageObject> all = stage.objects();
    for (auto button = all.begin(); button != all.end(); ++button) {
      // The search for a screen starts just after the button, since objects later in the list lie
      // above earlier ones. The screen has to cover the button's whole area, not a part of it.
      if (!button->isLive() || stage.reach(*button)) continue;
      // A live button out of reach is fine only under a screen that takes every touch meant for it.
      const bool screened = std::any_of(button + 1, all.end(), [&](const StageObject& above) {
        return above.stopsTouches() && above.data->blocks && above.data->area.contains(button->data->area);
      });
      ASSERT_TRUE(screened) << button->data->name << " is live but no finger can reach it";
    }
    const std::vector<Target> targets = stage.targets();
    for (const Target& target : targets) {
      const ObjectData& a = *target.object->data;
      buttons.insert(a.name);
      ASSERT_TRUE(a.area.width >= 88 && a.area.height >= 88 && kCanvas.contains(a.area))
          << a.name << " is too small";
      // A target is compared with itself as well, which passes because an area contains itself.
      // One target may lie wholly inside another, but two that overlap only in part fail, as a
      // touch there would be ambiguous.
      for (const Target& other : targets) {
        const ObjectData& b = *other.object->data;
        ASSERT_TRUE(!a.area.overlaps(b.area) || a.area.contains(b.area) || b.area.contains(a.area))
            << a.name << " overlaps " << b.name;
      }
    }
  }

  void follow(const std::string& script) {
    Playing p;
    Engine& engine = p.game->engine;
    std::ifstream file(KOLVANE_SOURCE "/tests/scripts/" + script);
    // The look is the loop's step, so it follows each line, even one left by continue. A failed
    // ASSERT only returns from look, so the loop has to ask for the failure itself in order to
    // stop.
    for (std::string line; std::getline(file, line) && !testing::Test::HasFatalFailure(); look(p)) {
      if (!line.starts_with("wait ")) {
        if (Driver::isCommand(line)) p.execute(line);
        continue;
      }
      // Waits are written in seconds and the engine counts in thousandths: "wait 2.5" ends 2500
      // after now.
      const GameTime until = engine.now() + std::llround(std::stod(line.substr(5)) * 1000);
      for (; engine.now() < until && !engine.advertShown(); look(p)) {  // time stands under the card
        // Time moves from one due call to the next, so that a picture shown only briefly is still
        // looked at. With 2500 left and a call due in 400, it advances by 400; with no call due,
        // until is at least as large as what is left, so the whole 2500 is taken.
        engine.advance(std::min(until - engine.now(), engine.timeToNextCall().value_or(until)));
      }
    }
  }
};

TEST(Scene, TourShowsEveryPictureAndReachesEveryButton) {
  Tourist tourist;
  tourist.follow("walkthrough.txt");
  tourist.follow("tour.txt");
  Playing offline;
  // This is set before any play, so the whole passage is gone through offline. The tourist then
  // looks once, at the state it ends in.
  offline.online = false;
  tourist.look(
      offline.through("start").play("set bookHHH 999; boL boisu book bookON 3.5 mbookNO1 2.5 mbookQyes"));

  // Only spare steps set the first four; DRBAX9 is due together with DRBAX8; an empty slot is hidden.
  std::set<std::string> unseen;
  for (const std::string& picture : offline.game->engine.assets().pictures) {
    if (!tourist.pictures.contains(picture)) unseen.insert(picture);
  }
  // The match is exact both ways: a picture that is newly missed fails, and so does one of these
  // six once the tour shows it.
  EXPECT_THAT(unseen, testing::UnorderedElementsAre("DRHB8", "DRBAp2", "DRBAp9", "R1a", "DRBAX8", "kara"));

  // Whatever was shown has its drawing, art/PLACE/NAME.svg, even where the baked pictures are old ones.
  std::set<std::string> undrawn;
  for (const std::string& picture : offline.game->engine.assets().pictures) {
    if (tourist.pictures.contains(picture)) undrawn.insert(picture);
  }
  // Each drawing found strikes out the picture of its name. Those under parts do not count, so a
  // shown picture that exists only there is still reported.
  for (const auto& file : fs::recursive_directory_iterator(KOLVANE_SOURCE "/scene/art")) {
    if (file.path().parent_path().filename() != "parts") undrawn.erase(file.path().stem().string());
  }
  EXPECT_THAT(undrawn, testing::IsEmpty());

  std::set<std::string> unreached;
  for (const ObjectData& object : realScene().objects) {
    if (!object.press.empty() && !tourist.buttons.contains(object.name)) unreached.insert(object.name);
  }
  // These three are among the objects that look insists are not shown, so no script can reach
  // them.
  EXPECT_THAT(unreached, testing::UnorderedElementsAre("Fsns", "Tsns", "SNStozi"));
}

}  // namespace
}  // namespace kolvane
