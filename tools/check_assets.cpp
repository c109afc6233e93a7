// Fails the build if the scene does not fit the game, or a picture or sound that it uses was not baked.
// Then lists what was baked, so that the game can tell at start whether any of it has been damaged since.

#include <iostream>

#include "game/game.h"
#include "hosts/desktop/asset_folder.h"

int main(int argc, char** argv) {
  using namespace kolvane;
  if (argc != 2) {
    std::cerr << "usage: check-assets ASSET_FOLDER\n";
    return 2;
  }
  try {
    const AssetFolder assets{argv[1]};
    const SceneData scene = loadScene(assets.scene());
    Host host;
    MemoryStorage storage;
    assets.require(Game(scene, host, storage).engine.assets());
    assets.listBaked();
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
