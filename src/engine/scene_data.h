// The scene as its files give it; scene/README.md describes them.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/geometry.h"
#include "engine/motion.h"

namespace kolvane {

// The scene cannot be played. The message names the file and each thing at fault.
struct SceneError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct ObjectData {
  std::string name;
  Rect rect;
  Rect area;  // where it takes touches
  bool shown = false;
  bool blocks = false;
  std::string picture;
  std::optional<Colour> fill;
  std::optional<std::string> text;
  float size = 34;
  Colour colour{1, 0.96F, 0.86F, 1};
  bool alignLeft = false;
  std::string press;
  std::map<std::string, Motion, std::less<>> clips;
};

struct SourceData {
  std::string clip;  // none for the source of the effects
  bool loop = false;
};

// A picture whose two ends keep their shape at any width, in the units of its viewBox: only the middle
// between them stretches.
struct PictureEnds {
  float width = 0, height = 0;  // of the whole picture
  float end = 0;                // of each end
};
using PicturesWithEnds = std::map<std::string, PictureEnds, std::less<>>;  // by the picture's name

// A value for one of the director's fields; for a reference, the name of the thing.
using SceneValue = std::variant<int, std::string, std::vector<int>, std::vector<std::string>>;

struct SceneData {
  std::vector<ObjectData> objects;  // back to front
  std::vector<SourceData> sources;
  PicturesWithEnds ends;
  std::map<std::string, SceneValue> values;
};

SceneData loadScene(const std::filesystem::path& folder);

}  // namespace kolvane
