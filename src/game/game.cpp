/*
 * Builds the engine first and then the director from it, and loads the director as its script.
 */
#include "game/game.h"

#include "director/director.h"
#include "game/settings.h"

namespace kolvane {

Game::Game(const SceneData& scene, Host& host, Storage& storage)
    : engine(scene, kSettings, host, storage), director(std::make_unique<GameDirector>(engine, kSettings)) {
  engine.load(*director);
}

}  // namespace kolvane
