// What may be seen together. These tables are written from the player's side, not from the director's.

#include <sstream>

#include "soak/promise.h"

namespace kolvane {
namespace {

using Names = std::vector<std::string>;

// "a bo#5" is a, and bo1 to bo5.
Names names(const char* list) {
  // The words keep their order, and an empty list gives no names at all, which the first row of
  // kNeeds relies on.
  Names all;
  std::istringstream words(list);
  for (std::string word; words >> word;) {
    const size_t mark = word.find('#');
    if (mark == std::string::npos) {
      all.push_back(word);
      continue;
    }
    size_t digits = 0;
    // stoi stops at the first character that is no digit and leaves in digits how many it read, so
    // whatever follows the number is kept. In "bo#4I" it reads 4 with digits 1, the two characters
    // "#4" are replaced, and bo1I to bo4I come out.
    const int last = std::stoi(word.substr(mark + 1), &digits);
    for (int n = 1; n <= last; ++n)
      all.push_back(std::string(word).replace(mark, digits + 1, std::to_string(n)));
  }
  return all;
}

// Both tables use this pair, each in its own sense. In kViews the first names are pictures and the
// second the objects allowed on them; in kNeeds the first are objects and the second those of
// which at least one must be seen too.
struct Rule {
  Rule(const char* first, const char* second) : first(names(first)), second(names(second)) {}
  Names first, second;
};

// Main pictures, and what may lie on them. Any other picture has the back button alone.
const Rule kViews[] = {
    {"ga1 ga1L ga1R ga1LR", "boL boR botukue boLraito boRraito"},
    {"ga2 ga2huki ga2x ga2y", "boL boR bokabee boueki boisu bohako boLraito2"},
    {"ga3 ga3x", "boL boR bodoa botokei botanaL botanaR"},
    {"ga4 ga4huki ga4x ga4ex", "boL boR botana bopiano boaka akaS bogreenbox botobira boRraito2"},
    {"Lraito Rraito xLraito xRraito", "boS kboLRraito"},
    {"tukue", "boS kboobuze kbohikidasi khako"},
    {"hikidasi", "boS kbohikiL kbohikiR kbohikiake"},
    {"hikikai hikikai2", "boS kbohikiake"},
    {"hikiakeA", "boS dora"},
    {"hako1", "boS pass"},
    {"passga", "boS bo#5 la#5"},
    {"hako2 hako3 hako4", "boS Rgun"},
    {"xkabee", "boS kado#4"},
    {"ueki uekiB", "boS kboueki"},
    {"uekiC", "boS kboueki denti2"},
    {"eotiA eotiB eotiC", "boS uekiX sitaEA"},
    {"isu bookON1", "boS book isuB"},
    {"isu2", "boS bookON bookOFF"},
    {"hakoga", "boS kbohako"},
    {"kai00", "boS bo#4I meta#4 kaiI"},
    {"kai01", "boS raito"},
    {"doa", "boS doornobu"},
    {"nobuG1", "boS nobu"},
    {"tokei tokei2", "boS botokei2"},
    {"tanaLsita tanaRsita tanaRsitax", "boS sitakara"},
    {"tanaL", "boS sitakara tanaLop"},
    {"tanaR1 tanaR4", "boS tanaRop"},
    {"tanaR2 tanaR3", "boS tanaRop2 nezi"},
    {"tanaRopen", "boS ball1"},
    {"tanaRball", "boS ball2"},
    {"tana tanaB", "boS kbotanaS kbotanasita"},
    {"tanaS tanaaki", "boS tanaake nezi#4 pulasnezi#4"},
    {"tanaOP", "boS kiyata"},
    {"tanasitaA", "boS kbotanasitaB"},
    {"tanasitaB", "boS hankati"},
    {"piano pianosita2", "boS kbopiano"},
    {"pianosita1", "boS denti"},
    {"tobiramae tobiramae2", "boS kbotobiramae"},
    {"ga004 ga004on", "boS dengen"},
    {"nezi1y", "boS2 neziy"},
    {"ga004x", "boS bo#6y sbo#6 la#6y kai close"},
    {"tika1", "boS ktobiramae2"},
    {"tika2 tika3", "boS tikahe"},
    {"hazime1 hazime2 hazime2B hazime3", "boS hazimebo"},
    {"ga5", "boS raitoON"},
    {"GraitoON", "boS kbotan"},
    {"GbotanOFF", "boS kboPUSE"},
    {"ZEN#5", "boS kinkoZ sekiL sekiR SEKIa SEKIb SEKIc SEKId"},
    {"DRBAXu12", "boS kinkoZ sekiL sekiR"},
    {"LW#4", "boS viewL viewR sekiLWXXX sekiLBXXX"},
    {"RB#4", "boS viewL viewR sekiRWXXX sekiRBXXX"},
    {"kinkoZEN#5", "boS bokinkoL bokinkoR kinkoTE kinkoUL kinkoUR pass5"},
    {"kinkoL2", "boS card"},
    {"kinkoR1 kinkoR2", "boS tokei5"},
    {"tokei1", "boS tokeinezi"},
    {"kinkoUER1", "boS kinkoURhuki"},
    {"kinkoPASS kinkoPASS2", "boS passcard"},
    {"kinkoTOTE1 kinkoTOTE2", "boS kinkoTEOP TEOPs boL5 boR5"},
    {"kinkoKO1", "boS Skeybo"},
};

// Each of the first is seen only with one of the second.
const Rule kNeeds[] = {
    {"www touchGuard white00 ga005P ga005L DRBAbo DRBAbo2 DBkougeki", ""},
    {"Tlogo Tpasen start hazimekara TBK hKOUKOU ReviewBO SNS", "ga0"},
    {"menuT menuA menuK menuOFF", "menuX"},
    {"alT#3 Ral Lal", "WAKUal"},
    {"TBKl TBKr KIROw#12 KIROc#12", "TBK001"},
    {"WAKUal TBK001 BAmae", "TBK000"},
    {"TBK000", "WAKUal TBK001 KIBUNw BAmae"},
    {"KIBUNkome KIBUNbo", "KIBUNw"},
    {"itemgazou batu batuG itembodenti cardyou dorabun1 dorabun2 doraX dorapula doramai", "waku"},
    {"last boTAI boTAI2 boGOCONTE boGOs boGOz boCma boCre CLPsen CLcome", "clearG"},
    {"ga005H BAok", "BAmae"},
    {"SSS KIDOUyou nameG TAP labelA labelB MGMG wing TNTN TNhane ZUKAI hintoG mbookm", "SSSmoni"},
    {"mbookNO#3 mbookQ KIROwaku", "SSSmoni"},
    {"SSSmoni", "SSS clearG"},
    {"mbookNO4", "SSSmoni KIBUNw"},
    {"mbookQyes mbookQno netwaku", "mbookQ"},
    {"Psen Psen2 KIRObo KIROrese", "KIROwaku"},
};

// Of each of these, one at a time.
const Names kAlternatives[] = {
    names("ga0 clearG SSS menuX waku"),
    names("ga0 ga001 ga005H"),
    names("ga0 menu"),
    names("WAKUal TBK001 BAmae KIBUNw menuX"),
    names("mbookNO1 mbookQ KIROwaku KIBUNw hintoG ZUKAI"),
    names("mbookNO2 mbookm"),
    names("mbookNO3 mbookm"),
    names("itembodenti cardyou dorabun1 dorabun2 doraX dorapula"),
};

bool contains(const Names& list, std::string_view name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

// An object that is still shown but already leaving counts as gone, so neither the view check nor
// the tables below object to it.
bool isSeen(const StageObject& object) { return object.shown && !object.leaving; }

// What lies on the main picture comes between it and the battle's overlays.
void checkView(const Playing& playing) {
  // Under either of these the main picture is not judged; the rules of kNeeds and kAlternatives
  // still apply.
  if (playing.shown("clearG") || playing.shown("ga005H")) return;
  // "the title" stands in no row of kViews, so it keeps the default list below, and it reads well
  // in the message. While viewL is shown, its picture decides instead of that of ga001.
  const std::string picture =
      playing.shown("ga0") ? "the title" : playing.picture(playing.shown("viewL") ? "viewL" : "ga001");
  // This is the list for a picture without a row. A row replaces it and does not add to it, so
  // each row has to name its own way back, such as boS or boL and boR.
  Names allowed = names(playing.shown("ga0") ? "boL boR boS" : "boS");
  for (const Rule& view : kViews) {
    if (contains(view.first, picture)) allowed = view.second;
  }
  // The walk goes from address to address, so it needs both objects in one unbroken array, with
  // ga001 before ga005H. Neither end is checked itself.
  for (const StageObject* object = &playing.object("ga001") + 1; object != &playing.object("ga005H");
       ++object) {
    if (isSeen(*object) && !contains(allowed, object->data->name)) {
      throw std::runtime_error(object->data->name + " is left on " + picture);
    }
  }
}

}  // namespace

// The view comes first, then the needs, then the alternatives, and the first breach found ends the
// check, so a message names one fault even where there are several.
void checkNoLeftovers(const Playing& playing) {
  checkView(playing);
  const auto seen = [&](const std::string& name) { return isSeen(playing.object(name)); };
  for (const Rule& rule : kNeeds) {
    // The first seen object is enough, because the whole row shares its needs: if one of the
    // second names is seen, none of the first can be at fault. With menuT seen and menuX not, the
    // message is "menuT is left showing".
    const auto left = std::find_if(rule.first.begin(), rule.first.end(), seen);
    // none_of is true for an empty list, so the names in the row with "" may not be seen at all
    // once the game has come to rest.
    if (left != rule.first.end() && std::none_of(rule.second.begin(), rule.second.end(), seen)) {
      throw std::runtime_error(*left + " is left showing");
    }
  }
  for (const Names& group : kAlternatives) {
    const auto one = std::find_if(group.begin(), group.end(), seen);
    // With nothing seen, one is already the end and one + 1 would lie beyond it, so the second
    // search is left out. With mbookNO2 and mbookm both seen, one is the former and other the
    // latter.
    const auto other = one == group.end() ? one : std::find_if(one + 1, group.end(), seen);
    if (other != group.end()) throw std::runtime_error(*one + " and " + *other + " show together");
  }
}

}  // namespace kolvane
