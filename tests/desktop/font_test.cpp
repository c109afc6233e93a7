/*
 * Checks that the game's font can draw the characters of the game's texts. The texts are gathered
 * from the running director's fields, the scene's objects and the quoted strings in the source
 * folder. Each then passes through a stage with a single label, so that the font is asked about
 * what the painter would get, not about the raw string.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "hosts/desktop/asset_folder.h"
#include "hosts/desktop/sdl.h"
#include "playing.h"

namespace kolvane {
namespace {

// The director's tables, the layout's labels, and the strings written in the code: the dialog's, the
// notices'.
std::vector<std::string> everyText() {
  std::vector<std::string> texts;
  const Playing playing;
  for (const Field& field : playing.game->director->fields()) {
    if (Text* const* text = std::get_if<Text*>(&field.value)) texts.push_back(**text);
    if (Texts* const* cells = std::get_if<Texts*>(&field.value))
      texts.insert(texts.end(), (*cells)->begin(), (*cells)->end());
  }
  for (const ObjectData& object : realScene().objects) texts.push_back(object.text.value_or(""));
  for (const auto& entry : std::filesystem::recursive_directory_iterator(KOLVANE_SOURCE "/src")) {
    if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
    std::ifstream source(entry.path());
    for (std::string line; std::getline(source, line);) {
      // Takes all from the first quote to the last on the line, code between two strings included:
      // rather too much than too little.
      if (const size_t quote = line.find('"'); quote != std::string::npos)
        texts.push_back(line.substr(quote, line.rfind('"') - quote));
    }
  }
  return texts;
}

// What a label with this text hands to the painter.
std::u32string asDrawn(const std::string& text) {
  const std::vector<ObjectData> layout{{.name = "label",
                                        .rect = kCanvas,
                                        .area = kCanvas,
                                        .shown = true,
                                        .picture = "",
                                        .fill = {},
                                        .text = text,
                                        .press = "",
                                        .clips = {}}};
  const DrawList list = Stage(layout).drawList(0, nullptr);
  // A label may give nothing to draw. Otherwise the path serves only to turn the UTF-8 bytes into
  // whole characters.
  return list.empty() ? U"" : std::filesystem::path(list[0].content).u32string();
}

TEST(Font, HasAGlyphForEveryCharacterOfEveryText) {
  const Library library(TTF_Init(), TTF_Quit, "text");
  const Owned<TTF_Font> font = own(TTF_OpenFont(AssetFolder::locate().font().c_str(), 20), "font");
  std::set<char32_t> seen;
  for (const std::string& text : everyText()) {
    for (const char32_t character : asDrawn(text)) {
      if (!seen.insert(character).second) continue;
      EXPECT_TRUE(TTF_GlyphIsProvided32(font.get(), character))
          << "U+" << std::hex << uint32_t{character} << " in " << text;
    }
  }
  // Guards the gathering itself: had a source yielded no text, the loop above would pass without
  // having looked.
  EXPECT_THAT(seen, testing::IsSupersetOf({U'♥', U'頂'}));  // from a table and from the dialog
}

}  // namespace
}  // namespace kolvane
