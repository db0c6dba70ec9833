// ReviRod's records, the reels it reads, its lines with the dragon's short run, the dragon stops and the beast meter.
#include <gtest/gtest.h>

#include "games/slots/revirod/rules/revirod_rules.h"
#include "xarn/config/games_config.h"

namespace ZUVI::XARN::REVIROD {
namespace {

/// A board of ids by reel, top first.
SLOTS::Board Ids(const std::vector<std::vector<int>>& reels) {
  // The lists are indexed with no length check and each symbol is taken with no test, so callers
  // must give kReels lists of kRows ids that kSymbolIds knows.
  SLOTS::Board board(kReels, kRows);
  for (int column = 0; column < kReels; ++column) {
    for (int row = 0; row < kRows; ++row) board.Set(column, row, *SLOTS::SymbolOfId(kSymbolIds, reels[column][row]));
  }
  return board;
}

TEST(ReviRodRecords, ReadTheFirstInfoAndTheReelsOfASpin) {
  const auto first = json::Parse<ReviRodApplyFirstSlotInfoContent>(
      R"({"cmd":7,"mb":0,"ifs":{"fs":4,"bm":3000,"ddc":"1,2,3,4,5,6,7,8,9,10"},"ing":{"micoin":9000000000,"migp":7,"migpmx":20}})");
  ASSERT_TRUE(first);
  EXPECT_EQ(LinesInList(first->ifs.ddc), 10);
  // Nine billion does not fit in 32 bits, so this fails if the coin field is ever narrowed.
  EXPECT_EQ(first->ing.micoin, 9'000'000'000);
  EXPECT_EQ(LinesInList(""), 0);

  Random random(4);
  // Each text is one reel from the top, so the leading 1 lands at (0, 0) and the closing 100 at
  // (4, 3).
  const std::vector<std::string> tr{"1,2,3,4", "5,6,7,8", "9,10,11,1", "2,3,4,5", "6,7,8,100"};
  const auto board = ReadBoard(tr, random);
  ASSERT_TRUE(board);
  EXPECT_EQ(board->At(0, 0), kWild);
  EXPECT_EQ(board->At(4, 3), kJackpot);
  // A cell left to chance is drawn among the plain ids, never the pearl.
  for (int draw = 0; draw < 50; ++draw) {
    const auto chance =
        ReadBoard(std::vector<std::string>{"-1,2,3,4", "5,6,7,8", "9,10,11,1", "2,3,4,5", "6,7,8,9"}, random);
    ASSERT_TRUE(chance);
    EXPECT_GE(chance->At(0, 0), 0);
    EXPECT_LE(chance->At(0, 0), 10);
  }
  // The bad text replaces one reel of a board accepted above, so a single faulty reel is enough to
  // lose the whole board.
  for (const std::string bad : {"1,2,3", "1,2,3,4,5", "1,2,3,13", "1,2,3,0", "a,b,c,d"}) {
    std::vector<std::string> reels = tr;
    reels[2] = bad;
    EXPECT_FALSE(ReadBoard(reels, random)) << bad;
  }
  EXPECT_FALSE(ReadBoard(std::vector<std::string>(4, "1,2,3,4"), random)) << "four reels";
}

TEST(ReviRodRecords, AnswersOutsideTheirBoundsAreRefused) {
  EXPECT_TRUE(IsValid(ReviRodStartMiniGameResultContent{.mirg = {2, 5, 10}, .micoin = 1000}));
  EXPECT_FALSE(IsValid(ReviRodStartMiniGameResultContent{.mirg = {}, .micoin = 1000}));
  EXPECT_FALSE(IsValid(ReviRodStartMiniGameResultContent{.mirg = {2, -5}, .micoin = 1000}));
  EXPECT_FALSE(IsValid(ReviRodStartMiniGameResultContent{.mirg = std::vector<int>(13, 2), .micoin = 1000}));
  EXPECT_FALSE(IsValid(ReviRodStartMiniGameResultContent{.mirg = {2}, .micoin = -1}));

  // The second argument is a count of items: with 15, index 14 is the last to pass and 15 itself
  // fails.
  EXPECT_TRUE(IsValid(ReviRodChooseItemMiniGameResultContent{.itx = 14, .iid = 9, .wcoin = 0}, 15))
      << "an unknown kind turns nothing but is no fault";
  EXPECT_FALSE(IsValid(ReviRodChooseItemMiniGameResultContent{.itx = 15}, 15));
  EXPECT_FALSE(IsValid(ReviRodChooseItemMiniGameResultContent{.itx = -1}, 15));
  EXPECT_FALSE(IsValid(ReviRodChooseItemMiniGameResultContent{.itx = 0, .wcoin = -5}, 15));

  ReviRodSpinSlotResultContent spin;
  spin.rd = {{.id = 50, .sbid = 3, .wcoin = 100}};
  // Here the bound is inclusive, unlike the item count above: a win with id 50 passes and 51
  // fails.
  EXPECT_TRUE(IsValid(spin, 50));
  spin.rd[0].id = 51;
  EXPECT_FALSE(IsValid(spin, 50));
  // The id goes back into range so that symbol id 0 is the one fault. The steps below likewise
  // mend a fault before making the next.
  spin.rd[0] = {.id = 1, .sbid = 0};
  EXPECT_FALSE(IsValid(spin, 50));
  spin.rd.clear();
  spin.c = -1;
  EXPECT_FALSE(IsValid(spin, 50));
  spin.c = 0;
  spin.migp = -3;
  EXPECT_FALSE(IsValid(spin, 50));
}

TEST(ReviRodLines, TheDragonPaysFromTwoAndEveryOtherFromThree) {
  const auto lines = PayLinesOf(XarnGamesConfig().ReviRod.Lines);
  ASSERT_TRUE(lines);
  ASSERT_EQ(lines->size(), 50u);
  EXPECT_EQ(lines->at(1).rows, (std::vector<int>{3, 3, 3, 3, 3})) << "line 2 runs along the bottom";
  struct Case {
    std::vector<int> top;  ///< The ids along line 1.
    int count;
    int symbol;
    bool wins;
  };
  // The top column holds ids while symbol holds the board's own numbers, so a run of id 9 is
  // expected as symbol 8. In the first row the two wilds take the dragon that follows them, and
  // the J ends the run at 4.
  const Case cases[] = {
      {{1, 1, 3, 3, 12}, 4, kDragon, true},   // wild, wild, dragon, dragon, J
      {{3, 3, 9, 9, 9}, 2, kDragon, true},    // two dragons
      {{9, 9, 10, 9, 9}, 2, 8, false},        // two aces
      {{9, 9, 9, 10, 9}, 3, 8, true},         // three aces
      {{1, 2, 9, 9, 9}, 1, kWild, false},     // a scatter ends the run
      {{2, 9, 9, 9, 9}, 0, kScatter, false},  // scatter first
      {{1, 1, 1, 1, 1}, 5, kWild, true},      // wilds alone
      {{9, 100, 9, 9, 9}, 1, 8, false},       // the pearl ends a run as a scatter does
  };
  for (const Case& c : cases) {
    std::vector<std::vector<int>> reels(kReels, {11, 11, 10, 10});
    for (int column = 0; column < kReels; ++column) reels[column][0] = c.top[column];
    const SLOTS::LineWin run = SLOTS::TraceLine(Ids(reels), lines->at(0), ReviRodLineRules());
    EXPECT_EQ(run.count, c.count) << c.top[0] << c.top[1] << c.top[2];
    EXPECT_EQ(SLOTS::Wins(run, ReviRodLineRules()), c.wins) << c.top[0] << c.top[1] << c.top[2];
    if (c.count > 0) EXPECT_EQ(run.symbol, c.symbol);
  }
  EXPECT_EQ(ReviRodPayTable().PayOf(kDragon, 2), 5);
  EXPECT_EQ(ReviRodPayTable().PayOf(8, 2), 0) << "a list of three entries pays nothing for two";
  // LineGlyphs is given ids where PayOf above is given symbol numbers. It repeats one glyph count
  // times, and 13 has no glyph.
  EXPECT_EQ(LineGlyphs(7, 3), "777");
  EXPECT_EQ(LineGlyphs(10, 4), "KKKK");
  EXPECT_EQ(LineGlyphs(12, 5), "JJJJJ");
  EXPECT_EQ(LineGlyphs(13, 3), "");
  EXPECT_EQ(LineGlyphs(3, 0), "");
}

TEST(ReviRodReels, DragonsFromTheFirstReelHoldTheStops) {
  struct Case {
    std::vector<bool> dragons;
    std::vector<double> stops;
  };
  // With no dragon on reel 0 the stops are 0.25 apart. In the second row reel 1 carries the
  // dragons on and waits 0.75, reel 2 breaks them and waits 1.25, and the rest return to 0.25. In
  // the last row dragons that start on reel 1 change nothing.
  const Case cases[] = {
      {{false, false, false, false, false}, {2.0, 2.25, 2.5, 2.75, 3.0}},
      {{true, true, false, false, false}, {2.0, 2.75, 4.0, 4.25, 4.5}},
      {{true, true, true, true, true}, {2.0, 2.75, 3.5, 4.25, 5.0}},
      {{false, true, true, false, false}, {2.0, 2.25, 2.5, 2.75, 3.0}},
  };
  for (const Case& c : cases) {
    std::vector<std::vector<int>> reels(kReels, {9, 10, 11, 12});
    for (int column = 0; column < kReels; ++column) {
      if (c.dragons[column]) reels[column][2] = 3;
    }
    const std::vector<double> stops = DragonStops(Ids(reels));
    ASSERT_EQ(stops.size(), 5u);
    for (int reel = 0; reel < kReels; ++reel) EXPECT_DOUBLE_EQ(stops[reel], c.stops[reel]) << reel;
  }
}

TEST(ReviRodReels, TheMeterRisesOnlyWithAllFiveBeasts) {
  const std::vector<std::vector<int>> five{{4, 9, 9, 9}, {5, 9, 9, 9}, {6, 9, 9, 9}, {7, 9, 9, 9}, {9, 9, 9, 8}};
  EXPECT_TRUE(FiveBeasts(Ids(five)));
  std::vector<std::vector<int>> four = five;
  // Id 4 now appears twice and 8 not at all. Every reel still holds a beast, but there are only
  // four kinds, so counting cells or reels in place of kinds would fail here.
  four[4][3] = 4;
  EXPECT_FALSE(FiveBeasts(Ids(four)));
}

}  // namespace
}  // namespace ZUVI::XARN::REVIROD
