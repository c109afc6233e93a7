// Every touch of the walkthrough that brings a view from the disk, each followed by the bare program's turn
// with the same picture.

#include "hurrying.h"
#include "rows.h"

namespace kolvane {
namespace {

constexpr int kGames = 3;

// The lifting of the finger is timed, with the game's answer, its save, the decoding and the drawing.
std::optional<double> millisIfNewView(App& app, std::string_view button) {
  const StageObject& view = *app.game().engine.stage().find("ga001");
  queueTap(app, button);
  const std::string_view before = view.picture;
  const int delays = app.painter().decodingDelays();
  const Stopwatch watch;
  app.turn();
  const double millis = watch.millis();
  if (view.picture == before || app.painter().decodingDelays() == delays) return {};
  return millis;
}

}  // namespace

Row measureTouch(Setting& setting) {
  constexpr std::string_view kPress = "press ";
  const Process bareProgram({BARE_PROGRAM, setting.titlePicture(), "--each"});
  bareProgram.writeLine(setting.titlePicture());
  bareProgram.readLine();  // its window is up, and will not take the focus in the middle of a touch
  std::vector<double> game, bare, ratios;
  for (int i = 0; i < kGames; ++i) {
    App app(setting.assets, setting.newSave());
    for (const std::string& command : commandsBefore("safe")) {
      if (!command.starts_with(kPress)) {
        hurryThrough(app, command);
      } else if (const std::optional<double> millis = millisIfNewView(app, command.substr(kPress.size()))) {
        bareProgram.writeLine(setting.assets.picture(app.game().engine.stage().find("ga001")->picture));
        game.push_back(*millis);
        bare.push_back(std::stod(bareProgram.readLine()));
        ratios.push_back(game.back() / bare.back());
      }
    }
  }
  return {"touch to the frame of a view not yet cached",
          text(median(game), " ms"),
          text(median(bare), " ms"),
          text(median(ratios), " times (9 in 10 of ", ratios.size(), " touches within ",
               percentile(ratios, 90), ")"),
          "1.5 times",
          median(ratios) <= 1.5};
}

}  // namespace kolvane
