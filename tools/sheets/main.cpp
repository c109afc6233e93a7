// For whoever works on the art: draws contact sheets of all pictures, and each view that the driver's scripts
// come to, with its live hotspots outlined.
//
//   kolvane-sheets OUT_FOLDER SCRIPT...

#include <fstream>
#include <iostream>
#include <set>

#include "hosts/desktop/picture_file.h"
#include "hosts/desktop/screenshot.h"
#include "hosts/drive/driver.h"

namespace kolvane {
namespace {

namespace fs = std::filesystem;
using Kind = DrawItem::Kind;

// A cell includes its gap, and the sheet adds one more gap at the far edge, so a sheet measures 8
// * 250 + 10 = 2010 by 4 * 360 + 10 = 1450 pixels.
constexpr int kColumns = 8, kRows = 4;
constexpr int kCellWidth = 250, kCellHeight = 360, kGap = 10, kCaptionHeight = 30, kNameSize = 18;
constexpr Uint8 kSheetGrey = 90;  // both light and dark edges show on it

constexpr Colour kOutline{0, 1, 0.4F, 1}, kNameShade{0, 0, 0, 0.7F};
constexpr float kOutlineWidth = 2;
constexpr GameTime kLongerThanAnyClip = 60'000;

// Pads to three digits so that file names sort in number order: 7 becomes 1007, then "007".
// Numbers must stay below 1000, as 1000 itself would give "000".
std::string numbered(size_t number) { return std::to_string(1000 + number).substr(1); }

// ---- Contact sheets ----

void drawCentred(SDL_Renderer* renderer, const Texture& texture, SDL_Rect box) {
  const int width = static_cast<int>(texture.width), height = static_cast<int>(texture.height);
  const SDL_Rect to{box.x + (box.w - width) / 2, box.y + (box.h - height) / 2, width, height};
  SDL_RenderCopy(renderer, texture.sdl.get(), nullptr, &to);
}

// Takes at most kColumns * kRows pictures; further rows would fall below the sheet's edge.
void writeContactSheet(const AssetFolder& assets, std::span<const fs::path> pictures, const fs::path& out) {
  const Image sheet(kColumns * kCellWidth + kGap, kRows * kCellHeight + kGap);
  SDL_Renderer* renderer = sheet.renderer();
  Lettering lettering(renderer, assets.font());
  SDL_SetRenderDrawColor(renderer, kSheetGrey, kSheetGrey, kSheetGrey, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer);
  for (int i = 0; i < std::ssize(pictures); ++i) {
    // Picture 9 falls in column 1, row 1: its box starts at (260, 370) and measures 240 by 320.
    // The caption takes the 30 pixels below, down to 720, and the next row starts at 730.
    const SDL_Rect box{i % kColumns * kCellWidth + kGap, i / kColumns * kCellHeight + kGap, kCellWidth - kGap,
                       kCellHeight - kGap - kCaptionHeight};
    const SDL_Point size = measurePicture(pictures[i]);
    // The smaller ratio keeps the whole picture inside the box without distortion: 480 by 320
    // gives min(0.5, 1.0), so it is drawn at 240 by 160. Small pictures are enlarged. The factor
    // 1.0 avoids integer division.
    const auto scale = static_cast<float>(std::min(1.0 * box.w / size.x, 1.0 * box.h / size.y));
    drawCentred(renderer, upload(renderer, *decodePicture(pictures[i], scale)), box);
    drawCentred(renderer, lettering.line(pictures[i].stem(), kNameSize, box.w),
                {box.x, box.y + box.h, box.w, kCaptionHeight});
  }
  sheet.write(out);
}

void writeContactSheets(const AssetFolder& assets, const fs::path& out) {
  std::vector<fs::path> pictures(fs::directory_iterator(assets.picture("").parent_path()), {});
  // A directory iterator promises no order; sorting keeps the sheets the same from run to run.
  std::ranges::sort(pictures);
  size_t sheets = 0;
  // Cuts the list into pages, the last one possibly short: 70 pictures give 32, 32 and 6. An empty
  // folder gives no sheet.
  for (std::span<const fs::path> rest = pictures; !rest.empty();) {
    const auto page = rest.first(std::min(rest.size(), size_t{kColumns} * kRows));
    writeContactSheet(assets, page, out / ("pictures-" + numbered(++sheets) + ".png"));
    rest = rest.subspan(page.size());
  }
  std::cout << pictures.size() << " pictures on " << sheets << " sheets" << std::endl;
}

// ---- Views ----

void outline(DrawList& screen, const ObjectData& hotspot) {
  const auto [x, y, width, height] = hotspot.area;
  // The edges lie inside the area, so the outline never reaches beyond the hotspot.
  for (const Rect edge :
       {Rect{x, y, width, kOutlineWidth}, Rect{x, y + height - kOutlineWidth, width, kOutlineWidth},
        Rect{x, y, kOutlineWidth, height}, Rect{x + width - kOutlineWidth, y, kOutlineWidth, height}}) {
    screen.push_back({Kind::kFill, edge, kOutline});
  }
  // Estimates the text width at 0.6 of the letter size per character, with one character to spare:
  // "door" gives 5 * 18 * 0.6 = 54. The tag is cut off where the outline's right edge begins.
  const auto nameWidth = static_cast<float>(hotspot.name.size() + 1) * kNameSize * 0.6F;
  const Rect tag{x + kOutlineWidth, y + kOutlineWidth, std::min(nameWidth, width - 2 * kOutlineWidth),
                 kNameSize + 4};
  screen.push_back({Kind::kFill, tag, kNameShade});
  screen.push_back({Kind::kText, tag, kOutline, hotspot.name, kNameSize});
}

// The topmost picture that fills the stage, or more.
std::string mainPicture(const DrawList& screen) {
  // Later items lie on top, so the search runs from the back.
  const auto top = std::find_if(screen.rbegin(), screen.rend(), [](const DrawItem& item) {
    return item.kind == Kind::kPicture && item.rect.width >= kCanvasWidth && item.rect.height >= kCanvasWidth;
  });
  return top == screen.rend() ? "blank" : top->content;
}

// A view is a main picture with a set of live hotspots.
class ViewAlbum {
 public:
  ViewAlbum(const AssetFolder& assets, fs::path out) : screenshots_(assets), out_(std::move(out)) {}

  size_t size() const { return seen_.size(); }

  // Identifies a view by its main picture and the hotspot names in the order of the targets. The
  // outlines go into a local draw list, so the engine's state stays untouched.
  void addIfNew(const Engine& engine) {
    const std::vector<Target> targets = engine.stage().targets();
    DrawList screen = engine.stage().drawList(engine.now() + kLongerThanAnyClip, nullptr);
    const std::string picture = mainPicture(screen);
    std::string view = picture;
    for (const Target& target : targets) {
      view += " " + target.object->data->name;
      outline(screen, *target.object->data);
    }
    // Inserting comes before size() is read below, so the first view is number 001. Views without
    // hotspots are neither stored nor counted.
    if (targets.empty() || !seen_.insert(view).second) return;
    screenshots_.write(screen, out_ / ("view-" + numbered(size()) + "-" + picture + ".png"));
  }

 private:
  Screenshots screenshots_;
  fs::path out_;
  // Outlasts the single script, so a view that several scripts reach is written once.
  std::set<std::string> seen_;
};

// Each script plays a new game with its own storage, so its views don't depend on the scripts
// before it. The opening view is recorded before any command runs.
void visitViews(const SceneData& scene, const fs::path& script, ViewAlbum& album) {
  std::ifstream lines(script);
  if (!lines) throw std::runtime_error("cannot read " + script.string());
  Host host;
  MemoryStorage storage;
  Game game(scene, host, storage);
  game.engine.start();
  album.addIfNew(game.engine);
  for (std::string line; std::getline(lines, line);) {
    if (!Driver::isCommand(line)) continue;
    Driver(game).execute(line);
    album.addIfNew(game.engine);
  }
}

void writeSheets(const fs::path& out, std::span<char*> scripts) {
  const AssetFolder assets = AssetFolder::locate();
  const SceneData scene = loadScene(assets.scene());
  // Must come before anything is written; a folder that already exists is fine.
  fs::create_directories(out);
  writeContactSheets(assets, out);
  ViewAlbum album(assets, out);
  for (const char* script : scripts) visitViews(scene, script, album);
  std::cout << album.size() << " views; all are in " << out.string() << '\n';
}

}  // namespace
}  // namespace kolvane

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: kolvane-sheets OUT_FOLDER SCRIPT...\n";
    return 2;
  }
  try {
    // With no scripts the span is empty, and only the contact sheets are drawn.
    kolvane::writeSheets(argv[1], {argv + 2, argv + argc});
  } catch (const std::exception& error) {
    std::cerr << "kolvane-sheets: " << error.what() << '\n';
    return 1;
  }
}
