/*
 * Lays out a message as a card in the middle of the canvas: a shade over everything, a framed
 * panel, the rows of text and a prompt below them. It only appends draw items, so the card lies
 * over what the list already holds.
 */
#include "hosts/desktop/notice_card.h"

namespace kolvane {
namespace {

constexpr float kTextSize = 30, kPromptSize = 24, kLineHeight = 52;
constexpr float kMargin = 32, kBorder = 3, kPadding = 28;
constexpr Colour kShade{0, 0, 0, 0.7F}, kPaper{0.12F, 0.09F, 0.08F, 1};
constexpr Colour kGold{0.85F, 0.68F, 0.33F, 1}, kCream{1, 0.96F, 0.86F, 1};
constexpr const char* kPrompt = "画面をタッチすると閉じます";

// A line for each clause. One that is too long for the card is set smaller, like any label.
std::vector<std::string> wrap(std::string_view text) {
  std::vector<std::string> lines(1);
  for (const char byte : text) {
    if (byte != '\n') lines.back() += byte;
    // Each mark is three bytes long in UTF-8, so it matches at its last byte and stays on the line
    // that it ends. In "A。\nB" the newline then ends an empty line, which the erase below drops.
    if (byte == '\n' || lines.back().ends_with("、") || lines.back().ends_with("。")) lines.emplace_back();
  }
  std::erase(lines, "");
  return lines;
}

Rect inset(Rect rect, float by) {
  return {rect.x + by, rect.y + by, rect.width - 2 * by, rect.height - 2 * by};
}

}  // namespace

void addNoticeCard(DrawList& screen, std::string_view message) {
  using Kind = DrawItem::Kind;
  const std::vector<std::string> lines = wrap(message);
  // Two rows more than the text, for a gap and the prompt: three lines make 5 * 52 + 2 * 28 = 316.
  const float height = static_cast<float>(lines.size() + 2) * kLineHeight + 2 * kPadding;
  const Rect card{kMargin, (kCanvasHeight - height) / 2, kCanvasWidth - 2 * kMargin, height};
  screen.push_back({Kind::kFill, kCanvas, kShade});
  screen.push_back({Kind::kFill, card, kGold});
  screen.push_back({Kind::kFill, inset(card, kBorder), kPaper});

  Rect row = inset(card, kPadding);
  row.height = kLineHeight;
  for (const std::string& line : lines) {
    screen.push_back({Kind::kText, row, kCream, line, kTextSize});
    row.y += kLineHeight;
  }
  row.y += kLineHeight;
  screen.push_back({Kind::kText, row, kGold, kPrompt, kPromptSize});
}

}  // namespace kolvane
