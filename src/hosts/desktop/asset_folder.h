// Where the baked assets lie.
#pragma once

#include <filesystem>
#include <string>

#include "engine/binding.h"

namespace kolvane {

struct AssetFolder {
  std::filesystem::path root;

  // Beside the program in a build folder, or in ../share/kolvane once installed.
  static AssetFolder locate();

  std::filesystem::path scene() const { return root / "scene"; }
  std::filesystem::path font() const { return root / "font.ttf"; }
  std::filesystem::path picture(std::string_view name) const {
    return root / "pictures" / (std::string(name) + ".webp");
  }
  std::filesystem::path sound(std::string_view name) const {
    return root / "sounds" / (std::string(name) + ".flac");
  }

  // Throws a SceneError that names every missing file.
  void require(const Assets& assets) const;
};

}  // namespace kolvane
