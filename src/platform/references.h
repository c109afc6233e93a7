// What the game holds of the scene: references that own nothing and are empty until they are bound.
#pragma once

#include <string_view>

namespace kolvane {

template <class Kind>
struct Reference {
  static constexpr int kEmpty = -1;

  int id = kEmpty;        // the engine's number for the thing
  std::string_view name;  // the field that holds the reference

  explicit operator bool() const { return id != kEmpty; }
  bool operator==(const Reference& other) const { return id == other.id; }
  void bind(Reference thing) { id = thing.id; }
};

using Object = Reference<struct ObjectKind>;    // may also hold a picture
using Button = Reference<struct ButtonKind>;    // the button of an object
using Label = Reference<struct LabelKind>;      // the text of an object
using Player = Reference<struct PlayerKind>;    // plays an object's animation clips
using Picture = Reference<struct PictureKind>;  // goes into an object
using Sound = Reference<struct SoundKind>;      // an effect, played once on a source
using Source = Reference<struct SourceKind>;    // plays effects, or a clip of its own
using Advert = Reference<struct AdvertObjectKind>;

struct Colour {
  float r = 1, g = 1, b = 1, a = 1;
};

using Millis = int;

}  // namespace kolvane
