// The director on the engine: what every host runs.
#pragma once

#include <memory>

#include "engine/engine.h"

namespace kolvane {

class Game {
 public:
  // Throws a SceneError if the scene does not fit the game. The host then calls `engine.start()`.
  Game(const SceneData& scene, Host& host, Storage& storage);

  Engine engine;
  const std::unique_ptr<Script> director;
};

}  // namespace kolvane
