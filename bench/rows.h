// The rows of the table in docs/speed.md, which says how each is measured.
#pragma once

#include <string>

#include "hosts/desktop/asset_folder.h"
#include "measuring.h"
#include "process.h"

namespace kolvane {

struct Row {
  std::string what, game, yardstick, result, target;
  bool met;
};

class Setting {
 public:
  std::string titlePicture() const { return assets.picture("F01"); }
  std::string newSave() { return scratch_ / text("save", ++saves_); }

  const AssetFolder assets = AssetFolder::locate();

 private:
  const ScratchFolder scratch_{assets.root.parent_path()};  // on a real disk, as /tmp may not be
  int saves_ = 0;
};

// The command, made to print a line for each frame that it shows.
inline Command reportingFrames(Command command) {
  command.insert(command.begin(), {"env", "LD_PRELOAD=" FRAME_PROBE});
  return command;
}

Row measureTouch(Setting& setting);
Row measureStart(Setting& setting);
Row measureStillScreen(Setting& setting);
Row measureMemory(Setting& setting);  // of this process, so it must come before all else
Row measureBattle(Setting& setting);
Row measureAutosave(Setting& setting);
Row measureWalkthrough(Setting& setting);

}  // namespace kolvane
