/*
 * Draws lists of items into an image in memory and compares its pixels with numbers worked out
 * from the geometry. Most tests bake their own pictures into a scratch folder, so that the colour
 * of each source pixel is known, and then draw them with a new painter. Those about the budget and
 * about decoding ahead keep one painter over several draws, since what it remembers is the point.
 * The last test draws nothing: it plays the game's battle and looks into the real picture files
 * that come up.
 */
#include <gmock/gmock.h>
#include <webp/decode.h>
#include <webp/encode.h>

#include <fstream>
#include <set>
#include <sstream>

#include "hosts/desktop/picture_file.h"
#include "playing.h"
#include "screen.h"

namespace kolvane {
namespace {

using Kind = DrawItem::Kind;
using testing::Each;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Kept apart because baking takes alpha and colour together, while the pixels read back are
// compared as colour alone.
constexpr uint32_t kWhite = 0xFFFFFF, kOpaque = 0xFF000000;

DrawItem picture(const std::string& name, Rect rect = kCanvas) { return {Kind::kPicture, rect, {}, name}; }
DrawItem label(const std::string& text, Rect rect) { return {Kind::kText, rect, {}, text, 40}; }

// The real font, and pictures made by each test.
class Painting : public testing::Test {
 protected:
  Painting() {
    std::filesystem::create_directories(assets.picture("").parent_path());
    // Only the font is linked in, so a picture that a test has not baked is truly absent.
    std::filesystem::create_symlink(AssetFolder::locate().font(), assets.font());
  }

  void bake(const std::string& name, int side, const std::function<uint32_t(int x, int y)>& argbAt) const {
    Pixels pixels;
    for (int i = 0; i < side * side; ++i) pixels.push_back(argbAt(i % side, i / side));
    uint8_t* bytes = nullptr;
    // A 0xAARRGGBB number lies in memory as blue, green, red, alpha on a little-endian machine,
    // which is the order this encoder reads. Lossless, so that the tests can count on exact
    // colours.
    const size_t size =
        WebPEncodeLosslessBGRA(reinterpret_cast<uint8_t*>(pixels.data()), side, side, 4 * side, &bytes);
    std::ofstream(assets.picture(name))
        .write(reinterpret_cast<char*>(bytes), static_cast<std::streamsize>(size));
    // The encoder allocated the bytes, so they go back through its own function.
    WebPFree(bytes);
  }
  void bakePlain(const std::string& name) const {
    bake(name, 300, [](int, int) { return kOpaque | kWhite; });
  }

  Pixels drawn(const DrawList& list, int width = 360, int height = 640) const {
    const Image image(width, height);
    Painter(image.renderer(), assets).draw(list);
    return pixelsOf(image);
  }

  const ScratchFolder scratch;
  const AssetFolder assets{scratch / "assets"};
  const Image output{360, 640};
};

TEST_F(Painting, CentresTheCanvasBetweenBarsThatNothingSpillsInto) {
  const DrawList tooLarge{{Kind::kFill, {-500, -500, 2000, 2500}, {}}};
  const Pixels wide = drawn(tooLarge, 200, 160), tall = drawn(tooLarge, 90, 200);
  // The canvas is 9 to 16. At 160 high it is 90 wide, which leaves (200 - 90) / 2 = 55 columns on
  // each side; at 90 wide it is 160 high, with 20 rows above and below.
  for (int x = 0; x < 200; ++x) EXPECT_EQ(wide[80 * 200 + x], x >= 55 && x < 145 ? kWhite : 0) << x;
  for (int y = 0; y < 200; ++y) EXPECT_EQ(tall[y * 90 + 45], y >= 20 && y < 180 ? kWhite : 0) << y;
}

TEST_F(Painting, ShrinksFineStripesToAnEvenGrey) {
  // The 300 columns land on 100 pixels, three to each, and one of the three is white: 255 / 3 =
  // 85. Picking single columns would give black or white instead.
  bake("stripes", 300, [](int x, int) { return kOpaque | (x % 3 == 0 ? kWhite : 0); });
  const Pixels pixels = drawn({picture("stripes", {0, 0, 200, 200})});
  for (int x = 0; x < 100; ++x) EXPECT_NEAR(pixels[50 * 360 + x] & 255, 85, 3) << x;
}

TEST_F(Painting, LeavesNoDarkFringeOnATransparentPicture) {
  // Outside the disc the pixels are black with no alpha. If scaling mixed that black into the rim,
  // it would show as a dark ring on the white ground.
  bake("disc", 300, [](int x, int y) { return std::hypot(x - 150, y - 150) < 100 ? kOpaque | kWhite : 0; });
  for (const float side : {200.F, 150.F, 570.F}) {
    const Pixels pixels = drawn({{Kind::kFill, kCanvas, {}}, picture("disc", {0, 0, side, side})});
    EXPECT_GE(*std::ranges::min_element(pixels), 0xFA0000U) << side;
  }
}

// A red end, a white middle and a blue end, in parts that meet between pixels, tinted or not.
TEST_F(Painting, DrawsAPartOfAPictureWhereItIsToGoAndLeavesNoSeam) {
  constexpr uint32_t kRed = 0xFF0000, kBlue = 0x0000FF;
  bake("plate", 300, [](int x, int) { return kOpaque | (x < 60 ? kRed : x < 240 ? kWhite : kBlue); });
  // Places are in canvas units, two to a pixel here; `in` and `width` are fractions of the
  // picture, so 0.2 is column 60 of 300, where the red ends.
  const auto part = [&](float from, float to, float in, float width, Colour colour) {
    DrawItem item = picture("plate", {from, 10, to - from, 100});
    item.part = {in, 0, width, 1};
    item.colour = colour;
    return item;
  };
  for (const Colour colour : {Colour{}, Colour{1, 1, 1, 0.5F}}) {
    const Pixels pixels = drawn({part(10.3F, 48.1F, 0, 0.2F, colour), part(48.1F, 148.5F, 0.2F, 0.6F, colour),
                                 part(148.5F, 178.9F, 0.8F, 0.2F, colour)});
    const auto row = std::span(pixels).subspan(size_t{30} * 360, 100);
    // Half alpha over the black ground leaves half of 255, rounded to 128.
    const uint32_t full = colour.a == 1 ? 255 : 128;
    for (int x = 5; x < 89; ++x) {
      const uint32_t red = row[x] >> 16, green = row[x] >> 8 & 255, blue = row[x] & 255;
      // Red is full in the red end and the white middle, blue in the middle and the blue end. The
      // larger of the two is therefore level along the whole plate, and a dip could only be a
      // seam.
      EXPECT_NEAR(std::max(red, blue), full, 2) << x << ": no seam, at " << colour.a;
      // The parts meet at 48.1 / 2 = 24.05 and 148.5 / 2 = 74.25, so columns 24, 25, 73 and 74 may
      // mix two colours.
      const bool inMiddle = x > 25 && x < 73, inEnd = x < 24 || x >= 75;  // leaving out where they meet
      if (inMiddle || inEnd) {
        EXPECT_NEAR(green, inMiddle ? full : 0, 2) << x;
      }
      if (inEnd) {
        EXPECT_EQ(x < 24 ? blue : red, 0U) << x;
      }
    }
    EXPECT_EQ(row[4], 0U);
    EXPECT_EQ(row[89], 0U);
  }
}

TEST_F(Painting, KeepsItsPicturesWithinTheBudgetAndTheLatestLongest) {
  constexpr size_t kEach = size_t{100} * 100 * 4;
  Painter painter(output.renderer(), assets, 3 * kEach);
  // Drawing "a" again makes it newer than "b" and "c", so those are the ones to give way when "d"
  // and "e" need room.
  for (const std::string name : {"a", "b", "c", "a", "d", "e"}) {
    bakePlain(name);
    painter.draw({picture(name)});
    EXPECT_LE(painter.pictureBytes(), 3 * kEach);
  }
  // With the file gone, the draw can succeed only from what the painter has kept. The five delays
  // are one for each name.
  std::filesystem::remove(assets.picture("a"));
  EXPECT_NO_THROW(painter.draw({picture("a")}));
  EXPECT_EQ(painter.decodingDelays(), 5);
}

TEST_F(Painting, DecodesAheadAndNothingThatIsCovered) {
  bakePlain("next");
  Painter painter(output.renderer(), assets);
  painter.prepare(std::array<std::string_view, 2>{"absent", "next"});
  ASSERT_TRUE(eventually([&] { return painter.pictureBytes() > 0; }));
  // The upper picture is opaque and fills the canvas, so the missing one below is never needed and
  // raises no error.
  painter.draw({picture("absent"), picture("next")});
  EXPECT_EQ(painter.decodingDelays(), 0);
  EXPECT_THAT(pixelsOf(output), Each(kWhite));

  DrawItem fading = picture("next");
  // Half transparent, it no longer hides what lies below, and the missing file has to be read
  // after all.
  fading.colour.a = 0.5F;
  EXPECT_THAT(
      [&] {
        painter.draw({picture("absent"), fading});
      },
      ThrowsMessage<std::runtime_error>(HasSubstr("absent.webp")));
}

TEST_F(Painting, NamesAPictureThatIsCutShort) {
  // The product is at most 299 * 299 = 89401, which stays within the colour's 24 bits and leaves
  // the alpha whole.
  bake("cut", 300, [](int x, int y) { return kOpaque | x * y; });
  std::filesystem::resize_file(assets.picture("cut"), std::filesystem::file_size(assets.picture("cut")) / 2);
  EXPECT_THAT([&] { measurePicture(assets.picture("cut")); },
              ThrowsMessage<std::runtime_error>(HasSubstr("cut.webp")));
  EXPECT_THAT([&] { drawn({picture("cut")}); }, ThrowsMessage<std::runtime_error>(HasSubstr("cut.webp")));
}

TEST_F(Painting, SetsTextAtTheOutputsOwnSize) {
  // This output has 3 pixels to a canvas unit, so the label is 300 wide and row 150 runs through
  // its middle. A glyph set small and then enlarged would have soft edges, more than two grey
  // pixels in the row.
  const Pixels dense = drawn({label("■", {0, 0, 100, 100})}, 2160, 3840);
  const auto row = std::span(dense).subspan(size_t{150} * 2160, 300);
  EXPECT_GT(std::ranges::count_if(row, [](uint32_t pixel) { return pixel >= 0xFA0000; }), 60);
  EXPECT_LE(std::ranges::count_if(row, [](uint32_t pixel) { return pixel > 0 && pixel < 0xFA0000; }),
            2);  // its edges
}

TEST_F(Painting, KeepsAnyLineInsideItsLabel) {
  const Rect box{100, 0, 400, 100};
  // Nothing, a space without width, bytes that are not UTF-8, and lines far too long for the box.
  for (const std::string& text : {std::string(), std::string("\u200B"), std::string("\xFF\xFE"),
                                  std::string(60, 'W'), std::string(100'000, 'W')}) {
    const Pixels pixels = drawn({label(text, box)});
    std::set<size_t> inked;
    for (size_t i = 0; i < pixels.size(); ++i) {
      if (pixels[i] != 0) inked.insert(i % 360);
    }
    // The box runs from 100 to 500 units, which is columns 50 to 249. Text without ink passes too,
    // as the set is then empty.
    EXPECT_THAT(inked, Each(testing::AllOf(testing::Ge(50U), testing::Lt(250U))));
    // Asked of the 60 letters alone: they must fill over half of the 200 columns, so leaving out a
    // line that is too long will not do.
    EXPECT_TRUE(text.size() != 60 || inked.size() > 100);
  }
}

// The battle's frames cover the stage, so the painter decodes none that lies under them: a frame that let the
// one below show through would have that decoded too, and be late. Each road of the battle, from the safe.
TEST(BattleFrames, AreOpaqueToTheirEdges) {
  const AssetFolder assets = AssetFolder::locate();
  std::set<std::string> frames;
  for (const std::string road : {"BAok 21", "BAok DRBAbo 7", "BAok box5 DRBAbo 8", "BAok box0 DRBAbo 12",
                                 "BAok box0 DRBAbo 0.45 DRBAbo2 6", "BAok box0 DRBAbo 0.45 box5 DRBAbo2 5"}) {
    // A new game for each road, since one battle's outcome must not carry into the next.
    Playing p;
    p.upTo("safe");
    for (const std::string& call : p.trace("kinkoTE kinkoTEOP 0.5 boL5 15.7 " + road, "setPicture ga005")) {
      frames.insert(call.substr(call.rfind(' ') + 1));
    }
  }
  // Without this, a trace that matched no call would leave the loop below empty and the test
  // green.
  EXPECT_GT(frames.size(), 100U);
  for (const std::string& frame : frames) {
    std::ostringstream bytes;
    bytes << std::ifstream(assets.picture(frame), std::ios::binary).rdbuf();
    WebPBitstreamFeatures features{};
    ASSERT_EQ(WebPGetFeatures(reinterpret_cast<const uint8_t*>(bytes.view().data()), bytes.view().size(),
                              &features),
              VP8_STATUS_OK)
        << frame;
    EXPECT_FALSE(features.has_alpha) << frame;
  }
}

}  // namespace
}  // namespace kolvane
