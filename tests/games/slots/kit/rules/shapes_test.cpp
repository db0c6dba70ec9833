// The shapes that the machines differ in: reels of their own heights, wins by ways and by the server's word, symbols
// taken together, stop schedules, lines chosen one by one, and the stakes with their wire forms.
#include <gtest/gtest.h>

#include "games/slots/kit/rules/board.h"
#include "games/slots/kit/rules/line_choice.h"
#include "games/slots/kit/rules/server_wins.h"
#include "games/slots/kit/rules/stake.h"
#include "games/slots/kit/rules/stops.h"
#include "games/slots/kit/rules/symbol_groups.h"
#include "games/slots/kit/rules/ways.h"

namespace ZUVI::SLOTS {
namespace {

/// Symbols: 0 wild, 1 scatter, 2 to 4 plain.
LineRules Rules() {
  using enum SymbolKind;
  return {.kinds = {Wild, Scatter, Normal, Normal, Normal}, .minimumRun = 3};
}

PayTable Table() {
  return {.items = {{}, {}, {{3, 5}, {4, 10}, {5, 20}}, {{3, 2}, {4, 4}, {5, 8}}, {{3, 1}}},
          .itemOfSymbol = {0, 1, 2, 3, 4}};
}

Board Columns(std::vector<std::vector<int>> columns) {
  std::vector<int> heights;
  for (const auto& column : columns) heights.push_back(static_cast<int>(column.size()));
  Board board(heights);
  for (int c = 0; c < board.columns(); ++c) {
    for (int r = 0; r < board.Height(c); ++r) board.Set(c, r, columns[c][r]);
  }
  return board;
}

TEST(Grid, ReelsOfTheirOwnHeightsReadWriteAndTurnRound) {
  const std::vector<int> heights{3, 4, 5, 6, 7, 7};
  const std::vector<std::string> texts{"1,2,3",       "1,2,3,4",       "1,2,3,4,5",
                                       "1,2,3,4,5,6", "1,2,3,4,5,6,7", "7,6,5,4,3,2,1"};
  const std::optional<Board> board = ParseReels(texts, heights);
  ASSERT_TRUE(board);
  EXPECT_EQ(board->rows(), 7);
  EXPECT_EQ(board->Height(0), 3);
  EXPECT_FALSE(board->Contains(0, 3));
  EXPECT_TRUE(board->Contains(5, 6));
  EXPECT_THROW(board->At(0, 3), std::out_of_range);
  EXPECT_EQ(FormatReels(*board), texts);
  EXPECT_EQ(board->ReversedColumns().heights(), (std::vector<int>{7, 7, 6, 5, 4, 3}));
  EXPECT_EQ(board->ReversedColumns().At(0, 0), 7);
  EXPECT_EQ(board->ReversedColumns().ReversedColumns(), *board);
  EXPECT_EQ(board->ReversedRows().At(0, 0), 3);
  EXPECT_EQ(board->ReversedRows().At(5, 6), 7);

  std::vector<std::string> wrong = texts;
  wrong[0] = "1,2,3,4";  // the first reel is three high
  EXPECT_FALSE(ParseReels(wrong, heights));
  EXPECT_FALSE(ParseReels(std::span(texts).first(5), heights));
}

TEST(Ways, EachPathThroughTheReelsCountsWildsIncluded) {
  // Two 2s on the first reel, a wild and a 2 on the second, one 2 on the third: 2 x 2 x 1 = 4 ways of three.
  const Board board = Columns({{2, 3, 2}, {0, 2, 4}, {4, 2, 1}, {3, 3, 1}, {4, 4, 4}});
  const std::vector<WaysWin> wins = EvaluateWays(board, Rules(), Table());
  ASSERT_EQ(wins.size(), 1u) << "3 on the first reel stops at the third, and 4 is not on the first";
  EXPECT_EQ(wins[0].symbol, 2);
  EXPECT_EQ(wins[0].columns, 3);
  EXPECT_EQ(wins[0].ways, 4);
  EXPECT_EQ(wins[0].multiplier, 5);
  EXPECT_EQ(wins[0].cells.size(), 5u);
  EXPECT_EQ(WaysPayout(wins, 10), 200);
  EXPECT_EQ(AsShown(wins[0], 10).coins, 200) << "a ways win goes to the one win display as a line";

  // Symbols in the order the first reel shows them; a wild on it stands in for each; the scatter pays nothing.
  const Board second = Columns({{3, 0, 2}, {3, 2, 1}, {2, 3, 1}, {1, 1, 1}});
  const std::vector<WaysWin> both = EvaluateWays(second, Rules(), Table());
  ASSERT_EQ(both.size(), 2u);
  EXPECT_EQ(both[0].symbol, 3);
  EXPECT_EQ(both[0].ways, 2);
  EXPECT_EQ(both[1].symbol, 2);
  EXPECT_EQ(both[1].ways, 2);
  EXPECT_TRUE(EvaluateWays(Columns({{0, 0}, {2, 3}, {2, 3}}), Rules(), Table()).empty());
}

TEST(ServerWins, TheServersLinesAreLaidOnTheBoardAndStrangersDropped) {
  const Board board = Columns({{2, 3}, {0, 3}, {2, 3}, {4, 3}});
  const std::vector<PayLine> lines{{{0, 0, 0, 0}}, {{1, 1, 1, 1}}};
  const SymbolIds ids{.count = 5};
  const std::vector<ResultWin> rd{{.id = 2, .sbid = 4, .wcoin = 800},
                                  {.id = 1, .sbid = 3, .wcoin = 50},
                                  {.id = 3, .sbid = 3, .wcoin = 1},    // no such line
                                  {.id = 1, .sbid = 77, .wcoin = 1}};  // no such symbol
  const std::vector<LineWin> wins = ServerLineWins(rd, board, lines, Rules(), ids);
  ASSERT_EQ(wins.size(), 2u);
  EXPECT_EQ(wins[0].line, 1);
  EXPECT_EQ(wins[0].count, 4);
  EXPECT_EQ(wins[0].coins, 800);
  EXPECT_EQ(wins[1].cells, (std::vector<Cell>{{0, 0}, {1, 0}, {2, 0}}));
  EXPECT_EQ(GroupBySymbol(wins), (std::vector<SymbolGroup>{{3, 1, 800}, {2, 1, 50}}));
}

TEST(ServerWins, MultiplierTextsPayTheirChosenLines) {
  EXPECT_EQ(ParseLineMultipliers("0, 2.5,0", 3), (std::vector<double>{0, 2.5, 0}));
  // An odd list still reads, line by line: what is missing, not a number or below 0 pays nothing, and what is past the
  // lines played is left out.
  const std::pair<const char*, std::vector<double>> odd[] = {
      {"0,2", {0, 2, 0}},     {"0,x,1", {0, 0, 1}}, {"0,-1,1", {0, 0, 1}},      {"0,,1", {0, 0, 1}},
      {"1,2,3,4", {1, 2, 3}}, {"", {0, 0, 0}},      {"1e300,1,nan", {0, 1, 0}},
  };
  for (const auto& [text, read] : odd) EXPECT_EQ(ParseLineMultipliers(text, 3), read) << text;
  const Board board = Columns({{2, 3}, {2, 3}, {2, 4}});
  const std::vector<PayLine> lines{{{0, 0, 0}}, {{1, 1, 1}}, {{0, 1, 0}}};
  const std::vector<double> multipliers = ParseLineMultipliers("0.3,0,2", 3);
  // The first entry belongs to line 1 (index 0), the third to line 3 (index 2).
  const std::vector<LineWin> wins =
      MultiplierLineWins(multipliers, std::vector<int>{0, 1, 2}, board, lines, Rules(), 1000);
  ASSERT_EQ(wins.size(), 2u);
  EXPECT_EQ(wins[0].coins, 300) << "a single-precision 0.3 rounds to what the server paid";
  EXPECT_EQ(wins[1].line, 2);
  EXPECT_EQ(wins[1].coins, 2000);
  const std::vector<LineWin> half =
      MultiplierLineWins(ParseLineMultipliers("1.5,0.7", 2), std::vector<int>{0, 2}, board, lines, Rules(), 333);
  ASSERT_EQ(half.size(), 2u);
  EXPECT_EQ(half[0].coins, 499) << "the fraction is dropped, not rounded";
  EXPECT_EQ(half[1].coins, 233) << "0.7 in single precision times 333";
  const std::vector<LineWin> huge =
      MultiplierLineWins(ParseLineMultipliers("3e38", 1), std::vector<int>{0}, board, lines, Rules(), 1'000'000);
  ASSERT_EQ(huge.size(), 1u);
  EXPECT_EQ(huge[0].coins, 0) << "a figure no wallet holds pays nothing";
}

TEST(Groups, TouchingCellsJoinInReadingOrder) {
  // 9 marks a locked symbol.
  const Board board = Columns({{9, 9, 2}, {2, 9, 2}, {9, 2, 2}, {9, 2, 9}});
  const auto groups = ConnectedGroups(board, [](int symbol) { return symbol == 9; });
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[0], (std::vector<Cell>{{0, 0}, {0, 1}, {1, 1}}));
  EXPECT_EQ(groups[1], (std::vector<Cell>{{2, 0}, {3, 0}}));
  EXPECT_EQ(groups[2], (std::vector<Cell>{{3, 2}})) << "corner to corner is no touch";
}

TEST(Groups, AGroupsBorderTurnsOnlyAtItsCorners) {
  using Loop = std::vector<Corner>;
  const struct {
    const char* shape;
    std::vector<Cell> cells;
    std::vector<Loop> loops;
  } cases[] = {
      {"one cell", {{1, 1}}, {{{1, 1}, {2, 1}, {2, 2}, {1, 2}}}},
      {"a row", {{0, 0}, {1, 0}, {2, 0}}, {{{0, 0}, {3, 0}, {3, 1}, {0, 1}}}},
      // No corner where the L turns inwards counts twice, and none is skipped.
      {"an L", {{0, 0}, {0, 1}, {1, 1}}, {{{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {0, 2}}}},
      {"a ring round an empty middle",
       {{1, 0}, {2, 0}, {3, 0}, {1, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}},
       {{{1, 0}, {4, 0}, {4, 3}, {1, 3}}, {{2, 1}, {2, 2}, {3, 2}, {3, 1}}}},
      {"corner to corner", {{0, 0}, {1, 1}}, {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{1, 1}, {2, 1}, {2, 2}, {1, 2}}}},
  };
  for (const auto& c : cases) EXPECT_EQ(Outlines(c.cells), c.loops) << c.shape;
}

TEST(Stops, TheLastReelsWaitWhenAFeatureIsNear) {
  const Anticipation scatters{
      .counts = [](int symbol) { return symbol == 1; }, .trigger = 2, .fromReel = 2, .extra = 0.5};
  const Board two = Columns({{1, 2}, {2, 2}, {2, 1}, {2, 2}, {2, 2}});
  EXPECT_EQ(AnticipatedStops(two, 2, 0.25, scatters), (std::vector<double>{2, 2.25, 2.5, 3.25, 4}));
  const Board late = Columns({{1, 2}, {2, 2}, {2, 2}, {1, 2}, {2, 2}});
  EXPECT_EQ(AnticipatedStops(late, 2, 0.25, scatters), EvenStops(5, 2, 0.25)) << "the third reel has not made two";
}

TEST(Lines, ChosenOneByOneAndNeverNone) {
  LineChoice choice(5);
  choice.ChooseFirst();
  // With 10000 coins at 3000 a line the third is taken (9000 < 10000) and a fourth refused.
  EXPECT_EQ(choice.Toggle(1, 3000, 10000), LineToggle::Added);
  EXPECT_EQ(choice.Toggle(2, 3000, 10000), LineToggle::Added);
  EXPECT_EQ(choice.Toggle(3, 3000, 10000), LineToggle::Unaffordable);
  EXPECT_EQ(choice.Toggle(7, 3000, 10000), LineToggle::NoSuchLine);
  EXPECT_EQ(choice.Chosen(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(choice.ChooseAll(3000, 10000), LineToggle::Unaffordable);
  EXPECT_EQ(choice.Count(), 3);
  // The server's list comes back as the lines it names.
  EXPECT_EQ(ParseLineList("1,3,5", 5), (std::vector<int>{0, 2, 4}));
  EXPECT_EQ(ParseLineList("", 5), std::vector<int>{});
  for (const char* bad : {"0,1", "1,6", "1,1", "1,,2", "a"}) EXPECT_FALSE(ParseLineList(bad, 5)) << bad;
  choice.ChooseFirst();
  EXPECT_EQ(choice.Toggle(0, 3000, 10000), LineToggle::KeptLast);
  EXPECT_EQ(choice.ChooseAll(3000, 100), LineToggle::Unaffordable);
  EXPECT_EQ(choice.Chosen(), (std::vector<int>{0})) << "the first line stays when none can be paid";
}

TEST(Stake, EachShapeSaysItsTotalAndWire) {
  BetLadder lines({5, 10, 25}, {100, 1000});
  lines.Choose(2, 1);
  EXPECT_EQ(lines.Wire(), (StakeWire{25000, 25}));
  BetLadder credits({8, 18, 38}, {100, 200}, LadderDdc::Level);
  credits.Choose(1, 1);
  EXPECT_EQ(credits.Wire(), (StakeWire{3600, 2}));
  BetLadder levels({1}, {100, 200, 500}, LadderDdc::SecondLevel);
  levels.Choose(0, 2);
  EXPECT_EQ(levels.Wire(), (StakeWire{500, 3}));

  RateStake rate({10, 20}, 100);
  rate.Choose(1);
  EXPECT_EQ(rate.Total(), 2000);
  EXPECT_EQ(rate.Wire(), (StakeWire{20, {}})) << "the amount goes out, not the coins it stakes";
}

TEST(Stake, ChoosingSpinningAndLoweringHaveTheirOwnTests) {
  // 10000 a line by 25 lines with 60000 coins comes down to 2000 a line; a total equal to the coins is lowered too.
  BetLadder ladder({5, 10, 15, 20, 25}, {100, 500, 1000, 2000, 5000, 10000});
  ladder.Choose(4, 5);
  EXPECT_TRUE(ladder.LowerFor(60000));
  EXPECT_EQ(ladder.Total(), 50000);
  ladder.Choose(0, 1);
  EXPECT_TRUE(ladder.CanAfford(0, 1, 2500));
  EXPECT_FALSE(ladder.CanSpin(2500, 0));
  EXPECT_TRUE(ladder.LowerFor(2500));
  EXPECT_EQ(ladder.Total(), 500);
  EXPECT_FALSE(ladder.LowerFor(400)) << "the floor does not fit";

  // A machine whose choice is strict, and whose spin lets an equal total go.
  ladder.SetTests({.choose = CoinTest::Below, .spin = CoinTest::AtMost, .lower = CoinTest::AtMost, .minimum = 1000});
  ladder.Choose(0, 1);
  EXPECT_FALSE(ladder.CanAfford(0, 1, 2500));
  EXPECT_TRUE(ladder.CanSpin(2500, 1000));
  EXPECT_FALSE(ladder.CanSpin(999, 0)) << "the least coins hold whatever the bet";
}

TEST(Stake, LevelsAddUpToTheCapAndComeDownByTheFirstThenByLines) {
  AddedLevelLineStake stake(5, {1000, 5000, 10000, 50000});
  EXPECT_FALSE(stake.WithLevel(2)) << "no level is added before the server names the cap";
  stake.SetCap(20000);
  EXPECT_EQ(stake.WithLevel(2), 11000);
  stake.SetBetPerLine(11000);
  EXPECT_EQ(stake.WithLevel(2), 20000) << "held to the cap";
  EXPECT_EQ(stake.WithLevel(9), 20000) << "a level past the list is the last";

  // 2000 a line on five lines with 5000 coins: the bet comes down to 1000, then the fifth line goes, so that the
  // coins exceed the stake; 4000 goes out on lines 1 to 4.
  stake.lines().ChooseAll(0, 1);
  stake.SetBetPerLine(2000);
  stake.SetTests({.spin = CoinTest::AtMost, .lower = CoinTest::Below});
  EXPECT_FALSE(stake.CanSpin(5000));
  EXPECT_TRUE(stake.LowerFor(5000));
  EXPECT_EQ(stake.Wire(), (StakeWire{4000, "1,2,3,4"}));
  stake.ResetBet();
  stake.lines().ChooseFirst();
  EXPECT_TRUE(stake.CanSpin(1000)) << "coins equal to the stake spin as they are";
  EXPECT_FALSE(stake.LowerFor(500)) << "one line at the first level is the floor";

  // A stake without a cap adds every level, before and after a cap is named.
  AddedLevelLineStake open(5, {1000, 5000, 10000, 50000}, LevelCap::None);
  EXPECT_EQ(open.WithLevel(3), 51000);
  open.SetBetPerLine(51000);
  open.SetCap(20000);
  EXPECT_EQ(open.WithLevel(3), 101000);
}

}  // namespace
}  // namespace ZUVI::SLOTS
