// RongVang's rules by table: the reels it accepts, what its win display counts, its stops and its small sums.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "games/slots/kit/rules/ways.h"
#include "games/slots/rongvang/rules/rongvang_rules.h"

namespace ZUVI::XARN::RONGVANG {
namespace {

using SLOTS::Board;
using SLOTS::Cell;

TEST(RongVangRules, ReadsOnlyWholeReelsOfItsOwnSymbols) {
  const std::vector<std::string> tr{"1,6,7", "8,2,9", "10,11,12", "13,14,15", "16,17,100"};
  const auto board = ReadBoard(tr);
  ASSERT_TRUE(board);
  EXPECT_EQ(board->At(0, 0), kWild);
  EXPECT_EQ(board->At(1, 1), kScatter);
  EXPECT_EQ(board->At(4, 2), kBowl);
  EXPECT_EQ(board->At(2, 2), kPhoenix1);
  const std::vector<std::vector<std::string>> bad{
      {"1,6,7", "8,2,9", "10,11,12", "13,14,15"},               // four reels
      {"1,6", "8,2,9", "10,11,12", "13,14,15", "16,17,100"},    // two ids
      {"1,6,7", "8,3,9", "10,11,12", "13,14,15", "16,17,100"},  // 3 names nothing
      {"1,6,7", "8,2,9", "10,11,22", "13,14,15", "16,17,100"},  // past the last animal
      {"1,6,7", "8,2,9", "10,11,0", "13,14,15", "16,17,100"},
      {}};
  for (const auto& reels : bad) EXPECT_FALSE(ReadBoard(reels)) << (reels.empty() ? "" : reels.back());
}

TEST(RongVangRules, LandsWhatAResultLeavesOutOnWhatItHas) {
  // The standing board is all scatters, which SpinningSymbols does not hold, so a cell that was
  // kept can be told from one that was drawn.
  Board standing(kReels, kRows);
  for (int column = 0; column < kReels; ++column) {
    for (int row = 0; row < kRows; ++row) standing.Set(column, row, kScatter);
  }
  Random random(5);
  const std::span<const int> plain = SpinningSymbols(0), golden = SpinningSymbols(1);
  const auto isOneOf = [](std::span<const int> symbols, int symbol) {
    return std::ranges::find(symbols, symbol) != symbols.end();
  };
  for (int draw = 0; draw < 50; ++draw) {
    // The -1 at (0, 1) and the missing third id of reel 3 are drawn, while reel 4, which is not
    // named, stays as it stood. ReadBoard would refuse this list for having four reels.
    const auto board = LandBoard(std::vector<std::string>{"1,-1,7", "8,2,9", "10,11,12", "13,14"}, standing, 0, random);
    ASSERT_TRUE(board);
    EXPECT_EQ(board->At(0, 0), kWild);
    EXPECT_TRUE(isOneOf(plain, board->At(0, 1))) << "a cell at -1 takes a symbol of the spinning reels";
    EXPECT_TRUE(isOneOf(plain, board->At(3, 2))) << "so does the row that a short reel lacks";
    for (int row = 0; row < kRows; ++row) EXPECT_EQ(board->At(4, row), kScatter) << "the reel left out keeps its own";
    const auto high = LandBoard(std::vector<std::string>{"-1,6,7"}, standing, 2, random);
    ASSERT_TRUE(high);
    EXPECT_TRUE(isOneOf(golden, high->At(0, 0)));
  }
  EXPECT_EQ(LandBoard(std::vector<std::string>{}, standing, 0, random), standing);
  // Leaving something out is allowed but naming something wrong is not, and one bad cell refuses
  // the whole board. A -1 asks for a draw, while -2 is refused.
  for (const std::vector<std::string>& bad :
       std::vector<std::vector<std::string>>{{"1,3,7"}, {"1,-2,7"}, {"1,x,7"}, {"1,,7"}, {"22,6,7"}, {""}}) {
    EXPECT_FALSE(LandBoard(bad, standing, 0, random)) << bad.front();
  }
}

TEST(RongVangRules, CountsTheSymbolsTheWinDisplayShows) {
  struct Case {
    std::vector<int> ids;
    int shown;
  };
  // Repeats, the scatter 2 and the bowl 100 do not count, but the wild does: {21, 1, 21, 9} gives
  // 21, 1 and 9.
  const Case cases[] = {{{6, 2, 6}, 1}, {{7, 12, 100}, 2}, {{}, 0}, {{2, 100}, 0}, {{21, 1, 21, 9}, 3}};
  for (const Case& c : cases) {
    std::vector<RongVangResultWin> rd;
    for (const int id : c.ids) rd.push_back({.sbid = id, .wcoin = 100});
    EXPECT_EQ(CountItemWin(rd), c.shown) << c.ids.size();
  }
}

TEST(RongVangRules, TheWinDisplayGivesEachSymbolAndTheBowlItsTurn) {
  const auto ids = [](std::vector<int> sbids, int step) {
    std::vector<RongVangResultWin> rd;
    for (const int id : sbids) rd.push_back({.sbid = id, .wcoin = id * 10});
    std::vector<int> shown;
    for (const RongVangResultWin& win : WinsShownAt(rd, step)) shown.push_back(win.sbid);
    return shown;
  };
  // Two symbols take turns every four seconds; the bowl's entry comes third, with the first symbol's next turn.
  EXPECT_EQ(ids({7, 12, 100}, 0), std::vector<int>{7});
  EXPECT_EQ(ids({7, 12, 100}, 1), std::vector<int>{12});
  EXPECT_EQ(ids({7, 12, 100}, 2), (std::vector<int>{7, 100}));
  // An entry first shows at its own place, then again after as many steps as there are counted
  // symbols. With two symbols, 12 has place 1 and so steps 1, 3 and 5, while the bowl has place 2
  // and the even steps from there.
  EXPECT_EQ(ids({7, 12, 100}, 5), std::vector<int>{12});
  EXPECT_EQ(ids({100, 7, 2, 7}, 0), std::vector<int>{100}) << "the blessing and a repeat take no turn";
  // One symbol counts here, so turns come round at every step: the bowl at place 0 shows from step
  // 0, and 7 at place 1 joins it at step 1.
  EXPECT_EQ(ids({100, 7, 2, 7}, 1), (std::vector<int>{100, 7}));
  EXPECT_TRUE(ids({100, 2}, 0).empty()) << "with no symbol to show the bowl is not shown either";
  EXPECT_TRUE(ids({}, 0).empty());
}

TEST(RongVangRules, StopsDrawOutFromTheSecondReelOfBlessings) {
  Board board(kReels, kRows, kA);
  EXPECT_EQ(BlessingColumn(board), -1);
  const std::vector<double> even = Schedule(board, false).stops;
  ASSERT_EQ(even.size(), 5u);
  for (int reel = 0; reel < kReels; ++reel) EXPECT_NEAR(even[reel], 1.2 + 0.2 * reel, 1e-9);
  EXPECT_EQ(Schedule(board, true).stops.front(), 2.0) << "a dragon round waits longer";
  board.Set(1, 0, kScatter);
  EXPECT_EQ(BlessingColumn(board), -1) << "one reel of blessings draws nothing out";
  board.Set(1, 2, kScatter);
  board.Set(3, 1, kScatter);
  // Reels are counted, not cells: reel 1 holds two blessings but is one reel, so reel 3 is the
  // second.
  EXPECT_EQ(BlessingColumn(board), 3);
  const std::vector<double> stops = Schedule(board, false).stops;
  EXPECT_NEAR(stops[3], 1.8, 1e-9);
  EXPECT_NEAR(stops[4], 3.0, 1e-9) << "1.2 s after reel 3";
  board.Set(0, 1, kScatter);
  EXPECT_EQ(BlessingColumn(board), 1);
  // Reel 1 is now the second with blessings and keeps its even stop of 1.4. Reels 2, 3 and 4 each
  // add 1.2, so the last stops at 5.0.
  EXPECT_NEAR(Schedule(board, false).stops[4], 1.4 + 3 * 1.2, 1e-9);
}

TEST(RongVangRules, WaysOfANamedSymbolStopAtTheFirstReelWithoutIt) {
  // Symbol K twice on reel 0, a dragon on reel 1, none on reel 2: two ways of two reels; reels 3 and 4 unread.
  Board board(kReels, kRows, kA);
  board.Set(0, 0, 6);
  board.Set(0, 2, 6);
  board.Set(1, 1, kWild);
  board.Set(3, 0, 6);
  const SLOTS::WaysWin win = SLOTS::WaysOf(board, 6, RongVangLineRules());
  EXPECT_EQ(win.ways, 2);
  EXPECT_EQ(win.columns, 2);
  EXPECT_EQ(win.cells, (std::vector<Cell>{{0, 0}, {0, 2}, {1, 1}}));
  EXPECT_EQ(SLOTS::WaysOf(board, 9, RongVangLineRules()).ways, 0);
}

TEST(RongVangRules, SpinningReelsDrawPlainOrGoldenAnimalsByTheCreditLevel) {
  for (const int level : {0, 1, 4}) {
    for (const int symbol : SpinningSymbols(level)) {
      EXPECT_TRUE(IsSymbol(symbol));
      EXPECT_NE(symbol, kWild);
      EXPECT_NE(symbol, kScatter);
      EXPECT_NE(symbol, kBowl);
      EXPECT_FALSE(symbol == kPhoenix1 || symbol == kPhoenix2 || symbol == kMonkey2 || symbol == 12);
      // The two checks are opposites: ids 18 to 20 are barred at level 0, and 13 to 15 at the
      // higher levels tried here.
      if (level == 0) EXPECT_FALSE(symbol >= 18 && symbol <= 20) << symbol;
      if (level > 0) EXPECT_FALSE(symbol >= 13 && symbol <= 15) << symbol;
    }
  }
}

TEST(RongVangRules, WinSoundsGrowWithTheTotalBets) {
  struct Sound {
    std::int64_t win;
    int sound;
  };
  // With a bet of 800, 12000 is 15 bets and 8000 is exactly 10, so the second sound includes its
  // limit. One coin less falls to the first, and a win of zero or below has none.
  for (const Sound& c : {Sound{12000, 3}, {8000, 2}, {7999, 1}, {0, 0}, {-5, 0}}) {
    EXPECT_EQ(WinSound(c.win, 800), c.sound) << c.win;
  }
}

TEST(RongVangRules, DragonCellsKeepTheReelsOnlyOnceEach) {
  // Cells come in order of first appearance, and the second {2, 1} adds nothing. No entry names
  // {0, 0}, so its place in the answer comes from entries that are not a pair inside the reels,
  // and it too appears once.
  const std::vector<std::vector<int>> drp{{2, 1}, {4, 0}, {3}, {1, 2, 3}, {2, 1}, {4, 3}, {5, 0}, {-1, 1}};
  EXPECT_EQ(DragonCells(drp), (std::vector<Cell>{{2, 1}, {4, 0}, {0, 0}}));
}

TEST(RongVangRules, UserCountsWanderWithinTheirBand) {
  const UserBand band{.minimum = 20, .maximum = 30, .seconds = 3, .delta = 1};
  Random random(7);
  for (int i = 0; i < 200; ++i) {
    // The first count is drawn below the maximum, from 20 to 29, while a later count may reach 30.
    const int first = FirstUserCount(band, random);
    EXPECT_GE(first, 20);
    EXPECT_LE(first, 29);
    // From 25 a step goes at most 2 either way with a delta of 1. From 30 or 20 the result must
    // also stay inside the band.
    const int next = NextUserCount(25, band, random);
    EXPECT_GE(next, 23);
    EXPECT_LE(next, 27);
    const int high = NextUserCount(30, band, random);
    EXPECT_TRUE(high >= 28 && high <= 30) << high;
    const int low = NextUserCount(20, band, random);
    EXPECT_TRUE(low >= 20 && low <= 22) << low;
  }
}

}  // namespace
}  // namespace ZUVI::XARN::RONGVANG
