/*
 * Checks a scene against a script and ties the two together. bindScript hands each field to the
 * Binder, which applies the scene's value or finds the object, picture or sound that the field
 * refers to. Faults are gathered and thrown together as one SceneError. That happens at two
 * points: before the script hears that the scene is loaded, and after the layout's operations have
 * been looked up.
 */
#include "engine/binding.h"

namespace kolvane {
namespace {

// Gives each name a number, in the order of first use.
struct Numbering {
  std::vector<std::string> names;
  std::unordered_map<std::string, int> numbers;

  int of(const std::string& name) {
    // The next free number is the length of the list, so names[number] always leads back to the
    // name. The first name gets 0, the second 1, and asking for the first again gives 0.
    const auto [entry, isNew] = numbers.try_emplace(name, static_cast<int>(names.size()));
    if (isNew) names.push_back(name);
    return entry->second;
  }
};

// Handles one field at a time: bind sets field_ and value_, and the private methods work on those
// two.
class Binder {
 public:
  Binder(const SceneData& scene, const Stage& stage) : scene_(scene), stage_(stage) {}

  Numbering pictures, sounds;
  int sourcesWanted = 0;

  void complain(const std::string& fault) { faults_ += "\n  " + fault; }

  void refuseIfFaulty() const {
    if (!faults_.empty()) throw SceneError("the scene is refused:" + faults_);
  }

  void bind(const Field& field) {
    const auto given = scene_.values.find(field.name);
    field_ = &field;
    // Null means that the scene says nothing about the field, which then keeps its default or goes
    // by its own name.
    value_ = given == scene_.values.end() ? nullptr : &given->second;
    if (value_ != nullptr && field.role == Role::kPrivate) {
      // An unused field without a value is passed over, so a reference that the layout lacks is no
      // fault there.
      complain("scene.toml: " + field.name + " is private and takes no value");
    } else if (value_ != nullptr || field.role != Role::kUnused) {
      // The type of the field picks the overload of set.
      std::visit([this](auto* target) { set(*target); }, field.value);
    }
  }

 private:
  // On a fault the target keeps its old value and binding goes on, so that later faults are found
  // too. The least length concerns lists only; longer ones are accepted.
  template <class T>
  void apply(T& target) {
    if (value_ == nullptr) return;
    const T* given = std::get_if<T>(value_);
    if (given == nullptr) return complain("scene.toml: " + field_->name + " has a value of the wrong kind");
    if constexpr (std::is_same_v<T, Ints> || std::is_same_v<T, Texts>) {
      if (given->size() < field_->leastLength) {
        return complain("scene.toml: " + field_->name + " needs " + std::to_string(field_->leastLength) +
                        " entries");
      }
    }
    target = *given;
  }

  // The name of what a reference is bound to. Buttons, labels and players add a letter to their object's.
  std::string thingName(size_t prefix = 0) {
    // The prefix is cut from the field's name only. A name given by the scene replaces the result
    // whole, so it must be written without the extra letter.
    std::string name = field_->name.substr(prefix);
    apply(name);
    return name;
  }

  int objectId(size_t prefix) {
    const std::string name = thingName(prefix);
    const int id = stage_.idOf(name);
    // The empty id is still returned, so callers must test it before dataOf uses it as an index.
    if (id == Object::kEmpty) complain("layout: no object " + name + " for the field " + field_->name);
    return id;
  }

  const ObjectData& dataOf(int id) const { return *stage_.objects()[id].data; }

  void set(int& target) { apply(target); }
  void set(Ints& target) { apply(target); }
  void set(Text& target) { apply(target); }
  void set(Texts& target) { apply(target); }
  void set(Object& object) { object.id = objectId(0); }
  void set(Picture& picture) { picture.id = pictures.of(thingName()); }
  void set(Sound& sound) { sound.id = sounds.of(thingName()); }

  void set(Button& button) {
    button.id = objectId(1);
    if (button && dataOf(button.id).press.empty())
      complain("layout: " + dataOf(button.id).name + " lacks `press`");
  }

  void set(Label& label) {
    label.id = objectId(1);
    if (label && !dataOf(label.id).text) complain("layout: " + dataOf(label.id).name + " lacks `text`");
  }

  // The script fills its private fields itself; the scene only has to hold what they will need.
  void set(const Player& /*player*/) {
    const int id = objectId(1);
    if (id == Object::kEmpty) return;
    for (const std::string_view clip : field_->clips) {
      if (!dataOf(id).clips.contains(clip))
        complain("layout: " + dataOf(id).name + " lacks the clip " + std::string(clip));
    }
  }
  // Sources have no names to look up; they are only counted, and bindScript compares the count
  // with the scene's list.
  void set(const Source& /*source*/) { ++sourcesWanted; }
  void set(const Advert& /*advert*/) {}
  void set(const Colour& /*colour*/) {}

  const SceneData& scene_;
  const Stage& stage_;
  const Field* field_ = nullptr;
  const SceneValue* value_ = nullptr;
  std::string faults_;
};

}  // namespace

Assets bindScript(Script& script, const SceneData& scene, const Stage& stage,
                  std::string_view engineOperation) {
  Binder binder(scene, stage);
  for (const auto& [name, value] : scene.values) {
    if (script.findField(name) == nullptr) binder.complain("scene.toml: no field is named " + name);
  }
  for (const Field& field : script.fields()) binder.bind(field);
  if (std::ssize(scene.sources) < binder.sourcesWanted) {
    binder.complain("scene.toml: " + std::to_string(binder.sourcesWanted) + " sources are needed");
  }
  binder.refuseIfFaulty();

  // The script is told only when its fields are bound without fault.
  script.onSceneLoaded();
  for (const ObjectData& object : scene.objects) {
    // Pictures that only the layout names need numbers too, or Engine::picture could not name what
    // an object shows. Those already numbered for fields keep their numbers.
    if (!object.picture.empty()) binder.pictures.of(object.picture);
    // The engine's own operation is let through here because the script does not know it.
    if (object.press.empty() || object.press == engineOperation || script.findOperation(object.press))
      continue;
    binder.complain("layout: " + object.name + " runs " + object.press + ", which is no operation");
  }
  for (const SourceData& source : scene.sources) {
    if (!source.clip.empty()) binder.sounds.of(source.clip);
  }
  binder.refuseIfFaulty();
  return {std::move(binder.pictures.names), std::move(binder.sounds.names)};
}

}  // namespace kolvane
