// The director's fields, tables and operations as a whole.

#include <gmock/gmock.h>

#include <sstream>

#include "playing.h"

namespace kolvane {
namespace {

using testing::IsEmpty;

// Looks at the tables of a game that has been built but not started. The totals are pinned, so
// adding or removing a field or an operation means changing them here, and for a field the roster
// below as well.
TEST(Director, HasEveryFieldAndOperationUnderItsOwnName) {
  Host host;
  MemoryStorage storage;
  const Game game(realScene(), host, storage);
  std::set<std::string> fields, operations, ones;
  for (const Field& field : game.director->fields()) {
    // The insertion fails on a name already seen. Checking it here reports which name is there
    // twice, where the size below would only come out too small.
    EXPECT_TRUE(fields.insert(field.name).second) << field.name;
    // A field's value is a variant of pointers to the director's own members, so `get_if` yields a
    // pointer to a pointer, or null for a field of another kind. Hence the two dereferences to
    // reach the number.
    if (auto* const* value = std::get_if<int*>(&field.value); value != nullptr && **value != 0)
      ones.insert(field.name);
  }
  for (const Operation& operation : game.director->operations()) {
    EXPECT_TRUE(operations.insert(operation.name).second) << operation.name;
  }
  // One more than the 1590 names of the roster: `touchGuard` is a field too, but is left out of
  // it.
  EXPECT_EQ(fields.size(), 1591);
  EXPECT_EQ(operations.size(), 614);
  EXPECT_THAT(ones, testing::UnorderedElementsAre("HINT1", "CLorGO", "sekiLW", "sekiLB", "sekiRW", "sekiRB",
                                                  "COUNTs", "viewIDO", "TBKpage"));
}

// Every name that the scene, the saved game and the driver may use, by kind. In a word, `{a..b}` stands for
// each number from a to b, written as wide as a.
constexpr std::pair<std::string_view, std::string_view> kRoster[] = {
    {"int", "KOROpoi KIROpoiYOU{0..36} HINT{1..4} boxIN{0..6} bookHHH CLorGO raitohenka dentitoru cardOR"},
    {"int", "tanakai uekitoru passkai tika004005 cardjo ga005tokei sekizouON ST00 hakoake00 ga004he"},
    {"int", "ga004tobirakai ga004tobirakai00 ga005raitoON ga005huki kabee ga003nezi ga004daiza doorjo"},
    {"int", "Lraitojo Rraitojo hikijo hoko001 hako002 dengen004 sekiLW sekiLB sekiRW sekiRB key001"},
    {"int", "ga006KO ga006KOkinko GG{1..4} sixyoki raitoG kadoLraito kadoRraito kadopiano ongaku LRdo"},
    {"int", "MGdami TBKOR ENDs COUNTs S{1..2}count damidmai SHcount SHnagasa TAPw hintgDASIno alYOU"},
    {"int", "num{1..4}I sitaRL bo{1..6}c idoyou boSjo viewIDO doko num hakoRPxx menuKARA TAIkiroDE"},
    {"int", "TBKpage mbookNOnani mbookNO3xx HintoOWARI SHhazi doko2 num2 uekido sitaE KIROde dengenon"},
    {"int", "GnoST Ghinto MkaraIKINUKI goshine"},
    {"int array", "item2 item12 neziaki HINT boxjo boxjo2 passnum"},
    {"string", "onitem KIROw{1..36}A KIROw{1..36}B s{1..5} text"},
    {"string array", "item box SSS{1..2}E SSS{1..2}Ex SSS1m1no1 SSS1m1no2 SSS2m1no1 SSS2m1no2 SSS2m1no1XX"},
    {"string array", "SSS1m2no1 SSS2m2no1A SSS2m2no1B SSS2m2no1C SSS2m1no1D SSS2m2no2D SSS1m3no1 SSS2m3no1"},
    {"string array",
     "SSS{1..2} SSSno{0..2} SSSnasi SSS2no{0..3} SSS1mGno{1..3} SSS2mGno{1..3} SSS1H100 SSS2H100"},
    {"string array", "SSS1H{00..07} SSS2H{00..07} S1xH00x{0..4} S2xH00x{0..4} S1xH01x{0..4} S2xH01x{0..4}"},
    {"string array", "S1xH02x{0..3} S2xH02x{0..3} S1xH03x{0..3} S2xH03x{0..3} S1xH04x{0..3} S2xH04x{0..3}"},
    {"string array", "S1xH05x{0..3} S2xH05x{0..3} S1xH07x{0..5} S2xH07x{0..5} S1xH08x{0..5} S2xH08x{0..5}"},
    {"string array", "S1xH09x{0..4} S2xH09x{0..4} S1xH10x{0..3} S2xH10x{0..3} S1xH11x{0..6} S2xH11x{0..6}"},
    {"string array", "S1xH12x{0..3} S2xH12x{0..3} S1xH14x{0..3} S2xH14x{0..3} S1xH15x{0..3} S2xH15x{0..3}"},
    {"string array", "S1xH16x{0..3} S2xH16x{0..3} S1xH017x{0..4} S2xH017x{0..4} S1xH18x{0..5} S2xH18x{0..5}"},
    {"string array", "S1xH19x{0..3} S2xH19x{0..3} S1xH20x{0..6} S2xH20x{0..6} S1xH21x{0..4} S2xH21x{0..4}"},
    {"string array", "S1xH22x{0..7} S2xH22x{0..7} eigo"},
    {"colour", "color{1..10}"},
    {"scene object", "netwaku botukue kboobuze kbohikidasi boLraito boRraito kboLRraito cardyou kbohikiL"},
    {"scene object",
     "kbohikiake kbohikiR itembodenti white00 dora khako pass la{1..5} labelA labelB bo{1..5} Rgun"},
    {"scene object",
     "www ga0 start CLcome CLPsen Tlogo Tpasen hKOUKOU KKKyou hazimekara boTAI boGOCONTE clearG"},
    {"scene object",
     "boGOs boCre boCma boGOz menu menuX menuT menuA menuK menuOFF SNSmenu Fsns Tsns SNS SNStozi"},
    {"scene object",
     "ReviewBO TBK TBK{000..001} TBKr TBKl hintoG KIROwaku Psen Psen2 KIROrese KIRObo KIROw{1..12}"},
    {"scene object",
     "KIROc{1..12} wing MGMG TNTN TNhane mbookm mbookQ mbookQyes mbookQno KIBUNw KIBUNkome KIBUNbo"},
    {"scene object",
     "WAKUal alT{1..3} Lal Ral bokabee boueki boisu ZUKAI SSS mbookNO{1..4} nameG TAP bohako"},
    {"scene object",
     "kboueki denti2 kbohako boLraito2 kado{1..4} sitaEA book uekiX bookOFF bookON KIDOUyou isuB"},
    {"scene object", "meta{1..4} bo{1..4}I kaiI raito boJ{1..4} last boTAI2 botokei botanaL botanaR tanaLop"},
    {"scene object",
     "tanaRop nezi tanaRop2 sitakara ball{1..2} botokei2 doornobu nobu bodoa bogreenbox boRraito2"},
    {"scene object", "kbopiano denti kbotanaS kbotanasita kbotanasitaB hankati kbotobiramae nezi{1..4}"},
    {"scene object", "pulasnezi{1..4} tanaake ktobiramae2 tikahe kiyata botana bopiano boaka botobira akaS"},
    {"scene object",
     "bo{1..6}y sbo{1..6} kai boS2 la{1..6}y dengen close passOK{1..2} passNG{1..2} neziy raitoON"},
    {"scene object",
     "kbotan kboPUSE DBkougeki kinkoZ bokinkoL bokinkoR kinkoTE kinkoUL kinkoUR kinkoURhuki pass5"},
    {"scene object", "passcard tokei5 card tokeinezi hazimebo sekiR sekiL viewL viewR sekiRWXXX sekiRBXXX"},
    {"scene object",
     "kinkoTEOP sekiLWXXX sekiLBXXX BAmae BAok boR5 boL5 SEKIa SEKId SEKIc SEKIb DRBAbo DRBAbo2"},
    {"scene object",
     "ga005P ga005L ga005H Skeybo TEOPs dorabun1 dorabun2 doraX dorapula doramai itemgazou waku"},
    {"scene object", "batu batuG box{0..5}k box{0..6} boxha{0..6} ga001 boL boR boS SSSmoni"},
    {"button",
     "netwakubo xbotukue xkboobuze xkbohikidasi xboLraito xboRraito xkboLRraito xcardyou xkbohikiL"},
    {"button", "xkbohikiake xkbohikiR xitembodenti xdora xkhako xpass xbo{1..5} xRgun xstart xhKOUKOU"},
    {"button", "xhazimekara xboTAI xboGOCONTE xboGOs xboCre xboCma xboGOz xmenu xmenuT xmenuA xmenuK"},
    {"button", "xmenuOFF xFsns xTsns xSNS xSNStozi xReviewBO xTBK xTBKr xTBKl xKIROrese xKIRObo xmbookQyes"},
    {"button", "xmbookQno xKIBUNbo xLal xRal xbokabee xboueki xboisu xmbookNO{1..4} xTAP xbohako xkboueki"},
    {"button", "xdenti2 xkbohako xboLraito2 xkado{1..4} xsitaEA xbook xuekiX xbookOFF xbookON xisuB"},
    {"button",
     "xbo{1..4}I xkaiI xraito xboTAI2 xbotokei xbotanaL xbotanaR xtanaLop xtanaRop xnezi xtanaRop2"},
    {"button", "xsitakara xball{1..2} xbotokei2 xdoornobu xnobu xbodoa xbogreenbox xboRraito2 xkbopiano"},
    {"button",
     "xdenti xkbotanaS xkbotanasita xkbotanasitaB xhankati xkbotobiramae xpulasnezi{1..4} xtanaake"},
    {"button", "xktobiramae2 xtikahe xkiyata xbotana xbopiano xboaka xbotobira xakaS xbo{1..6}y xsbo{1..6}"},
    {"button", "xkai xboS2 xdengen xclose xneziy xraitoON xkbotan xkboPUSE xkinkoZ xbokinkoL xbokinkoR"},
    {"button", "xkinkoTE xkinkoUL xkinkoUR xkinkoURhuki xpass5 xpasscard xtokei5 xcard xtokeinezi xhazimebo"},
    {"button", "xsekiR xsekiL xsekiRWXXX xsekiRBXXX xsekiLWXXX xsekiLBXXX xkinkoTEOP xBAok xboR5 xboL5"},
    {"button",
     "xDRBAbo xDRBAbo2 xSkeybo xdorabun1 xdorabun2 xdoraX xdorapula xdoramai xbatu xbox{0..6} xboL"},
    {"button", "xboR xboS"},
    {"text label", "xlabelA xlabelB xla{1..5} xCLcome xCLPsen xTpasen xKKKyou xPsen xPsen2 xKIROw{1..12}"},
    {"text label", "xalT{1..3} xla{1..6}y"},
    {"animation player",
     "ATNTN AKIROwaku AMGMG Awing AZUKAI AKIBUNkome AKIBUNw Awhite00 ATBK{000..001} Awww ATBKr"},
    {"animation player",
     "ATBKl AmbookNO{1..4} AhintoG AnameG ASSSmoni ATAP ATNhane ASSS Ambookm APsen2 APsen AKIRObo"},
    {"animation player",
     "AmbookQ AmbookQyes AmbookQno AKIDOUyou AKIROrese ApassOK1 ApassOK2 ApassNG1 ApassNG2 ATEOPs"},
    {"animation player",
     "AboR5 AboL5 AboTAI2 AboCma AboCre Alast AboTAI AboGOz AboGOs AclearG ABAmae ADBkougeki"},
    {"animation player", "AboGOCONTE ACLcome ACLPsen"},
    {"picture", "kara image{0..11} simage{0..11} image9ura dorapula1 doramai1 doradore F01 MG00 MG{03..09}"},
    {"picture",
     "Tpsen{01..02} CLga GOga hintoG{01..05} hintoG{07..09} hintoG{10..12} hintoG{14..22} KIROris"},
    {"picture", "KIROcheNO KIROcheYES MG{01..02}A MG{01..02}B MG{10..12} MG1B{1..3} WingU WingS TN{01..07}"},
    {"picture",
     "TNhaneU TNhaneS mbookm{1..3} TBKg{1..3} TBKo TBKor isu isuURA isu2 bookON{1..3} xkabee ueki"},
    {"picture",
     "ga{1..5} ga2huki ga4huki ga2y ga4y ga{2..4}x uekiB uekiC hakoga kadoRU kadoRS kadoLU kadoLS"},
    {"picture", "kabe eotiA eotiB eotiC X{01..04} A{01..04} B{01..04} C{01..04} D{01..04} kai{00..02} doa"},
    {"picture", "nobuG{1..4} OP{1..4} OP25 tokei tokei{1..3} tokei25 tanaLsita tanaRsita tanaL tanaR{1..4}"},
    {"picture",
     "tanaRsitax tanaLopen tanaRopen tanaRball OPw20 OPw40 OPw60 OPw80 OPw100 tana tanaB piano aka"},
    {"picture", "pianosita1 pianosita2 ga4z GakaS tanasitaA tanasitaB tanasitaC tanaS tobiramae tobiramae2"},
    {"picture", "tanaaki tanaOP tanaOPy greenbox ga4ex tika{1..3} ga004 ga004on ga004x nezi{1..3}y"},
    {"picture", "monita{000..007} monita0005 monita0045 ake{0..4} ga4exy R1 R1a GraitoON GbotanOFF GbotanON"},
    {"picture", "kinkoZEN{1..5} kinkoKAI1 kinkoKAI2 kinkoKO1 kinkoKO2 SEKI{1..4}a SEKI{1..4}b SEKI{1..4}c"},
    {"picture", "SEKI{1..4}d ZEN{1..5} kinkoR{1..2} kinkoL{1..3} kinkoTOTE1 kinkoTOTE2 kinkoUEL kinkoUER1"},
    {"picture", "kinkoUER2 kinkoPASS kinkoPASS2 hazime{1..3} hazime2B LW{1..4} RW{1..4} LB{1..4} RB{1..4}"},
    {"picture", "kinOP{1..7} kinOP8a kinOP8b kinOP8c kuro DROP{1..4}b DRBA{1..3} DRBAp{1..9} DRBAp{71..72}"},
    {"picture", "DRBAl{1..12} DRBAl25 DRBAl5b DRBAl10b DRBAX{1..11} DRBAX55 DRBAX5A DRBAXu{10..12}U"},
    {"picture", "DRBAXu{10..12}S DRBAXu{11..12} DRBAX{1..8}H DRBAX45H DRBAX85H DRBAX7CH DRBAX8CH DRHB{1..2}"},
    {"picture", "DRHB{4..8} DRHB{45..46} DRxA01a DRxA01b DRxA01c DRxA{02..06} DRxB01a DRxB01b DRxB01c"},
    {"picture",
     "DRxB{02..05} DRxC01a DRxC01b DRxC01c DRxC{02..05} DRxZ{01..02} akaaa DRxzp{1..9} DRxzx{1..7}"},
    {"picture",
     "Grai tukue ga1R ga1L ga1LR obuze hikidasi hikiboR hikiboL hikikai hikikai2 hikiakeA hikiakeB"},
    {"picture", "Rraito Lraito xRraito xLraito hako{1..4} passga passga2"},
    {"sound clip", "P{1..3}audio pC1audio lightaudio pGO3audio DRl1audio DRv1audio CLsaudio Csaudio"},
    {"sound clip", "lightByesaudio DRkouaudio sekiMaudio hako02NGaudio caraudio DR0audio hako01OKaudio"},
    {"sound clip",
     "key01audio key02audio book2audio hako01OPaudio nobuaudio kinkoAKEaudio last01audio mm01audio"},
    {"sound clip",
     "mm01Yaudio mm01Naudio LC1audio S{1..2}audio e{1..2}audio e{11..13}audio ka1audio ka2audio"},
    {"sound clip",
     "hakoCLaudio neziaudio tanaOPaudio tanaCLaudio one09audio kati1audio kati2audio denONaudio"},
    {"sound clip", "denON2audio piaudio denOFFaudio NGaudio OKaudio tikaboaudio sekiaudio tokei1audio"},
    {"sound clip", "tokei2audio sekikaiaudio hakoOPaudio boaudio f{01..04}audio w1audio lasaudio itemAaudio"},
    {"sound clip", "itemBaudio itemCaudio itemDaudio idoaudio hukiaudio kaaudio kaaudio1 akeaudio hikiaudio"},
    {"sound clip", "NOaudio caudio cardOPOPaudio Tpiaudio Tnoaudio GATE01audio wing1audio"},
    {"sound source", "audioSource TAIm01audio TAIm02audio lightBELLaudio SA1audio G2audio HHaudio"},
    {"advert object", "rewardUtility interstitialUtility"},
};

// Expands kRoster into a map from each name to its kind. The kinds are views of string literals,
// so they outlive the map. `emplace` keeps the first kind of a name that is listed twice, which
// leaves the map smaller than the 1590 entries that the roster test demands. A word may hold one
// pair of braces: a second pair would stay in the name as it is written.
std::map<std::string, std::string_view> roster() {
  std::map<std::string, std::string_view> kinds;
  for (const auto& [kind, words] : kRoster) {
    std::istringstream list{std::string(words)};
    for (std::string word; list >> word;) {
      const size_t open = word.find('{');
      if (open == std::string::npos) {
        kinds.emplace(word, kind);
        continue;
      }
      const size_t dots = word.find("..", open);
      const size_t close = word.find('}', dots);
      // For `TBK{000..001}`, `open` is 3, `dots` is 7 and `close` is 12, so `first` is "000" and
      // `last` is 1. The lower bound is kept as text because its leading zeros decide the width.
      const std::string first = word.substr(open + 1, dots - open - 1);
      const int last = std::stoi(word.substr(dots + 2, close - dots - 2));
      // A bound that starts with 0 sets the least number of digits: `hintoG{07..09}` gives 07, 08
      // and 09, while `HINT{1..4}` is not padded. A bound of plain 0 has the width 1 and so adds
      // nothing either.
      const size_t width = first.starts_with('0') ? first.size() : 0;
      for (int number = std::stoi(first); number <= last; ++number) {
        std::string digits = std::to_string(number);
        // The comparison guards an unsigned subtraction. In `KOROpoi KIROpoiYOU{0..36}` the width
        // is 1 and "36" has two digits, so without it the difference would wrap round to a huge
        // count of zeros.
        digits.insert(0, width > digits.size() ? width - digits.size() : 0, '0');
        // What follows the closing brace is kept, so `MG{01..02}A` gives MG01A and MG02A.
        kinds.emplace(word.substr(0, open) + digits + word.substr(close + 1), kind);
      }
    }
  }
  return kinds;
}

// The variant's index picks the word, so this list must keep the order of the alternatives in
// `Field::value`. The spellings must also match the first column of kRoster, as the two are
// compared as text.
std::string_view kindOf(const Field& field) {
  static constexpr std::string_view kKinds[] = {
      "int",        "int array",        "string",  "string array", "colour",       "scene object", "button",
      "text label", "animation player", "picture", "sound clip",   "sound source", "advert object"};
  return kKinds[field.value.index()];
}

// Compares the roster and the director both ways. Each field is looked up in the roster, and one
// that is not there lands in `others`; then each name of the roster is looked up in the director.
// A renamed field therefore shows twice, as a stranger and as a missing name.
TEST(Director, AnswersToEveryNameOfTheRosterAsItsKind) {
  const std::map<std::string, std::string_view> kinds = roster();
  // Checked before anything else, since a word dropped from the roster, or listed twice, would
  // make the comparison below mean less than it seems to.
  ASSERT_EQ(kinds.size(), 1590);
  const Playing p;
  std::set<std::string> others;
  for (const Field& field : p.game->director->fields()) {
    const auto listed = kinds.find(field.name);
    if (listed == kinds.end()) {
      others.insert(field.name);
      continue;
    }
    EXPECT_EQ(kindOf(field), listed->second) << field.name;
    // Private must hold for these four kinds and for no other. The comparison of two booleans
    // fails either way: when a field of these kinds is open to a value from the scene, and when
    // one of another kind is closed to it.
    const bool cached = listed->second == "animation player" || listed->second == "sound source" ||
                        listed->second == "advert object" || listed->second == "colour";
    EXPECT_EQ(field.role == Role::kPrivate, cached) << field.name << " takes a scene value, or should";
  }
  for (const auto& [name, kind] : kinds) EXPECT_NE(p.game->director->findField(name), nullptr) << name;
  EXPECT_THAT(others, testing::ElementsAre("touchGuard"));  // the game's own, never shown
}

// Before the scene starts, and after it has started on a new device.
TEST(Director, GivesEveryDefaultByName) {
  // The same nine as in the first test, here read by name through the driver.
  const std::set<std::string> ones{"HINT1",  "CLorGO", "sekiLW",  "sekiLB", "sekiRW",
                                   "sekiRB", "COUNTs", "viewIDO", "TBKpage"};
  // The number of entries in each int array. They are looked up with `at`, which throws for a name
  // that is not here, so a new int array in the roster needs a line here as well.
  const std::map<std::string, size_t> lengths{{"item2", 12}, {"item12", 12}, {"neziaki", 5}, {"HINT", 14},
                                              {"boxjo", 7},  {"boxjo2", 7},  {"passnum", 6}};
  // The game reads this storage when it starts, not when it is built, so the storage must outlive
  // it, and values put in between the two still count. The test relies on that further down.
  Host host;
  MemoryStorage storage;
  Game game(realScene(), host, storage);
  // Asks as a script would, through the driver's text command. The last character of the reply is
  // dropped, so that the values expected below are bare.
  const auto get = [&](const std::string& name) {
    std::string value = Driver(game).execute("get " + name);
    value.pop_back();
    return value;
  };
  // Becomes "A|B|C" and so on up to Z: the driver joins the cells of an array with a bar, and the
  // first letter has none before it.
  std::string letters;
  for (char letter = 'A'; letter <= 'Z'; ++letter) letters += std::string(letter == 'A' ? "" : "|") + letter;
  // Fields whose whole text is pinned. They are looked up by name ahead of the rules by kind, so
  // strings and string arrays can stand here together.
  const std::map<std::string, std::string> texts{
      {"onitem", "なし"},
      {"box", "空|空|空|空|空|空|空"},
      {"item",
       "ハンカチ|プラスドラ|マイナスドラ|ライト|電池|電池２|ライト１|ライト２|脚立|カードキー|最終鍵|"
       "ロケットパンチ"},
      {"eigo", letters},
      {"s1", "こんにちは"},
      {"s2", "これはその場所をつなぐ"},
      {"s3", "有一の本です"},
      {"s4", "助かりたければ"},
      {"s5", "私の助言を聴くとよいでしょう"},
      {"text", "foobar"},
  };
  // Pictures and sound clips that hold nothing and so answer "-". The other ones answer with their
  // own name.
  const std::set<std::string> unbound{
      "MG00",  "ga4y",          "ga4z",       "OPw20",   "OPw40",       "OPw60",     "OPw80",   "OPw100",
      "akaaa", "hako01OKaudio", "key01audio", "S1audio", "tanaCLaudio", "sekiaudio", "w1audio", "itemDaudio"};

  // The order of the branches matters. The exact texts come before the rules by kind, and the last
  // branch is left with scene objects, pictures and sound clips. A string array without a pinned
  // text is passed over here; those are the rows whose lengths EveryRowFitsTheTypewriter checks.
  for (const auto& [name, kind] : roster()) {
    const std::string value = get(name);
    if (kind == "int") {
      EXPECT_EQ(value, ones.contains(name) ? "1" : "0") << name;
    } else if (kind == "int array") {
      // Starts with one zero and adds the rest from the second entry on: `neziaki`, with 5
      // entries, must read 0|0|0|0|0.
      std::string zeros = "0";
      for (size_t entry = 1; entry < lengths.at(name); ++entry) zeros += "|0";
      EXPECT_EQ(value, zeros) << name;
    } else if (texts.contains(name)) {
      // The kind is asked as well because KIROw1 to KIROw12 are scene objects with the same
      // beginning, and those answer with their name.
      EXPECT_EQ(value, texts.at(name));
    } else if (name.starts_with("KIROw") && kind == "string") {
      EXPECT_TRUE(value.starts_with("：")) << name;
    } else if (kind == "colour") {
      // The number follows the five letters of "color". `color3` must read 1,1,1,0.3, and 10 needs
      // a case of its own, as the rule would make it 0.10 instead of 1.
      const int step = std::stoi(name.substr(5));
      EXPECT_EQ(value, step == 10 ? "1,1,1,1" : "1,1,1,0." + std::to_string(step)) << name;
    } else if (kind == "animation player" || kind == "sound source" || kind == "advert object") {
      EXPECT_EQ(value, "-") << name << " is filled only as the scene starts";
    } else if (kind == "button" || kind == "text label") {
      // A button or a label answers with the name of its object, which is its own without the
      // leading x: `xdora` gives dora. `netwakubo` has no such x and is named outright.
      EXPECT_EQ(value, name == "netwakubo" ? "netwaku" : name.substr(1)) << "the object of " << name;
    } else if (kind != "string array") {
      EXPECT_EQ(value, unbound.contains(name) ? "-" : name) << name;
    }
  }
  // The two texts of a number may be equal, as for 1 and 32, or differ, as for 2. The unequal pair
  // would catch one text being used for both.
  EXPECT_EQ(get("KIROw1A"), get("KIROw1B"));
  EXPECT_EQ(get("KIROw32A"), get("KIROw32B"));
  EXPECT_NE(get("KIROw2A"), get("KIROw2B"));

  // The store is read only as the scene starts. A missing key reads as 0, even where the default is 1.
  storage.values = {{"HINT1", 5}};
  // Still the default: the value has been put into the storage, but the game has not started.
  EXPECT_EQ(get("HINT1"), "1");
  game.engine.start();
  EXPECT_EQ(get("HINT1"), "5");
  // The four `seki` fields were 1 above and drop to 0, because the store has no key for them.
  // `sixyoki` was 0 and stays so.
  for (const char* name : {"sekiLW", "sekiLB", "sekiRW", "sekiRB", "sixyoki"})
    EXPECT_EQ(get(name), "0") << name;
  // The first four keep their 1 although the store holds nothing for them. `ga004he` read 0 before
  // the start and reads 1 after it, again with nothing stored.
  for (const char* name : {"CLorGO", "COUNTs", "viewIDO", "TBKpage", "ga004he"})
    EXPECT_EQ(get(name), "1") << name;
  // Their kinds answered "-" before the start, and now each gives its own name.
  for (const char* name : {"audioSource", "HHaudio", "rewardUtility", "interstitialUtility"})
    EXPECT_EQ(get(name), name);
  // Two answers are joined into one comparison: TBK000 from the first player and CLPsen from the
  // second.
  EXPECT_EQ(get("ATBK000") + get("ACLPsen"), "TBK000CLPsen") << "a player is its object's";
}

// Some are run by nothing else, so this is where a name that they misspell would show.
TEST(Director, EveryOperationRunsAndReachesOnlyNamesThatExist) {
  // Each chapter gets a game of its own, so that the operations run from two different points of
  // the play, and names reached in just one of them are met too.
  for (const char* chapter : {"start", "escape"}) {
    Playing p;
    p.upTo(chapter);
    // The calls follow one another in the same game, so each operation finds the state that those
    // before it have left. The order of the table is thus part of what is tested.
    for (const Operation& operation : p.game->director->operations())
      p.play("call " + operation.name + "; 30");
    // Asked once after the last call, so a failure lists the unknown names of the whole chapter
    // and not the operation that used them.
    EXPECT_THAT(p.game->engine.unknownNames(), IsEmpty());
  }
}

TEST(Director, EveryRowFitsTheTypewriter) {
  // The rows with more than the usual 16 cells. Such a length is pinned exactly, so a row that
  // shrinks back to 16 must leave this list.
  const std::map<std::string, size_t> longer{{"SSS1mGno1", 18}, {"SSS1mGno2", 18}, {"S1xH22x2", 17}};
  const Playing p;
  int rows = 0;
  for (const Field& field : p.game->director->fields()) {
    // Keeps the string arrays whose name starts with a capital S. This leaves out `item`, `box`
    // and `eigo`, which are no rows of text.
    if (!std::holds_alternative<Texts*>(field.value) || !field.name.starts_with('S')) continue;
    ++rows;
    const Texts& cells = *std::get<Texts*>(field.value);
    EXPECT_EQ(cells.size(), longer.contains(field.name) ? longer.at(field.name) : 16) << field.name;
    // An empty first cell is required of `SSSnasi` and refused in every other row, since two
    // booleans are compared.
    EXPECT_EQ(cells[0].empty(), field.name == "SSSnasi") << field.name;
  }
  // The 264 string arrays of the roster without the three that the filter leaves out. Without this
  // count the loop would also pass if it matched nothing.
  EXPECT_EQ(rows, 261);
}

TEST(Director, CellsMayHoldSeveralCharactersOrNone) {
  Playing p;
  // Sixteen cells: the first holds two characters, the sixth a letter with its comma, and the
  // thirteenth, between two bars, none.
  EXPECT_EQ(p.get("S2xH11x5"), "｢危|険|な|存|在｣|か、|も|し|く|は|・|・||財|宝|！？");
  // Thirteen filled cells and three empty ones at the end, which the closing bars stand for. They
  // must not be trimmed away, or the row would fall short of 16.
  EXPECT_EQ(p.get("S1xH017x4"), "「表」|や|「裏」|、|取|り|こ|ぼ|す|こ|と|な|く、|||");
  // An empty cell and a blank one are different: after "205" come six empty cells and then nine
  // that hold one space each, which makes 16 again.
  EXPECT_EQ(p.get("SSS2H07"), "205||||||| | | | | | | | | ");
}

}  // namespace
}  // namespace kolvane
