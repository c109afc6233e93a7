// The director's fields, tables and operations as a whole.

#include <gmock/gmock.h>

#include "playing.h"

namespace kolvane {
namespace {

using testing::IsEmpty;

TEST(Director, HasEveryFieldAndOperationUnderItsOwnName) {
  Host host;
  MemoryStorage storage;
  const Game game(realScene(), host, storage);
  std::set<std::string> fields, operations, ones;
  for (const Field& field : game.director->fields()) {
    EXPECT_TRUE(fields.insert(field.name).second) << field.name;
    if (auto* const* value = std::get_if<int*>(&field.value); value != nullptr && **value != 0)
      ones.insert(field.name);
  }
  for (const Operation& operation : game.director->operations()) {
    EXPECT_TRUE(operations.insert(operation.name).second) << operation.name;
  }
  EXPECT_EQ(fields.size(), 1591);
  EXPECT_EQ(operations.size(), 614);
  EXPECT_THAT(ones, testing::UnorderedElementsAre("HINT1", "CLorGO", "sekiLW", "sekiLB", "sekiRW", "sekiRB",
                                                  "COUNTs", "viewIDO", "TBKpage"));
}

// Some are run by nothing else, so this is where a name that they misspell would show.
TEST(Director, EveryOperationRunsAndReachesOnlyNamesThatExist) {
  for (const char* chapter : {"start", "escape"}) {
    Playing p;
    p.upTo(chapter);
    for (const Operation& operation : p.game->director->operations())
      p.play("call " + operation.name + "; 30");
    EXPECT_THAT(p.game->engine.unknownNames(), IsEmpty());
  }
}

TEST(Director, EveryRowFitsTheTypewriter) {
  const std::map<std::string, size_t> longer{{"SSS1mGno1", 18}, {"SSS1mGno2", 18}, {"S1xH22x2", 17}};
  const Playing p;
  int rows = 0;
  for (const Field& field : p.game->director->fields()) {
    if (!std::holds_alternative<Texts*>(field.value) || !field.name.starts_with('S')) continue;
    ++rows;
    const Texts& cells = *std::get<Texts*>(field.value);
    EXPECT_EQ(cells.size(), longer.contains(field.name) ? longer.at(field.name) : 16) << field.name;
    EXPECT_EQ(cells[0].empty(), field.name == "SSSnasi") << field.name;
  }
  EXPECT_EQ(rows, 261);
}

TEST(Director, CellsMayHoldSeveralCharactersOrNone) {
  Playing p;
  EXPECT_EQ(p.get("S2xH11x5"), "｢危|険|な|存|在｣|か、|も|し|く|は|・|・||財|宝|！？");
  EXPECT_EQ(p.get("S1xH017x4"), "「表」|や|「裏」|、|取|り|こ|ぼ|す|こ|と|な|く、|||");
  EXPECT_EQ(p.get("SSS2H07"), "205||||||| | | | | | | | | ");
}

}  // namespace
}  // namespace kolvane
