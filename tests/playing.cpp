/*
 * Plays a game inside the test process from commands written as text. play and through both send
 * their commands through execute, which hands one to the driver and turns a failure into an
 * exception. restart builds a new game on the same storage, so progress outlives it only as far as
 * it was saved. The place in the walkthrough moves forward only, even over a restart, so chapters
 * must be asked for in their order.
 */
#include "playing.h"

#include <fstream>
#include <sstream>

namespace kolvane {

const SceneData& realScene() {
  static const SceneData scene = loadScene(KOLVANE_SOURCE "/scene");
  return scene;
}

const std::vector<Chapter>& walkthrough() {
  static const std::vector<Chapter> chapters = [] {
    std::vector<Chapter> read;
    std::ifstream file(KOLVANE_SOURCE "/tests/scripts/walkthrough.txt");
    for (std::string line; std::getline(file, line);) {
      // "# [lamps]" gives "lamps": the name starts at 3 and its length is 8 - 3. A command needs a
      // heading above it, as back() needs a chapter.
      if (line.starts_with("# [")) read.push_back({line.substr(3, line.find(']') - 3), {}});
      if (Driver::isCommand(line)) read.back().commands.push_back(line);
    }
    return read;
  }();
  return chapters;
}

Playing::Playing(SavedValues saved, const SceneData& scene) : scene_(scene) {
  storage.values = std::move(saved);
  restart();
}

void Playing::restart() {
  game.emplace(scene_, *this, storage);
  game->engine.start();
}

std::string Playing::execute(const std::string& command) {
  std::string output;
  try {
    output = Driver(*game).execute(command);
  } catch (const std::runtime_error& error) {
    // With the command in front, a failure in a long list tells which one it was.
    throw std::runtime_error(command + ": " + error.what());
  }
  for (const std::string& name : game->engine.unknownNames())
    throw std::logic_error(name + " reaches nothing");
  if (afterCommand) afterCommand(command);
  return output;
}

Playing& Playing::play(std::string_view commands) {
  std::istringstream list{std::string(commands)};
  for (std::string command; std::getline(list >> std::ws, command, ';');) {
    std::istringstream words(command);
    for (std::string word; words >> word;) {
      if (word == "set" || word == "call" || word == "tap" || word == "pause" || word == "resume") {
        execute(command);
        break;
      }
      const size_t star = word.find('*');
      // "boL*2" becomes "press boL" twice; "1.5" starts with a digit and becomes one "wait 1.5".
      const int times = star == std::string::npos ? 1 : std::stoi(word.substr(star + 1));
      const std::string verb = std::isdigit(word[0]) != 0 ? "wait " : "press ";
      for (int i = 0; i < times; ++i) execute(verb + word.substr(0, star));
    }
  }
  return *this;
}

// A chapter that is misspelt or already played is not met again: the rest of the walkthrough is
// played, then at() throws out_of_range.
Playing& Playing::upTo(std::string_view chapter) {
  while (walkthrough().at(nextChapter_).name != chapter) through(walkthrough()[nextChapter_].name);
  return *this;
}

Playing& Playing::through(std::string_view chapter) {
  upTo(chapter);
  for (const std::string& command : walkthrough()[nextChapter_++].commands) execute(command);
  return *this;
}

std::string Playing::get(std::string_view field) {
  std::string value = Driver(*game).execute("get " + std::string(field));
  value.pop_back();
  return value;
}

const StageObject& Playing::object(std::string_view name) const {
  const StageObject* found = game->engine.stage().find(name);
  if (found == nullptr) throw std::logic_error("no object " + std::string(name));
  return *found;
}

std::vector<std::string> Playing::trace(std::string_view commands, std::string_view wanted) {
  std::vector<std::string> lines;
  const GameTime start = game->engine.now();
  game->engine.setTracer([&](const std::string& line) {
    if (line.find(wanted) == std::string::npos) return;
    // Puts the time since the trace began in place of whatever stands before the line's first
    // space.
    lines.push_back("@" + std::to_string(game->engine.now() - start) + line.substr(line.find(' ')));
  });
  play(commands);
  game->engine.setTracer({});
  return lines;
}

}  // namespace kolvane
