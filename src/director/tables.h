// The director's fixed content: names, labels, colours and all that the guide says.
#pragma once

#include <map>

#include "platform/script.h"

namespace kolvane {

// A row of dialogue. The typewriter shows its first sixteen cells, one at a step.
using Row = Texts;
inline constexpr int kRowCells = 16;

// Makes each character a cell, and fills up with empty cells. Square brackets enclose a cell that has more
// characters than one, or none: "そうで[す。]".
Row row(std::string_view sentence);

struct Page {
  Row upper, lower;
};
using Pages = std::vector<Page>;

struct Tables : virtual Script {
  Tables();

  Texts item;                    // item names, by Item
  Texts eigo;                    // the letters of the device's wheels
  Family<Text, 1, 36> KIROw_A;   // a record's label while it is not earned,
  Family<Text, 1, 36> KIROw_B;   // and once it is
  Family<Colour, 1, 10> color_;  // white, from nearly clear to opaque

  // Nothing reads these.
  FIELD_AS(kFixed, Text, s1, "こんにちは");
  FIELD_AS(kFixed, Text, s2, "これはその場所をつなぐ");
  FIELD_AS(kFixed, Text, s3, "有一の本です");
  FIELD_AS(kFixed, Text, s4, "助かりたければ");
  FIELD_AS(kFixed, Text, s5, "私の助言を聴くとよいでしょう");
  FIELD_AS(kFixed, Text, text, "foobar");
};

// A row that the guide writes, and one that it only reads: the lines that it says are copied from those.
#define ROW_AS(role, name, sentence) \
  Row name = row(sentence);          \
  Enrolled enrolled##name = enrolRow(#name, name, Role::role)
#define ROW(name, sentence) ROW_AS(kFixed, name, sentence)

// Names with SSS1 are upper rows, names with SSS2 lower rows. The odd spellings are the guide's own.
struct Dialogue : virtual Script {
  Dialogue();

  // The line being typed, and the pages of the hint being given
  ROW_AS(kPlain, SSS1, "[E1]じめまして。         ");
  ROW_AS(kPlain, SSS2, "[E2]の場所をつなぐ有一の通信手段");
  Family<Row, 0, 7> SSS1H0_, SSS2H0_;

  // The introduction and the hints, by block; a row answers to S1xH<block>x<page> or S2xH<block>x<page>
  std::map<std::string_view, Pages> blocks;
  const Pages& introduction() const { return blocks.at("00"); }

  // The welcome, and the blank row
  ROW(SSS1Ex, "導きの書へようこそ、      ");
  ROW(SSS2Ex, "何にされますか？？       ");
  ROW(SSSnasi, "");

  // Advice: the offer with and without an advert, the acknowledgement, the closing page
  ROW(SSS1m1no1, "脱出の助言を与えましょう。   ");
  ROW(SSS2m1no1, "ただし、広告も見てもらいますよ。");
  ROW(SSS2m1no1XX, "特別に、広告無しで良いですよ[❤︎]");
  ROW(SSS1m1no2, "承りました。");
  ROW(SSS2m1no2, "・・・・・・・・・・・・・・");
  ROW(SSS1H100, "・・・・・・助言は以上になりま[す。]");
  ROW(SSS2H100, "ご静聴ありがとうございました♪");

  // Records: three remarks by the rate, and the line for a full rate
  ROW(SSS1m2no1, "今までの取り組みを確認できます。");
  ROW(SSS2m2no1A, "これから一緒に頑頑っていきま[しょ][う！]");
  ROW(SSS2m2no1B, "良い感じですね！この調子ですよ！");
  ROW(SSS2m2no1C, "ここまで来れば目指せ１００％で[す！]");
  ROW(SSS2m1no1D, "素晴らし過ぎて、尊敬し[ちゃ]います[!!]");
  ROW(SSS2m2no2D, "今後は広告無しの助言をどうぞ[❤︎]");

  // Change of mood
  ROW(SSS1m3no1, "時には気分転換も必要なものです。");
  ROW(SSS2m3no1, "楽しいコト、お教えしましょう♪");

  // After a game over
  ROW(SSS1mGno1, "おお迷い人よ、[][][]        ");
  ROW(SSS2mGno1, "死んでしまうとは情さけない。");
  ROW(SSS1mGno2, "と・・・いうことで、[]       ");
  ROW(SSS2mGno2, "特別に助けに来てあげました。");
  ROW(SSS1mGno3, "助言はきっ[と、]あなたの役に立つは[ず、]");
  ROW(SSS2mGno3, "ただし最初に広告も見て下さいね♪");

  // Test rows that no talk shows
  ROW(SSS1E, "[E1]じめまして。         ");
  ROW(SSS2E, "[E2]じめまして。         ");
  ROW(SSSno0, "[1-0]じめまして。         ");
  ROW(SSSno1, "[1-1]った時には開いてくださいね、");
  ROW(SSSno2, "[1-2]じめまして。         ");
  ROW(SSS2no0, "[2-0]の場所をつなぐ有一の通信手段");
  ROW(SSS2no1, "[2-1]っとあなたの役にたてるはず。 ");
  ROW(SSS2no2, "[2-2]じめまして。         ");
  ROW(SSS2no3, "[2-3]じめまして。         ");

 private:
  Enrolled enrolRow(std::string name, Row& cells, Role role = Role::kPlain);
  void addBlock(std::string_view block, std::initializer_list<std::array<std::string_view, 2>> pages);
  void addScripts();
};

#undef ROW
#undef ROW_AS

}  // namespace kolvane
