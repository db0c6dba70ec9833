// Reels, lines, bets and win tiers of the line slots.
#include <gtest/gtest.h>

#include <limits>

#include "base/json.h"
#include "games/slots/kit/rules/board.h"
#include "games/slots/kit/rules/lines.h"
#include "games/slots/kit/rules/records.h"
#include "games/slots/kit/rules/stake.h"
#include "games/slots/kit/rules/symbols.h"
#include "games/slots/kit/rules/win_tiers.h"

namespace ZUVI::SLOTS {
namespace {

// Parsing is all or nothing: a single bad cell or a wrong count refuses the whole board. Each
// string is one reel from the top down, so At(0, 1) is the second number of the first string.
// Formatting a parsed board gives the same strings back.
TEST(Reels, ReadOnlyWholeBoardsOfNumbers) {
  const std::vector<std::string> good{"5,-1,100", "1,2,3", "4,5,6", "7,8,9", "10,11,12"};
  const std::optional<Board> board = ParseReels(good, 5, 3);
  ASSERT_TRUE(board);
  EXPECT_EQ(board->At(0, 0), 5);
  EXPECT_EQ(board->At(0, 1), -1);
  EXPECT_EQ(board->At(0, 2), 100);
  EXPECT_EQ(board->At(4, 2), 12);
  EXPECT_EQ(FormatReels(*board), good);

  const std::vector<std::vector<std::string>> bad{{"1,2,3", "1,2,3", "1,2,3", "1,2,3"},             // a reel short
                                                  {"1,2", "1,2,3", "1,2,3", "1,2,3", "1,2,3"},      // a row short
                                                  {"1,2,3,4", "1,2,3", "1,2,3", "1,2,3", "1,2,3"},  // a row too many
                                                  {"1,x,3", "1,2,3", "1,2,3", "1,2,3", "1,2,3"},    // not a number
                                                  {"1,,3", "1,2,3", "1,2,3", "1,2,3", "1,2,3"},     // empty
                                                  {"1,2,99999999999", "1,2,3", "1,2,3", "1,2,3", "1,2,3"}};
  for (const auto& reels : bad) EXPECT_FALSE(ParseReels(reels, 5, 3)) << reels[0];
}

// Ids count from 1 and symbols from 0. Ids 15 and 100 both lead to symbol 14, but the way back
// gives 100, the special id.
TEST(Reels, ChanceCellsAreDrawnOnceAndUnknownIdsRefused) {
  const SymbolIds ids{.count = 15, .specialId = 100, .specialIndex = 14};
  EXPECT_EQ(SymbolOfId(ids, 1), 0);
  EXPECT_EQ(SymbolOfId(ids, 100), 14);
  EXPECT_EQ(SymbolOfId(ids, 15), 14);
  EXPECT_FALSE(SymbolOfId(ids, 0));
  EXPECT_FALSE(SymbolOfId(ids, 16));
  EXPECT_FALSE(SymbolOfId(ids, -7));
  EXPECT_EQ(IdOfSymbol(ids, 14), 100);

  // In a raw board -1 asks for a random symbol, here expected within 0 to 9, while one unknown id
  // such as 200 refuses the whole board.
  Board raw(1, 3);
  raw.Set(0, 0, 5);
  raw.Set(0, 1, -1);
  raw.Set(0, 2, 100);
  Random random(7);
  const std::optional<Board> symbols = SymbolsOfIds(raw, ids, random);
  ASSERT_TRUE(symbols);
  EXPECT_EQ(symbols->At(0, 0), 4);
  EXPECT_GE(symbols->At(0, 1), 0);
  EXPECT_LE(symbols->At(0, 1), 9);
  EXPECT_EQ(symbols->At(0, 2), 14);
  raw.Set(0, 0, 200);
  EXPECT_FALSE(SymbolsOfIds(raw, ids, random));
}

/// Symbols: 0 wild, 1 scatter, 2 hero, 3 and 4 plain, 5 jackpot.
LineRules TestRules() {
  using enum SymbolKind;
  // Kinds are looked up by symbol number. Symbol 2 is excused from the minimum run of three, so
  // two of it already win.
  return {.kinds = {Wild, Scatter, Hero, Normal, Normal, Jackpot}, .minimumRun = 3, .shortRunSymbols = {2}};
}

// Each item lists pairs of run length and multiplier, and itemOfSymbol says which item a symbol
// uses. The item of symbol 4 names length 3 twice on purpose, to show which entry counts.
PayTable TestTable() {
  return {.items = {{{3, 50}, {5, 500}}, {}, {{2, 2}, {3, 10}}, {{3, 5}, {4, 20}, {5, 80}}, {{3, 4}, {3, 6}}},
          .itemOfSymbol = {0, 1, 2, 3, 4, 0}};
}

// Builds a board one row high with a reel for each symbol, so that a pay line of zeros reads the
// symbols in order.
Board Row(std::vector<int> symbols) {
  Board board(static_cast<int>(symbols.size()), 1);
  for (int column = 0; column < board.columns(); ++column) board.Set(column, 0, symbols[column]);
  return board;
}

// Each case checks the traced run first, then its pay. A run too short to win still reports its
// length and symbol, so count and wins are checked apart.
TEST(Lines, RunsFromTheLeftWithWildsStandingIn) {
  struct Case {
    std::vector<int> row;
    int count;
    int symbol;
    bool wins;
    int multiplier;
  };
  const Case cases[] = {
      {{0, 2, 2, 3, 4}, 3, 2, true, 10},  // a wild leads a hero run, which pays as the hero
      {{2, 2, 3, 3, 3}, 2, 2, true, 2},   // heroes win from two
      {{3, 3, 4, 3, 3}, 2, 3, false, 0},  // the others from three
      {{0, 0, 1, 3, 3}, 2, 0, false, 0},  // wilds only, cut by a scatter
      {{0, 0, 0, 1, 3}, 3, 0, true, 50},  // three wilds pay as wilds
      {{1, 3, 3, 3, 3}, 0, 0, false, 0},  // a scatter, bonus or jackpot first gives nothing
      {{5, 3, 3, 3, 3}, 0, 0, false, 0}, {{0, 0, 0, 0, 0}, 5, 0, true, 500}, {{3, 0, 3, 0, 3}, 5, 3, true, 80},
      {{3, 3, 3, 0, 4}, 4, 3, true, 20}, {{4, 4, 4, 3, 3}, 3, 4, true, 6},  // the last matching pay counts
      {{3, 3, 3, 3, 5}, 4, 3, true, 20},
  };
  const std::vector<PayLine> lines{{{0, 0, 0, 0, 0}}};
  for (const Case& c : cases) {
    const LineWin run = TraceLine(Row(c.row), lines[0], TestRules());
    EXPECT_EQ(run.count, c.count) << c.row[0] << c.row[1] << c.row[2];
    EXPECT_EQ(run.symbol, c.symbol) << c.row[0] << c.row[1] << c.row[2];
    EXPECT_EQ(Wins(run, TestRules()), c.wins) << c.row[0] << c.row[1] << c.row[2];
    const auto wins = EvaluateLines(Row(c.row), lines, TestRules(), TestTable());
    // A losing run yields no entry at all, which the table of cases writes as multiplier 0.
    EXPECT_EQ(wins.empty() ? 0 : wins[0].multiplier, c.multiplier);
  }
}

// Row 0 holds only symbol 3 and row 1 only symbol 4, so a line wins here only if it stays in one
// row.
TEST(Lines, OnlyTheSelectedLinesInTheirOrder) {
  Board board(3, 2);
  for (int column = 0; column < 3; ++column) {
    board.Set(column, 0, 3);
    board.Set(column, 1, 4);
  }
  // The second line reads 3, 4, 3 and wins nothing; the fourth starts on row 5, which the board
  // lacks, and is passed over. A win keeps the index of its line in this list, hence 0 and 2.
  const std::vector<PayLine> lines{{{1, 1, 1}}, {{0, 1, 0}}, {{0, 0, 0}}, {{5, 0, 0}}};
  const auto wins = EvaluateLines(board, lines, TestRules(), TestTable());
  ASSERT_EQ(wins.size(), 2u);
  EXPECT_EQ(wins[0].line, 0);
  EXPECT_EQ(wins[0].symbol, 4);
  EXPECT_EQ(wins[1].line, 2);
  EXPECT_EQ(wins[1].cells, (std::vector<Cell>{{0, 0}, {1, 0}, {2, 0}}));
  // Three of symbol 4 pay 6 and three of symbol 3 pay 5: (6 + 5) * 100.
  EXPECT_EQ(LinePayout(wins, 100), 1100);
  EXPECT_TRUE(EvaluateLines(board, std::span(lines).first(0), TestRules(), TestTable()).empty());
  EXPECT_EQ(TestTable().PayOf(99, 3), 0);
}

// A new ladder stands on the first entry of both lists, 5 * 100, so stepping back from there wraps
// to the last.
TEST(Stake, ChoosingWrapsAndAcceptsAnEqualTotal) {
  BetLadder ladder({5, 10, 15, 20, 25}, {100, 500, 1000, 2000, 5000, 10000});
  EXPECT_EQ(ladder.Total(), 500);
  EXPECT_EQ(ladder.PreviousLineIndex(), 4);
  EXPECT_EQ(ladder.PreviousBetIndex(), 5);
  ladder.Choose(4, 5);
  EXPECT_EQ(ladder.NextLineIndex(), 0);
  EXPECT_EQ(ladder.NextBetIndex(), 0);
  EXPECT_EQ(ladder.Total(), 250'000);
  // CanAfford takes coins equal to the total, 25 * 10000, whereas CanSpin wants at least one more.
  EXPECT_TRUE(ladder.CanAfford(4, 5, 250'000));
  EXPECT_FALSE(ladder.CanSpin(250'000, 1000));
  EXPECT_TRUE(ladder.CanSpin(250'001, 1000));
  EXPECT_FALSE(ladder.CanAfford(5, 0, 1'000'000));
  // Indexes outside the lists leave the choice as it was.
  ladder.Choose(9, -1);
  EXPECT_EQ(ladder.Total(), 250'000);
}

TEST(Stake, StepsDownTheBetBeforeTheLines) {
  struct Case {
    int lineIndex, betIndex;
    std::int64_t coins;
    int lines, bet;
  };
  const Case cases[] = {
      {4, 5, 60'000, 25, 2000},  // 10000 x 25 -> 5000 -> 2000
      {4, 0, 1'200, 10, 100},    // lines 25 -> 20 -> 15 -> 10
      {0, 0, 400, 5, 100},       // nothing lower
  };
  for (const Case& c : cases) {
    BetLadder ladder({5, 10, 15, 20, 25}, {100, 500, 1000, 2000, 5000, 10000});
    ladder.Choose(c.lineIndex, c.betIndex);
    // The condition does all the work: StepDown lowers the stake and returns false at the bottom,
    // which ends the loop even when the coins still fall short, as with 400 against 500.
    while (ladder.Total() >= c.coins && ladder.StepDown()) {
    }
    EXPECT_EQ(ladder.Lines(), c.lines);
    EXPECT_EQ(ladder.BetPerLine(), c.bet);
  }
}

// The bet per line is derived as total / lines: 25,000 / 25 = 1000, which is in the list.
TEST(Stake, RestoresAPendingSeriesOnlyFromTheLists) {
  BetLadder ladder({5, 10, 15, 20, 25}, {100, 500, 1000, 2000, 5000, 10000});
  EXPECT_TRUE(ladder.Restore(25, 25'000));
  EXPECT_EQ(ladder.Lines(), 25);
  EXPECT_EQ(ladder.BetPerLine(), 1000);
  // Refused in turn: 7 lines are not offered although 700 / 7 is a listed bet; 25,001 does not
  // divide evenly; zero lines cannot divide; 35 / 5 = 7 is no listed bet. A refusal must leave the
  // earlier choice standing.
  for (const auto& [lines, total] :
       std::vector<std::pair<int, std::int64_t>>{{7, 700}, {25, 25'001}, {0, 0}, {5, 35}}) {
    EXPECT_FALSE(ladder.Restore(lines, total));
    EXPECT_EQ(ladder.Total(), 25'000);
  }
}

TEST(WinTiers, ExactInSixtyFourBits) {
  const WinTierRule rule{.bigMultiple = 10, .superMultiple = 30};
  EXPECT_EQ(ClassifyWin(24'999, 2'500, rule), WinTier::None);
  EXPECT_EQ(ClassifyWin(25'000, 2'500, rule), WinTier::Big);
  EXPECT_EQ(ClassifyWin(75'000, 2'500, rule), WinTier::SuperBig);
  EXPECT_EQ(ClassifyWin(5, 0, rule), WinTier::None);
  // A product that 32 bits would wrap.
  EXPECT_EQ(ClassifyWin(3'000'000'000, 250'000'000, rule), WinTier::Big);
  // The win is just under 8 bets, so no tier fits. Ten times this bet does not fit in 64 bits, so
  // a plain product could give a wrong tier.
  EXPECT_EQ(ClassifyWin(std::numeric_limits<std::int64_t>::max(), std::int64_t{1} << 60, rule), WinTier::None);

  struct Case {
    std::int64_t win, bet;
    double seconds;
    int stay;
  };
  // 0.8 s for each whole bet, at most 15: 4 s per 5 bets.
  const Case cases[] = {{5'000, 1'000, 4, 5}, {7'900, 1'000, 5.6, 7}, {20'000, 1'000, 15, 16}, {2'500, 1'000, 1.6, 3}};
  for (const Case& c : cases) {
    // Only whole bets count: 7,900 at 1,000 is 7, and 7 * 4 / 5 = 5.6 s.
    const double seconds = ProportionalCount(WholeMultiples(c.win, c.bet), 4, 5, 15);
    EXPECT_NEAR(seconds, c.seconds, 1e-9);
    EXPECT_EQ(StaySeconds(seconds), c.stay);
  }
  // The stay is the rounded count plus one second: 2.5 rounds to 2 and gives 3, 0.5 rounds to 0
  // and gives 1.
  EXPECT_EQ(StaySeconds(2.5), 3);  // halves to the even second
  EXPECT_EQ(StaySeconds(0.5), 1);

  // In whole steps: 4 s for every whole 5 bets, from 4 to 15.
  const std::pair<std::int64_t, double> steps[] = {{5, 4}, {9, 4}, {10, 8}, {19, 12}, {20, 15}, {3, 4}};
  // 19 holds three whole fives, so 12 s; 20 would give 16 and is capped; 3 holds none and gets the
  // least, 4.
  for (const auto& [multiples, seconds] : steps) EXPECT_EQ(SteppedCount(multiples, 4, 5, 15), seconds) << multiples;

  // By the exact ratio: 7,500 at a bet of 1,000 is one and a half steps, not one and two fifths.
  const Case ratios[] = {{7'500, 1'000, 6, 7}, {10'000, 1'000, 8, 9}, {15'000, 1'000, 12, 13}, {90'000, 1'000, 15, 16}};
  for (const Case& c : ratios) {
    const double seconds = RatioCount(c.win, c.bet, 4, 5, 15);
    EXPECT_NEAR(seconds, c.seconds, 1e-5) << c.win;
    EXPECT_EQ(StaySeconds(seconds), c.stay) << c.win;
  }
  EXPECT_EQ(RatioCount(7'500, 0, 4, 5, 15), 15);  // no bet: the cap, never a division by zero
}

// The text must match exactly, key order included. In the request ddc is a number, in the result a
// string, and c exceeds 32 bits.
TEST(Records, TheSpinRequestAsTheServerReadsIt) {
  EXPECT_EQ(json::Serialize(SpinRequestContent{.bm = 2500, .ddc = 25}), R"({"bm":2500,"ddc":25})");
  const auto result = json::Parse<SpinResultContent>(R"({"c":9000000000,"scl":2,"tr":["1,2,3"],"ddc":"1,2,3"})");
  ASSERT_TRUE(result);
  EXPECT_EQ(result->c, 9'000'000'000);
  EXPECT_EQ(result->ddc, "1,2,3");
}

}  // namespace
}  // namespace ZUVI::SLOTS
