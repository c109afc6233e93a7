// Where the baked assets lie, and whether they are still as the build baked them.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>

#include "engine/binding.h"

namespace kolvane {

// The files are not as the build left them. Names each file that is missing, damaged, not the build's or
// unreadable.
struct InstallError : SceneError {
  using SceneError::SceneError;
};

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
  // The size and checksum of every other file, as the build left it.
  std::filesystem::path baked() const { return root / "baked.txt"; }

  // Throws an InstallError that names every file missing or not a plain file.
  void require(const Assets& assets) const;

  // Writes `baked()` for the files that the folder holds now.
  void listBaked() const;

  // Throws an InstallError that names every baked file whose path in the folder begins with one of `parts`
  // ("scene/", "font.ttf") and that is missing, or whose size or checksum is not what the build listed; and
  // every file under a part that ends in '/' that the list does not name. Opens only plain files, so that
  // neither a pipe nor a device keeps it waiting.
  void checkBaked(std::initializer_list<std::string_view> parts) const;
};

}  // namespace kolvane
