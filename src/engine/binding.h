// Ties a script's fields to a scene.
#pragma once

#include "engine/stage.h"
#include "platform/script.h"

namespace kolvane {

// Picture and Sound references are numbers in these lists.
struct Assets {
  std::vector<std::string> pictures;
  std::vector<std::string> sounds;
};

// Applies the scene's values and binds the references, which go by their fields' names unless the scene says
// otherwise. Returns all pictures and sounds in use. Throws a SceneError with everything that is wrong.
Assets bindScript(Script& script, const SceneData& scene, const Stage& stage,
                  std::string_view engineOperation);

}  // namespace kolvane
