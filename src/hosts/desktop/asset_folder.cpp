#include "hosts/desktop/asset_folder.h"

namespace kolvane {

namespace fs = std::filesystem;

AssetFolder AssetFolder::locate() {
  const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
  const fs::path built = folder / "assets";
  const fs::path installed = folder.parent_path() / "share" / "kolvane";
  if (fs::is_directory(built)) return {built};
  if (fs::is_directory(installed)) return {installed};
  throw SceneError("the assets are neither in " + built.string() + " nor in " + installed.string());
}

void AssetFolder::require(const Assets& assets) const {
  std::string missing;
  const auto need = [&](const fs::path& file) {
    if (!fs::is_regular_file(file)) missing += "\n  " + file.string();
  };
  need(font());
  for (const std::string& name : assets.pictures) need(picture(name));
  for (const std::string& name : assets.sounds) need(sound(name));
  if (!missing.empty()) throw SceneError("assets are missing:" + missing);
}

}  // namespace kolvane
