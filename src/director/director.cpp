#include "director/director.h"

#include <stdexcept>

namespace kolvane {

GameDirector::GameDirector(Platform& platform, Settings settings)
    : platform(platform), settings(std::move(settings)) {}

// The fields come by their names; the rest of the state is listed here. The tables and chains stay: they are
// made alike from the same scene.
void GameDirector::takeStateOf(const Script& other) {
  Script::takeStateOf(other);
  const auto& from = dynamic_cast<const GameDirector&>(other);
  for (size_t value = 0; value < savedValues.size(); ++value)
    savedValues[value].written = from.savedValues[value].written;
  boxWritten = from.boxWritten;
  sequenceHoldsRoom = from.sequenceHoldsRoom;
  detailViewOpen = from.detailViewOpen;
  roomEnabled = from.roomEnabled;
  playerHadRoom = from.playerHadRoom;
  viewSteps = from.viewSteps;
  ifViewStepsDropped = from.ifViewStepsDropped;
  safePromptOpen = from.safePromptOpen;
  awaitedLine = from.awaitedLine;
  recordsPanelCovered = from.recordsPanelCovered;
}

// The tables hold references, so they are made once the scene has bound them.
void GameDirector::onSceneLoaded() {
  listSavedValues();
  defineWalls();
  defineSlots();
  defineDialBox();
  defineLetterBox();
  defineDevice();
  defineWallRising();
  defineBasement();
  defineStatues();
  defineSafe();
  defineSafeOpening();
  defineWaiting();
  defineDazzled();
  defineDodging();
  defineProvoked();
  defineKnockOut();
  defineCounterAttack();
  defineSpareFrames();
  defineEscape();
  defineTypewriter();
  defineHints();
  definePoseSequences();
  definePoses();
}

void GameDirector::showWith(Name clip, Object object, Player player) {
  show(object);
  playClip(clip, player);
}

void GameDirector::hideWith(Name clip, Object object, Player player) {
  hide(object);
  playClip(clip, player);
}

void GameDirector::perform(Name operation) { findOperation(operation)->run(); }

// Makes each row an operation, unless there is one of that name already.
Chain GameDirector::defineChain(const Steps& steps) {
  Chain chain;
  for (const Step& step : steps) {
    if (findOperation(step.name) == nullptr) {
      if (step.definedElsewhere) throw std::logic_error("a sequence names no operation: " + step.name);
      const auto frame = [this, step] {
        if (step.before) step.before();
        if (step.picture) platform.setPicture(step.holder, step.picture);
        if (step.sound) sound(step.sound);
        if (step.after) step.after();
      };
      define(step.name, frame, step.picture);
    }
    const Name name = findOperation(step.name)->name;
    chain.operations.push_back(name);
    for (const Millis due : step.due) chain.calls.push_back({name, due});
  }
  std::stable_sort(chain.calls.begin(), chain.calls.end(), [](auto& a, auto& b) { return a.due < b.due; });
  return chain;
}

void GameDirector::run(const Chain& chain) {
  for (const auto& [operation, due] : chain.calls) schedule(operation, due);
}

void GameDirector::stop(const Chain& chain) { cancel(chain.operations); }

// No picture at all if either flag is not 0 or 1.
Picture GameDirector::byFlags(int first, int second, Picture neither, Picture onlyFirst, Picture onlySecond,
                              Picture both) {
  if (first == 0 && second == 0) return neither;
  if (first == 1 && second == 0) return onlyFirst;
  if (first == 0 && second == 1) return onlySecond;
  return first == 1 && second == 1 ? both : Picture{};
}

}  // namespace kolvane
