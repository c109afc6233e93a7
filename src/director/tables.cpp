/*
 * Cuts sentences into rows of cells, and fills the fixed lists and the dialogue while the
 * constructors run. Each list is then enrolled under a name, the one that bindScript looks up
 * among the scene's values. A field holds a pointer to its list, not a copy, so a list has to stay
 * where it is once it is enrolled.
 */
#include "director/tables.h"

namespace kolvane {
namespace {

// Each record's label before and after it is earned.
constexpr std::string_view kRecordLabels[36][2] = {
    {"：導きの書を開く", "：導きの書を開く"},
    {"：アイテム①", "：光るライトを入手"},
    {"：アイテム②", "：ハンカチを入手"},
    {"：アイテム③", "：ドライバーを入手"},
    {"：アイテム④", "：脚立を入手"},
    {"：アイテム⑤", "：カードキーを入手"},
    {"：アイテム⑥", "：ロケットパンチを入手"},
    {"：アイテム⑦", "：脱出の鍵を入手"},
    {"：壁から〇〇を外す", "：壁の額縁を床に落とす"},
    {"：ネクストステージへ", "：地下室へ入る"},
    {"：禁断の扉を・・・", "：金庫を開ける"},
    {"：助言その１", "：助言(オブジェ編)を聞く"},
    {"：助言その２", "：助言(電池捜索編)を聞く"},
    {"：助言その３", "：助言(アイテム合成編)を聞く"},
    {"：助言その４", "：助言(光るライト編)を聞く"},
    {"：助言その５", "：助言(ハンカチ編)を聞く"},
    {"：助言その６", "：助言(開かずの引き出し編)を聞く"},
    {"：助言その７", "：助言(ドライバー編)を聞く"},
    {"：助言その８", "：助言(黒い装置起動編)を聞く"},
    {"：助言その９", "：助言(動く額縁編)を聞く"},
    {"：助言その１０", "：助言(灯台下暗し編)を聞く"},
    {"：助言その１１", "：助言(黒い装置暗号編)を聞く"},
    {"：助言その１２", "：助言(暗い地下室編)を聞く"},
    {"：助言その１３", "：助言(時計に似た装置編)を聞く"},
    {"：助言その１４", "：助言(白黒の石像編)を聞く"},
    {"：助言その１５", "：助言(カードキー編)を聞く"},
    {"：助言その１６", "：助言(緑の暗号編)を聞く"},
    {"：助言その１７", "：助言(ロケットパンチ編)を聞く"},
    {"：助言その１８", "：助言(ゲームオーバー①編)を聞く"},
    {"：助言その１９", "：助言(ゲームオーバー②編)を聞く"},
    {"：助言その２０", "：助言(脱出の時編)を聞く"},
    {"：レビュー画面へ飛ぶ", "：レビュー画面へ飛ぶ"},
    {"：ハジける〇〇", "：アフロの女神を確認"},
    {"：飛翔する〇〇", "：飛翔するドラゴンを確認"},
    {"：最終手持ち５つで外へ", "：最低限装備で脱出する"},
    {"：無事に脱出！！", "：無事に脱出成功！！"},
};

// In UTF-8, the bytes after a character's first have the form 10xxxxxx. For あ, E3 81 82, the mask
// turns E3 into C0, a new character, but 81 and 82 into 80, its continuation.
bool continuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

Row row(std::string_view sentence) {
  Row cells;
  cells.reserve(kRowCells);
  while (!sentence.empty()) {
    size_t length = 1;
    if (sentence.front() == '[') {
      // The length takes in both brackets, so [す。] becomes one cell and [] an empty one. Each [
      // needs its ]: without it the length would wrap round to 0 and the loop would never move on.
      length = sentence.find(']') + 1;
      cells.emplace_back(sentence.substr(1, length - 2));
    } else {
      while (length < sentence.size() && continuesCharacter(sentence[length])) ++length;
      cells.emplace_back(sentence.substr(0, length));
    }
    sentence.remove_prefix(length);
  }
  // This only lengthens: a sentence of more than sixteen cells keeps them all.
  if (cells.size() < kRowCells) cells.resize(kRowCells);
  return cells;
}

Tables::Tables()
    : item{"ハンカチ", "プラスドラ", "マイナスドラ", "ライト",     "電池",   "電池２",
           "ライト１", "ライト２",   "脚立",         "カードキー", "最終鍵", "ロケットパンチ"} {
  for (char letter = 'A'; letter <= 'Z'; ++letter) eigo.emplace_back(1, letter);
  // Records count from 1 and label rows from 0, so record 36 takes row 35.
  for (int record = 1; record <= KIROw_A.kLast; ++record) {
    KIROw_A[record] = kRecordLabels[record - 1][0];
    KIROw_B[record] = kRecordLabels[record - 1][1];
  }
  for (int step = 1; step <= color_.kLast; ++step) color_[step].a = static_cast<float>(step) / 10;

  enrol("item", item, Role::kFixed);
  enrol("eigo", eigo, Role::kFixed);
  enrol("KIROw_A", KIROw_A, Role::kFixed);
  enrol("KIROw_B", KIROw_B, Role::kFixed);
  enrol("color_", color_, Role::kPrivate);
}

Dialogue::Dialogue() {
  // Until the first hint, the page slots hold rows marked 100 to 105 and 200 to 205.
  for (int slot = 0; slot <= SSS1H0_.kLast; ++slot) {
    // Slot 3 starts with the cells 103 and 203; slots 6 and 7 repeat those of slot 5.
    const std::string rest = std::to_string(std::min(slot, 5)) + "][][][][][][]         ";
    SSS1H0_[slot] = row("[10" + rest);
    SSS2H0_[slot] = row("[20" + rest);
  }
  enrol("SSS1H0_", SSS1H0_);
  enrol("SSS2H0_", SSS2H0_);
  addScripts();
}

Script::Enrolled Dialogue::enrolRow(std::string name, Row& cells, Role role) {
  enrol(std::move(name), cells, role);
  // This must directly follow the enrolment, as it marks the field added last. The binder then
  // refuses a scene's row of fewer than sixteen cells.
  lastField().leastLength = kRowCells;
  return {};
}

// The map keeps only a view of the block's name, so the name must outlive it, as a literal does.
void Dialogue::addBlock(std::string_view block,
                        std::initializer_list<std::array<std::string_view, 2>> pages) {
  Pages& added = blocks[block];
  for (const auto& [upper, lower] : pages) added.push_back({row(upper), row(lower)});
  // Enrolment waits until all pages are in, because a later push_back could move them and leave
  // the fields pointing at nothing. For the same reason a block is added in one call. Page 0 of
  // block 00 becomes S1xH00x0 and S2xH00x0.
  for (size_t page = 0; page < added.size(); ++page) {
    const std::string suffix = "xH" + std::string(block) + "x" + std::to_string(page);
    // The guide reads the pages as they stand; its lines are copied from them.
    enrolRow("S1" + suffix, added[page].upper, Role::kFixed);
    enrolRow("S2" + suffix, added[page].lower, Role::kFixed);
  }
}

}  // namespace kolvane
