/*
 * Runs a game from lines of text, one command to a line. `execute` splits the line with `Words`
 * and either answers a question with text that ends in a line break, or acts on the engine and
 * returns an empty string. Fields of the director's script are reached through `locate`, which
 * gives `get` and `set` a typed pointer to the value itself. Whatever is wrong with a command goes
 * through `fail`, which throws a std::runtime_error that names the culprit first.
 */
#include "hosts/drive/driver.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <utility>

namespace kolvane {
namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr double kLongestWait = 1e9;  // seconds

[[noreturn]] void fail(std::string_view subject, std::string_view reason) {
  throw std::runtime_error(std::string(subject) + " " + std::string(reason));
}

// The words of one command, taken from the front.
class Words {
 public:
  explicit Words(std::string_view line) : rest_(line), command_(take()) {}

  std::string_view command() const { return command_; }

  std::string_view next() {
    const std::string_view word = take();
    if (word.empty()) fail(command_, "lacks an argument");
    return word;
  }

  // Checks that nothing follows before the caller gets the word, so a command with surplus
  // arguments fails before it has done anything.
  std::string_view last() {
    const std::string_view word = next();
    end();
    return word;
  }

  void end() {
    if (!take().empty()) fail(command_, "has too many arguments");
  }

  // All that is left, inner blanks included.
  std::string_view rest() {
    // `next` demands at least one word and skips the blanks before it. In "set name  a b ", once
    // the path is taken, it takes "a" and leaves " b "; the last non-blank there is at 1, so the
    // result ends after 2 characters and is "a b". If only blanks are left, npos + 1 wraps to 0
    // and the result is the one word.
    const char* const first = next().data();
    const char* const end = rest_.data() + (rest_.find_last_not_of(kBlanks) + 1);
    return {first, static_cast<size_t>(end - first)};
  }

 private:
  std::string_view take() {
    // With nothing but blanks left the search gives npos, and removing more than the size is
    // undefined, hence the min. The word is then empty, which means the end of the line.
    rest_.remove_prefix(std::min(rest_.find_first_not_of(kBlanks), rest_.size()));
    const std::string_view word = rest_.substr(0, rest_.find_first_of(kBlanks));
    rest_.remove_prefix(word.size());
    return word;
  }

  // Must stay ahead of `command_`, whose initialiser already takes from it.
  std::string_view rest_;
  std::string_view command_;
};

template <class T>
T number(std::string_view word) {
  T value{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word must be used up, so "12x" is refused. from_chars also reads "inf" and "nan",
  // which only the last test stops.
  if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(value)) {
    fail(word, std::is_integral_v<T> ? "is not an int" : "is not a number");
  }
  return value;
}

GameTime duration(std::string_view word) {
  const auto seconds = number<double>(word);
  if (seconds < 0 || seconds > kLongestWait) fail(word, "is no time to wait");
  // Seconds become whole milliseconds: "0.25" gives 250. The limit above keeps the product at 1e12
  // or less, well within what llround can return.
  return std::llround(seconds * 1000);
}

// A field, or an entry of one: "item12[4]".
decltype(Field::value) locate(const Script& script, std::string_view path) {
  // In "item12[4]" the bracket is at 6 of 9 characters, so the name is "item12" and the index is
  // the 9 - 6 - 2 = 1 character after it. Without a bracket, npos makes substr take the whole
  // path.
  const size_t bracket = path.find('[');
  const Field* field = script.findField(path.substr(0, bracket));
  if (field == nullptr || (bracket != std::string_view::npos && !path.ends_with(']')))
    fail(path, "is no field");
  if (bracket == std::string_view::npos) return field->value;

  const int index = number<int>(path.substr(bracket + 1, path.size() - bracket - 2));
  // Points into the script's own array, so that `set` changes the entry in place.
  const auto entryOf = [&](auto* array) {
    if (index < 0 || index >= std::ssize(*array)) fail(path, "is out of range");
    return &(*array)[index];
  };
  if (Ints* const* ints = std::get_if<Ints*>(&field->value)) return entryOf(*ints);
  if (Texts* const* texts = std::get_if<Texts*>(&field->value)) return entryOf(*texts);
  fail(field->name, "is no array");
}

// What a reference is bound to: a picture, a sound or an object of the scene. A cache names itself.
std::string_view boundName(const Engine& engine, const auto& reference) {
  using T = std::decay_t<decltype(reference)>;
  const auto nameIn = [&](const std::vector<std::string>& names) -> std::string_view {
    return names.at(reference.id);
  };
  if (!reference) return "-";
  if constexpr (std::is_same_v<T, Picture>) return nameIn(engine.assets().pictures);
  if constexpr (std::is_same_v<T, Sound>) return nameIn(engine.assets().sounds);
  if constexpr (std::is_same_v<T, Source> || std::is_same_v<T, Advert>) return reference.name;
  const std::span<const StageObject> objects = engine.stage().objects();
  // An id past the last object belongs to no object on the stage, so the reference gives its own
  // name.
  return std::cmp_less(reference.id, objects.size()) ? std::string_view(objects[reference.id].data->name)
                                                     : reference.name;
}

std::string get(const Game& game, std::string_view path) {
  std::ostringstream out;
  const auto print = [&]<class T>(const T* value) {
    // An array is printed on one line, as in "1|2|3"; an empty one gives an empty line.
    if constexpr (std::is_same_v<T, Ints> || std::is_same_v<T, Texts>) {
      for (size_t i = 0; i < value->size(); ++i) out << (i > 0 ? "|" : "") << (*value)[i];
    } else if constexpr (requires { value->id; }) {
      out << boundName(game.engine, *value);
    } else {
      out << *value;
    }
  };
  std::visit(print, locate(*game.director, path));
  return out.str() + "\n";
}

void set(const Script& script, std::string_view path, std::string_view value) {
  const auto target = locate(script, path);
  if (int* const* integer = std::get_if<int*>(&target)) {
    **integer = number<int>(value);
  } else if (Text* const* text = std::get_if<Text*>(&target)) {
    **text = value;
  } else {
    // A whole array or a reference ends up here: `get` can print these, but they cannot be set.
    fail(path, "is not an int, a string or an array entry");
  }
}

}  // namespace

// Blank lines and those whose first word starts with # are not commands.
bool Driver::isCommand(std::string_view line) {
  const std::string_view first = Words(line).command();
  return !first.empty() && !first.starts_with('#');
}

std::string Driver::execute(std::string_view line) {
  Words words(line);
  Engine& engine = game_.engine;
  const std::string_view command = words.command();
  if (command == "get") return get(game_, words.last());
  if (command == "see") return see(words.last());
  if (command == "targets") {
    words.end();
    return targets();
  }

  if (command == "press") {
    press(words.last());
  } else if (command == "tap") {
    // Braces evaluate their parts from left to right, so x is taken before y; parentheses would
    // not promise that.
    const Point point{number<float>(words.next()), number<float>(words.last())};
    if (!kCanvas.contains(point)) fail("the point", "is off the canvas");
    requireForeground();
    engine.tap(point);
  } else if (command == "wait") {
    engine.advance(duration(words.last()));
  } else if (command == "pause") {
    words.end();
    engine.pause();
  } else if (command == "resume") {
    words.end();
    engine.resume();
  } else if (command == "call") {
    call(words.last());
  } else if (command == "set") {
    const std::string_view path = words.next();
    set(*game_.director, path, words.rest());
  } else if (command == "shot" && camera_) {
    // Takes the rest of the line, so the file's name may contain blanks. Without a camera, "shot"
    // is refused below as no command.
    camera_(engine.drawList(), std::string(words.rest()));
  } else {
    fail(command, "is no command");
  }
  return "";
}

const StageObject& Driver::object(std::string_view name) const {
  const StageObject* found = game_.engine.stage().find(name);
  if (found == nullptr) fail(name, "is no object");
  return *found;
}

void Driver::requireForeground() const {
  if (game_.engine.paused()) fail("the app", "is in the background");
}

// The checks run from the button's own state to what lies over it, so the message gives the first
// reason that applies. The press itself is a tap at a point where the stage says the button can be
// reached, and so takes the same way as the "tap" command.
void Driver::press(std::string_view name) {
  const StageObject& button = object(name);
  requireForeground();
  if (!button.isButton()) fail(name, "is no button");
  if (!button.shown || button.leaving || button.unseen) fail(name, "is hidden");
  if (!button.enabled) fail(name, "is disabled");
  const std::optional<Point> point = game_.engine.stage().reach(button);
  if (!point) fail(name, "is covered");
  game_.engine.tap(*point);
}

// Runs the operation directly: unlike `press`, it asks neither for a button nor for the app to be
// in the foreground.
void Driver::call(std::string_view name) {
  const Operation* operation = game_.director->findOperation(name);
  if (operation == nullptr) fail(name, "is no operation");
  game_.engine.run(*operation);
}

std::string Driver::see(std::string_view name) const {
  const StageObject& seen = object(name);
  std::string line = seen.shown ? "shown " : "hidden ";
  line += seen.picture.empty() ? "-" : seen.picture;
  // Whether there is a text part depends on the object's data, so an empty text still adds its
  // blank.
  if (seen.data->text) line += " " + seen.text;
  return line + "\n";
}

std::string Driver::targets() const {
  // Nothing can be tapped in the background, where `press` and "tap" fail too, so the list is
  // empty.
  if (game_.engine.paused()) return "";
  std::ostringstream out;
  for (const Target& target : game_.engine.stage().targets()) {
    // The area is the one in the object's data, written as name, x, y, width and height.
    const ObjectData& data = *target.object->data;
    out << data.name << ' ' << data.area.x << ' ' << data.area.y << ' ' << data.area.width << ' '
        << data.area.height << '\n';
  }
  return out.str();
}

}  // namespace kolvane
