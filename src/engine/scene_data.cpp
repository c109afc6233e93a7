/*
 * Reads the scene's TOML files into a SceneData that holds its own copies, so the parsed documents
 * can go afterwards. The motions come first, because the rows of the layout refer to them by name;
 * then come the layout and scene.toml. Tables with fixed keys pass through a Record, which refuses
 * keys that it does not know, and single values through `valueOf`, which refuses the wrong kind. A
 * fault found in the files ends the load with a SceneError, so no half-read scene comes out.
 */
#include "engine/scene_data.h"

#include <toml++/toml.h>

#include <algorithm>
#include <charconv>
#include <set>

namespace kolvane {
namespace {

namespace fs = std::filesystem;
using Motions = std::map<std::string, Motion, std::less<>>;

// Needs a node that came from a parsed file: only then does its source have a path to dereference.
[[noreturn]] void refuse(const toml::node& node, std::string_view name, const std::string& why) {
  const toml::source_region& at = node.source();
  throw SceneError(*at.path + ":" + std::to_string(at.begin.line) + ": " + std::string(name) + ": " + why);
}

toml::table parse(const fs::path& file) {
  try {
    return toml::parse_file(file.string());
  } catch (const toml::parse_error& error) {
    throw SceneError(file.string() + ":" + std::to_string(error.source().begin.line) + ": " +
                     std::string(error.description()));
  }
}

// A number may stand for a float, but an int must be written as one: 2.0 is no count of anything.
template <class T>
T valueOf(const toml::node& node, std::string_view name) {
  constexpr bool kWhole = std::is_integral_v<T> && !std::is_same_v<T, bool>;
  const std::optional<T> value = node.value<T>();
  // The library converts between kinds where it can, so booleans are checked both ways: `true` is
  // refused for a number and 1 for a bool. A number that does not fit T comes back empty and is
  // refused too.
  if (!value || node.is_boolean() != std::is_same_v<T, bool> || (kWhole && !node.is_integer()))
    refuse(node, name, "a value of the wrong kind");
  return *value;
}

const toml::array& arrayOf(const toml::node& node, std::string_view name) {
  if (!node.is_array()) refuse(node, name, "must be an array");
  return *node.as_array();
}

const toml::table& tableOf(const toml::node& node, std::string_view name) {
  if (!node.is_table()) refuse(node, name, "must be a table");
  return *node.as_table();
}

template <class T>
std::vector<T> listOf(const toml::node& node, std::string_view name) {
  std::vector<T> list;
  for (const toml::node& entry : arrayOf(node, name)) list.push_back(valueOf<T>(entry, name));
  return list;
}

// A table with a fixed set of keys.
struct Record {
  const toml::table& table;
  std::string name;

  // Refusing unknown keys here is what makes optional keys workable: a misspelt one would
  // otherwise quietly give its default. The record only refers to the table, so the document must
  // outlive it. Messages use the table's own `name` if it has one as a string, else the owner's.
  Record(const toml::node& node, std::string_view owner, std::initializer_list<std::string_view> keys)
      : table(tableOf(node, owner)), name(table["name"].value_or(owner)) {
    for (const auto& [key, value] : table) {
      if (std::find(keys.begin(), keys.end(), key.str()) != keys.end()) continue;
      refuse(value, name, "unknown key " + std::string(key.str()));
    }
  }

  // For keys that must be there; `get` is for those that may be left out.
  const toml::node& operator[](std::string_view key) const {
    if (!table.contains(key)) refuse(table, name, "lacks " + std::string(key));
    return *table.get(key);
  }

  template <class T>
  T get(std::string_view key, T otherwise = {}) const {
    return table.contains(key) ? valueOf<T>((*this)[key], name + "." + std::string(key)) : otherwise;
  }

  std::vector<float> numbers(std::string_view key, size_t count) const {
    std::vector<float> list = listOf<float>((*this)[key], name);
    if (list.size() != count)
      refuse(table, name, std::string(key) + " takes " + std::to_string(count) + " numbers");
    return list;
  }

  // The origin moves the place but not the size: [10, 20, 300, 80] with the origin 100, 200 gives
  // 110, 220, 300, 80.
  Rect rect(std::string_view key, Point origin) const {
    const std::vector<float> n = numbers(key, 4);
    return {n[0] + origin.x, n[1] + origin.y, n[2], n[3]};
  }

  Colour colour(std::string_view key) const {
    std::string text = get<std::string>(key);
    if (text.size() == 7) text += "ff";
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // The length is tested first, so an empty text, as a missing key gives, is never indexed. The
    // parse must reach the end, or "#12345g" would pass as a shorter number.
    if (text.size() != 9 || text[0] != '#' || std::from_chars(&text[1], end, bits, 16).ptr != end) {
      refuse(table, name, std::string(key) + " must be #rrggbb or #rrggbbaa");
    }
    // "#ff8000" has become ff8000ff by now, which gives red 1, green 128/255, blue 0 and alpha 1.
    const auto channel = [&](int shift) { return static_cast<float>(bits >> shift & 255) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
  }
};

// What a key leaves out takes its resting value, not that of the key before: after a key with
// opacity 0, one without opacity is fully visible.
Motion motionOf(const toml::node& node, std::string_view name) {
  static const std::map<std::string, Ease> kEases{{"linear", Ease::kLinear},
                                                  {"in", Ease::kIn},
                                                  {"out", Ease::kOut},
                                                  {"inOut", Ease::kInOut},
                                                  {"back", Ease::kBack}};
  Motion motion;
  for (const toml::node& entry : arrayOf(node, name)) {
    const Record key(entry, name, {"at", "opacity", "scale", "x", "y", "ease"});
    const auto ease = kEases.find(key.get<std::string>("ease", "linear"));
    if (ease == kEases.end()) refuse(entry, name, "unknown ease");
    const Millis at = valueOf<int>(key["at"], name);
    // Equal times pass, and make a jump. A first key before 0 is refused.
    if (at < (motion.keys.empty() ? 0 : motion.length())) refuse(entry, name, "keys out of order");
    const Pose pose{key.get("opacity", 1.F), key.get("scale", 1.F), key.get("x", 0.F), key.get("y", 0.F)};
    motion.keys.push_back({at, pose, ease->second});
  }
  // `length` and `poseAt` read the last key without a check, so a motion without keys must not get
  // through.
  if (motion.keys.empty()) refuse(node, name, "has no keys");
  return motion;
}

ObjectData objectOf(const toml::node& node, Point origin, const Motions& motions) {
  const Record row(node, "objects",
                   {"name", "rect", "area", "shown", "blocks", "picture", "fill", "text", "size", "colour",
                    "align", "press", "clips"});
  ObjectData object;
  object.name = valueOf<std::string>(row["name"], "name");
  object.rect = row.rect("rect", origin);
  // Without an area of its own, an object takes touches on the whole of its rect. The layer's
  // origin moves both.
  object.area = row.table.contains("area") ? row.rect("area", origin) : object.rect;
  object.shown = row.get<bool>("shown");
  object.blocks = row.get<bool>("blocks");
  object.picture = row.get<std::string>("picture");
  object.press = row.get<std::string>("press");
  object.size = row.get("size", object.size);
  if (row.table.contains("fill")) object.fill = row.colour("fill");
  if (row.table.contains("text")) object.text = row.get<std::string>("text");
  if (row.table.contains("colour")) object.colour = row.colour("colour");
  object.alignLeft = row.table.contains("align");
  if (object.alignLeft && row.get<std::string>("align") != "left")
    refuse(node, row.name, "align can only be left");
  if (row.table.contains("clips")) {
    for (const auto& [clip, motionName] : tableOf(row["clips"], row.name)) {
      const auto wanted = valueOf<std::string>(motionName, row.name);
      if (!motions.contains(wanted)) refuse(motionName, row.name, "no motion is named " + wanted);
      // The motion is copied into the object, so objects that share one do not depend on `motions`
      // or on each other.
      object.clips.emplace(clip.str(), motions.at(wanted));
    }
  }
  return object;
}

std::vector<ObjectData> loadLayout(const fs::path& folder, const Motions& motions) {
  // A directory lists its files in no fixed order. The set sorts them by path, and so fixes which
  // layer lies on top: later files cover earlier ones, and "10.toml" comes before "2.toml".
  std::set<fs::path> files;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    if (entry.path().extension() == ".toml") files.insert(entry.path());
  }
  // A folder that cannot be opened gives an empty loop, so without this check it would pass for a
  // layout with no objects.
  if (error) throw SceneError(folder.string() + ": " + error.message());

  std::vector<ObjectData> objects;
  std::set<std::string> names;
  for (const fs::path& file : files) {
    const toml::table root = parse(file);
    const Record layer(root, "layout", {"origin", "objects"});
    const std::vector<float> origin =
        root.contains("origin") ? layer.numbers("origin", 2) : std::vector<float>(2);
    for (const toml::node& row : arrayOf(layer["objects"], "objects")) {
      const ObjectData& object = objects.emplace_back(objectOf(row, {origin[0], origin[1]}, motions));
      // Stage numbers objects by the count of names so far, so a repeated name would put the ids
      // after it out of step with their places.
      if (!names.insert(object.name).second) refuse(row, object.name, "a second object of this name");
    }
  }
  return objects;
}

SceneValue sceneValueOf(const toml::node& node, std::string_view name) {
  if (node.is_string()) return valueOf<std::string>(node, name);
  if (!node.is_array()) return valueOf<int>(node, name);
  // An empty array does not count as homogeneous, so it becomes an empty list of ints. A mixed one
  // also falls through, and is refused at its first entry that is no int.
  if (node.is_homogeneous<std::string>()) return listOf<std::string>(node, name);
  return listOf<int>(node, name);
}

}  // namespace

SceneData loadScene(const fs::path& folder) {
  Motions motions;
  // The document is declared in the loop's head so that it lives as long as the entries taken from
  // it.
  for (const toml::table root = parse(folder / "motions.toml"); const auto& [name, keys] : root) {
    motions.emplace(name.str(), motionOf(keys, name.str()));
  }

  SceneData scene;
  scene.objects = loadLayout(folder / "layout", motions);
  const toml::table root = parse(folder / "scene.toml");
  const Record top(root, "scene", {"sources", "ends", "values"});
  for (const toml::node& node : arrayOf(top["sources"], "sources")) {
    const Record source(node, "sources", {"clip", "loop"});
    scene.sources.push_back({source.get<std::string>("clip"), source.get<bool>("loop")});
  }
  if (root.contains("ends")) {
    for (const auto& [name, node] : tableOf(top["ends"], "ends")) {
      const Record picture(node, name.str(), {"size", "end"});
      const std::vector<float> size = picture.numbers("size", 2);
      const PictureEnds ends{size[0], size[1], picture.get<float>("end")};
      // `partsOf` divides by the height and the width and needs a middle to stretch. With a width
      // of 100, ends of 50 are refused, while ends of 49 leave 2 for the middle.
      if (ends.height <= 0 || ends.end <= 0 || 2 * ends.end >= ends.width)
        refuse(node, name.str(), "its ends must fill less than its width");
      scene.ends.emplace(name.str(), ends);
    }
  }
  for (const auto& [name, value] : tableOf(top["values"], "values")) {
    scene.values.emplace(name.str(), sceneValueOf(value, name.str()));
  }
  return scene;
}

}  // namespace kolvane
