// Timed sequences as data.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/references.h"

namespace kolvane {

// A row of a sequence's table: an operation that sets a picture and plays a sound, and when it is due.
struct Step {
  std::string name;
  Object holder;
  Picture picture;
  Sound sound;
  std::vector<Millis> due;
  std::function<void()> before{}, after{};
  bool definedElsewhere = false;

  // Whatever else the step does, before or after its picture and sound.
  Step first(std::function<void()> action) && {
    before = std::move(action);
    return std::move(*this);
  }
  Step then(std::function<void()> action) && {
    after = std::move(action);
    return std::move(*this);
  }
};

using Steps = std::vector<Step>;

inline constexpr Sound silent{};

// A row that only sounds.
inline Step soundStep(std::string name, Sound sound, Millis due) {
  return {std::move(name), {}, {}, sound, {due}};
}

// A row for an operation that is defined elsewhere.
inline Step callStep(std::string_view operation, std::vector<Millis> due) {
  return {std::string(operation), {}, {}, silent, std::move(due), {}, {}, true};
}

inline Steps operator+(Steps steps, const Steps& more) {
  steps.insert(steps.end(), more.begin(), more.end());
  return steps;
}

// A table, ready to be scheduled or cancelled.
struct Chain {
  struct Call {
    std::string_view operation;
    Millis due;
  };
  std::vector<Call> calls;                   // in the order of time
  std::vector<std::string_view> operations;  // each once
};

}  // namespace kolvane
