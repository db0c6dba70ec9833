// Lucky's records as the server writes them, its configured lines, and which cells of a winning line light up.
#include <gtest/gtest.h>

#include "games/slots/lucky/rules/lucky_rules.h"
#include "xarn/config/games_config.h"

namespace ZUVI::XARN::LUCKY {
namespace {

// JSON texts, a series of free spins, the configured lines and small boards are each run through
// Lucky's rules. Boards are given reel by reel and must fill kReels by kRows, since those
// constants and not the input set the loop bounds. Line numbers in the records count from 1, while
// the rules hand back indexes from 0.
SLOTS::Board BoardOf(std::vector<std::vector<int>> columns) {
  SLOTS::Board board(kReels, kRows);
  for (int column = 0; column < kReels; ++column) {
    for (int row = 0; row < kRows; ++row) board.Set(column, row, columns[column][row]);
  }
  return board;
}

TEST(LuckyRecords, AFirstInfoHoldsASeriesAndAResultItsSpinsLeft) {
  EXPECT_EQ(json::Serialize(json::ToValue(LuckySpinSlotContent{.bm = 10000, .ddc = "2,4,6,8,10,12,14,16,18,20"})),
            R"({"bm":10000,"ddc":"2,4,6,8,10,12,14,16,18,20"})");
  const auto first =
      json::Parse<LuckyApplyFirstSlotInfoContent>(R"({"cmd":7,"mb":0,"ifs":{"fs":3,"bm":10000,"ddc":"2,5"}})");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->ifs.fs, 3);
  EXPECT_EQ(first->ifs.bm, 10000);
  EXPECT_EQ(first->ifs.ddc, "2,5");
  // A record without the ifs block still parses, and its spin count reads as 0, so callers need no
  // separate test for a missing block.
  const auto none = json::Parse<LuckyApplyFirstSlotInfoContent>(R"({"cmd":7,"mb":0})");
  ASSERT_TRUE(none);
  EXPECT_EQ(none->ifs.fs, 0) << "no block is no series";
  const auto result = json::Parse<LuckySpinSlotResultContent>(
      R"({"cmd":9,"c":2500,"fs":5,"tr":["1,2,3","4,5,6","7,8,9","10,11,1","2,3,4"],"rd":"2.5,0"})");
  ASSERT_TRUE(result);
  EXPECT_EQ(result->fs, 5);
  EXPECT_EQ(result->rd, "2.5,0");
}

TEST(LuckyRecords, AHeldSeriesPlaysTheLinesItsListNamesAtItsStakeOverEveryPart) {
  struct Case {
    const char* ddc;
    std::int64_t bm;
    std::vector<int> lines;
    std::int64_t betPerLine;
  };
  const Case cases[] = {
      {"2,5", 10000, {1, 4}, 5000},  {"2,5,21", 10000, {1, 4}, 3333},  // a part that is no line is skipped, but counts
      {"2,x,5", 9000, {1, 4}, 3000}, {"3,3", 1000, {2}, 500},          // a line named twice is one line
      {" 20 ,1", 100, {19, 0}, 50},
  };
  for (const Case& c : cases) {
    const std::optional<HeldSeries> series = HeldSeriesOf({.fs = 3, .bm = c.bm, .ddc = c.ddc});
    ASSERT_TRUE(series) << c.ddc;
    EXPECT_EQ(series->lines, c.lines) << c.ddc;
    EXPECT_EQ(series->betPerLine, c.betPerLine) << c.ddc;
  }
  // There is no series without a playable line, and 0 and 21 both lie outside 1 to 20. Nor is
  // there one when the share per line rounds down to nothing, as 1 / 2 does.
  for (const LuckyInfoFreeSpin& none :
       {LuckyInfoFreeSpin{.fs = 3, .bm = 100, .ddc = "0,21"}, LuckyInfoFreeSpin{.fs = 3, .bm = 100, .ddc = ""},
        LuckyInfoFreeSpin{.fs = 3, .bm = 1, .ddc = "1,2"}}) {
    EXPECT_FALSE(HeldSeriesOf(none)) << none.ddc << " at " << none.bm;
  }
}

TEST(LuckyRules, TheConfiguredLinesAreTwentyWithTheTenthAndEleventhOfTheirOwn) {
  const auto lines = SLOTS::PayLinesOf(XarnGamesConfig().LuckySlot.Lines, kReels, kRows);
  ASSERT_TRUE(lines);
  ASSERT_EQ(lines->size(), 20u);
  // Each entry is the row on that reel, so these two lines mirror each other around row 1.
  EXPECT_EQ((*lines)[9].rows, (std::vector<int>{1, 0, 1, 2, 1}));
  EXPECT_EQ((*lines)[10].rows, (std::vector<int>{1, 2, 1, 0, 1}));
}

TEST(LuckyRules, AWinningLineLightsItsSymbolAndTheWildsUpToTheFirstReelOfNeither) {
  const SLOTS::PayLine middle{{1, 1, 1, 1, 1}};
  struct Case {
    std::vector<int> line;  ///< The middle row, reel by reel.
    std::size_t lit;
  };
  const Case cases[] = {
      {{kWild, 4, 4, 6, 4}, 3},                  // the wild leads, then two of a kind, then another symbol
      {{5, kWild, 5, 5, 5}, 5},                  // a wild inside the run
      {{kWild, kWild, kWild, kWild, kWild}, 0},  // wilds alone light nothing
      {{7, 8, 7, 7, 7}, 1},
  };
  // The rows above and below hold 9 and 10, which no case uses on its line, so only the middle row
  // decides the count. In the first case the wild and two 4s light, and the 6 stops the run before
  // the last 4.
  for (const Case& c : cases) {
    std::vector<std::vector<int>> columns;
    for (const int symbol : c.line) columns.push_back({9, symbol, 10});
    EXPECT_EQ(LitCells(BoardOf(columns), middle).size(), c.lit);
  }
  // Scatters count anywhere: these stand on reels 0, 2 and 4, each in a different row.
  EXPECT_EQ(Scatters(BoardOf({{kScatter, 2, 3}, {2, 3, 4}, {4, kScatter, 5}, {5, 6, 7}, {7, 8, kScatter}})), 3);
}

}  // namespace
}  // namespace ZUVI::XARN::LUCKY
