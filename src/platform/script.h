// The base of the director: it lets the engine reach fields and operations by their names.
#pragma once

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/references.h"

namespace kolvane {

using Text = std::string;
using Ints = std::vector<int>;
using Texts = std::vector<Text>;

// Numbered fields under one name, in which `_` stands for the number: bo_y[3] is the field bo3y.
template <class T, int First, int Last>
struct Family {
  static constexpr int kFirst = First;
  static constexpr int kLast = Last;
  static constexpr bool has(int number) { return number >= First && number <= Last; }

  std::array<T, Last - First + 1> members{};

  T& operator[](int number) { return members.at(number - First); }
  const T& operator[](int number) const { return members.at(number - First); }
  auto begin() const { return members.begin(); }
  auto end() const { return members.end(); }
  void fill(const T& value) { members.fill(value); }
};

enum class Role {
  kPlain,
  kSaved,    // kept in the store; a new game resets it
  kLasting,  // kept in the store; survives a new game
  kPrivate,  // takes no value from the scene
  kUnused,   // a picture or sound that the scene need not have
  kFixed,    // takes its value from the scene, and nothing writes it after: a copy of the game has it already
};

struct Field {
  std::string name;
  std::variant<int*, Ints*, Text*, Texts*, Colour*, Object*, Button*, Label*, Player*, Picture*, Sound*,
               Source*, Advert*>
      value;
  Role role = Role::kPlain;
  size_t leastLength = 0;                 // of an array: what its users index
  std::vector<std::string_view> clips{};  // of a player: what the game plays on it
};

struct Operation {
  std::string name;
  std::function<void()> run;
  Picture picture;  // what it is known to show, so that a host can decode ahead
};

class Script {
 public:
  Script() = default;
  Script(const Script&) = delete;
  Script& operator=(const Script&) = delete;
  virtual ~Script() = default;

  // The engine calls these: when the scene's values are in, before the first touch, and from then on.
  // They do nothing unless overridden; being pure, they would make every part of the director abstract,
  // and clang then takes the enrolling initialisers for uses of a base that is not there yet.
  virtual void onSceneLoaded() {}
  virtual void onSceneStart() {}
  virtual void onAppPause(bool /*pauseStatus*/) {}
  virtual void onEventEnd() {}  // after each operation that a touch or a timed call ran, before the commit

  // Takes every value of another script of the same kind, bound to the same scene, so that this one goes on
  // from where that one stands. A reference takes the other's thing and keeps its own name.
  // Most fields are numbers, or references that hold one, and those go in one sweep.
  virtual void takeStateOf(const Script& other) {
    for (size_t number = 0; number < numbers_.size(); ++number) *numbers_[number] = *other.numbers_[number];
    for (const size_t index : others_) {
      std::visit([&](auto* value) { take(*value, *std::get<decltype(value)>(other.fields_[index].value)); },
                 fields_[index].value);
    }
  }

  const std::deque<Field>& fields() const { return fields_; }
  const std::deque<Operation>& operations() const { return operations_; }

  const Field* findField(std::string_view name) const {
    const auto found = std::find_if(fields_.begin(), fields_.end(), [&](auto& f) { return f.name == name; });
    return found == fields_.end() ? nullptr : &*found;
  }

  const Operation* findOperation(std::string_view name) const {
    const auto found = operationsByName_.find(name);
    return found == operationsByName_.end() ? nullptr : found->second;
  }

 protected:
  // The type of the empty members through which the macros below enrol a name.
  struct Enrolled {};

  template <class T>
  Enrolled enrol(std::string name, T& value, Role role = Role::kPlain) {
    Field& field = fields_.emplace_back(Field{std::move(name), &value, role});
    if constexpr (requires { value.id; }) value.name = field.name;
    if constexpr (requires { value.size(); }) field.leastLength = value.size();
    if constexpr (std::is_same_v<T, int>) {
      numbers_.push_back(&value);
    } else if constexpr (requires { value.id; }) {
      numbers_.push_back(&value.id);
    } else if (role != Role::kFixed) {
      others_.push_back(fields_.size() - 1);
    }
    return {};
  }

  template <class T, int First, int Last>
  Enrolled enrol(const std::string& name, Family<T, First, Last>& family, Role role = Role::kPlain) {
    for (int number = First; number <= Last; ++number) enrol(numbered(name, number), family[number], role);
    return {};
  }

  Enrolled enrolPlayer(std::string name, Player& player, std::vector<std::string_view> clips) {
    enrol(std::move(name), player, Role::kPrivate);
    lastField().clips = std::move(clips);
    return {};
  }

  Enrolled define(std::string name, std::function<void()> run, Picture picture = {}) {
    const Operation& operation =
        operations_.emplace_back(Operation{std::move(name), std::move(run), picture});
    operationsByName_.emplace(operation.name, &operation);
    return {};
  }

  // Defines numbered operations: defineFamily("wbo_y", 1, 6, run) makes wbo3y call run(3).
  void defineFamily(const std::string& name, int first, int last, const std::function<void(int)>& run) {
    for (int number = first; number <= last; ++number) define(numbered(name, number), [=] { run(number); });
  }

  static std::string numbered(std::string_view name, int number) {
    const size_t mark = name.find('_');
    std::string numbered(name.substr(0, mark));
    numbered += std::to_string(number);
    numbered += name.substr(mark + 1);
    return numbered;
  }

  Field& lastField() { return fields_.back(); }

 private:
  template <class T>
  static void take(T& value, const T& other) {
    if constexpr (requires { value.bind(other); }) {
      value.bind(other);
    } else {
      value = other;
    }
  }

  std::deque<Field> fields_;
  std::vector<int*> numbers_;   // of the fields, in their order, for a copy to take
  std::vector<size_t> others_;  // the places of the rest, but for those that are fixed
  std::deque<Operation> operations_;
  std::unordered_map<std::string_view, const Operation*> operationsByName_;
};

}  // namespace kolvane

// Each macro declares members and enrols them under the same names, so that a name is written once.
// clang-format off
#define FIELD_AS(role, Type, name, ...) \
  Type name = Type(__VA_ARGS__);        \
  Enrolled enrolled##name = enrol(#name, name, Role::role)
#define FAMILY_AS(role, Type, name, first, last) \
  Family<Type, first, last> name;                \
  Enrolled enrolled##name = enrol(#name, name, Role::role)

#define FIELD(Type, name, ...) FIELD_AS(kPlain, Type, name, __VA_ARGS__)
#define SAVED(Type, name, ...) FIELD_AS(kSaved, Type, name, __VA_ARGS__)
#define FAMILY(Type, name, first, last) FAMILY_AS(kPlain, Type, name, first, last)
#define FIELDS(Type, ...) FOR_EACH(FIELD, Type, __VA_ARGS__)
#define UNUSED_FIELD(Type, name) FIELD_AS(kUnused, Type, name)
#define UNUSED_FIELDS(Type, ...) FOR_EACH(UNUSED_FIELD, Type, __VA_ARGS__)

// An object `name` with its button or its label `xname`; and the animation player `Aname` with its clips.
#define BUTTON(name) FIELD(Object, name); FIELD(Button, x##name)
#define LABEL(name) FIELD(Object, name); FIELD(Label, x##name)
#define BUTTONS(name, first, last) FAMILY(Object, name, first, last); FAMILY(Button, x##name, first, last)
#define LABELS(name, first, last) FAMILY(Object, name, first, last); FAMILY(Label, x##name, first, last)
#define PLAYER(name, ...) Player A##name; Enrolled enrolledA##name = enrolPlayer("A" #name, A##name, {__VA_ARGS__})

// Methods without arguments that buttons and timed calls can run.
#define OPERATION(Result, name) Result name(); Enrolled enrolled##name = define(#name, [this] { name(); })
#define OPERATIONS(...) FOR_EACH(OPERATION, void, __VA_ARGS__)

// FOR_EACH(M, x, a, b) is M(x, a); M(x, b), for some forty arguments.
#define FOR_EACH(macro, x, ...) RESCAN(RESCAN(FOR_FIRST(macro, x, __VA_ARGS__)))
#define FOR_FIRST(macro, x, first, ...) macro(x, first) __VA_OPT__(; FOR_REST PARENTHESES(macro, x, __VA_ARGS__))
#define FOR_REST() FOR_FIRST
#define PARENTHESES ()
#define RESCAN(...) RESCAN4(RESCAN4(RESCAN4(RESCAN4(__VA_ARGS__))))
#define RESCAN4(...) RESCAN1(RESCAN1(RESCAN1(RESCAN1(__VA_ARGS__))))
#define RESCAN1(...) __VA_ARGS__
// clang-format on
