// Fortune88's rules by table: the reels it accepts, the win notes by ways, and the pay table by credit level.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "games/slots/fortune88/rules/fortune88_rules.h"

namespace ZUVI::XARN::FORTUNE88 {
namespace {

// Each string is one reel, its cells from the first row down. value() throws on a board that is
// refused, so a typing slip in a table fails the test at once. The seed has no effect unless a
// cell is -1.
SLOTS::Board BoardOf(const std::vector<std::string>& tr) {
  Random random(1);
  return ReadBoard(tr, random).value();
}

// The server's ids start at 1 and the symbols at 0, so id 1 is symbol 0; id 100 stands apart and
// reads as kBow. The refused boards have, in turn, four reels, an id past the last, an id of 0 and
// a reel of two cells.
TEST(Fortune88Rules, ReadsOnlyWholeReelsOfItsOwnSymbols) {
  const SLOTS::Board board = BoardOf({"1,6,100", "21,2,7", "12,13,14", "15,16,17", "18,19,20"});
  EXPECT_EQ(board.At(0, 0), kWild);
  EXPECT_EQ(board.At(0, 2), kBow);
  EXPECT_EQ(board.At(1, 0), 20) << "id 21 is the second gem";
  for (const auto& bad :
       std::vector<std::vector<std::string>>{{"1,6,100", "21,2,7", "12,13,14", "15,16,17"},
                                             {"1,6,100", "22,2,7", "12,13,14", "15,16,17", "18,19,20"},
                                             {"1,6,100", "0,2,7", "12,13,14", "15,16,17", "18,19,20"},
                                             {"1,6", "21,2,7", "12,13,14", "15,16,17", "18,19,20"}}) {
    Random random(1);
    EXPECT_FALSE(ReadBoard(bad, random)) << bad[1];
  }
}

// A cell that the server left at -1 lands on one of ids 1 to 10, each of them in time, and no other.
TEST(Fortune88Rules, ACellLeftAtMinusOneLandsOnARandomSymbolOfTheFirstTen) {
  // 400 spins with two open cells make 800 draws over ten symbols, ample for each to turn up, and
  // the fixed seed makes the run repeatable.
  Random random(7);
  std::vector<int> seen(kSymbolCount, 0);
  for (int spin = 0; spin < 400; ++spin) {
    const std::vector<std::string> tr{"-1,6,100", "21,2,7", "12,13,14", "15,16,17", "18,19,-1"};
    const SLOTS::Board board = ReadBoard(tr, random).value();
    ++seen[static_cast<std::size_t>(board.At(0, 0))];
    ++seen[static_cast<std::size_t>(board.At(4, 2))];
    // The neighbour of an open cell keeps what the server sent: id 6 is symbol 5.
    EXPECT_EQ(board.At(0, 1), 5);
  }
  for (int symbol = 0; symbol < kSymbolCount; ++symbol) {
    EXPECT_EQ(seen[static_cast<std::size_t>(symbol)] > 0, symbol < 10) << symbol;
  }
  const std::vector<std::string> other{"-2,6,100", "21,2,7", "12,13,14", "15,16,17", "18,19,20"};
  EXPECT_FALSE(ReadBoard(other, random)) << "only -1 is left to chance";
}

// A note holds the symbol, the ways and the number of reels. Ways multiply the matching cells of
// the reels after the first: a K meets two matches on reel 1, one being a wild, and one on reel 2,
// so 1 * 2 * 1 = 2 for each of its rows. Merging adds the rows up to 4.
TEST(Fortune88Rules, NotesRunFromEachRowOfTheFirstReel) {
  struct Case {
    const char* why;
    std::vector<std::string> tr;
    // When set, rows of the first reel with the same symbol become one note with their ways added.
    // In the last case the two A rows have 1 * 1 * 2 * 2 = 4 ways each, hence 8.
    bool merged;
    std::vector<WinNote> notes;
  };
  const Case cases[] = {
      {"K on two rows of reel 0, a wild and a K on reel 1, one K on reel 2",
       {"7,7,8", "1,7,9", "7,10,11", "8,9,10", "9,10,11"},
       false,
       {{6, 2, 3}, {6, 2, 3}}},
      {"the same, merged into the first", {"7,7,8", "1,7,9", "7,10,11", "8,9,10", "9,10,11"}, true, {{6, 4, 3}}},
      {"a wild on reel 0 matches only wilds", {"1,9,9", "7,8,12", "1,8,9", "1,11,13", "10,11,12"}, false, {}},
      {"wilds from reel 0 on, and the J rows with them",
       {"1,9,9", "1,8,12", "1,8,9", "1,11,13", "10,11,12"},
       false,
       {{0, 1, 4}, {8, 2, 4}, {8, 2, 4}}},
      {"scatter and bow rows build none", {"2,100,9", "2,100,12", "2,100,9", "8,11,13", "10,11,12"}, false, {}},
      {"two reels are no win", {"9,13,13", "9,8,12", "8,10,11", "8,11,13", "10,11,12"}, false, {}},
      {"five reels of coins and of A",
       {"12,6,6", "12,12,6", "13,12,6", "12,6,6", "6,12,6"},
       true,
       {{11, 2, 5}, {5, 8, 5}}},
  };
  for (const Case& c : cases) EXPECT_EQ(WinNotes(BoardOf(c.tr), c.merged), c.notes) << c.why;
}

// Symbols are counted from 0 here, one below the server's ids, and so are credit levels. Until its
// level opens, a card symbol pays a low amount: five of symbol 6 pay 50 at level 3 and 1000 at
// level 4. Counts of 2 and 6 lie outside the table and pay nothing.
TEST(Fortune88Rules, CardSymbolsPayMoreAsTheCreditLevelOpensThem) {
  struct Case {
    int symbol, count, credit, pays;
  };
  const Case cases[] = {
      {10, 5, 0, 100}, {10, 3, 0, 10},  // 9 always pays the coin's
      {9, 5, 0, 50},   {9, 5, 1, 250},  // 10 opens at the second level
      {6, 5, 3, 50},   {6, 5, 4, 1000}, {6, 4, 4, 200}, {7, 3, 4, 50}, {13, 5, 4, 50}, {6, 2, 4, 0}, {6, 6, 4, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PayWinning(c.symbol, c.count, c.credit), c.pays) << c.symbol << " " << c.count << " " << c.credit;
  }
}

// Symbols from 12 up are the treasures. Level 0 draws them up to 16 and level 4 up to 20, the last
// symbol there is.
TEST(Fortune88Rules, TheRunningStripDrawsTreasuresOfTheCreditLevelHalfTheTime) {
  for (const int level : {0, 4}) {
    const std::vector<int> symbols = RunningSymbols(level);
    const auto treasures = std::ranges::count_if(symbols, [](int symbol) { return symbol >= 12; });
    EXPECT_EQ(treasures * 2, static_cast<std::ptrdiff_t>(symbols.size()));
    EXPECT_EQ(std::ranges::min(symbols), 0);
    EXPECT_EQ(std::ranges::max(symbols), level + 16);
  }
}

// Near or beyond an end the step has one direction: 41 goes up to 42, 61 down to 60, and 113 down
// by its step of 3 to 110. In the middle the count falls or stays; with a step of 1, 50 gives 49
// or 50.
TEST(Fortune88Rules, OnlineCountsStepBackIntoTheirBand) {
  const OnlineBand third{.minimum = 40, .maximum = 60, .seconds = 3, .step = 1};
  const OnlineBand second{.minimum = 100, .maximum = 110, .seconds = 5, .step = 3};
  Random random(7);
  EXPECT_EQ(NextOnline(41, third, random), 42);
  EXPECT_EQ(NextOnline(61, third, random), 60);
  EXPECT_EQ(NextOnline(113, second, random), 110);
  for (int i = 0; i < 50; ++i) {
    const int next = NextOnline(50, third, random);
    EXPECT_TRUE(next == 49 || next == 50) << next;
  }
  const OnlineBand fourth{.minimum = 80, .maximum = 90, .seconds = 4, .step = 2};
  int count = FirstOnline(fourth, random);
  EXPECT_GE(count, 80);
  EXPECT_LT(count, 90);
  // Each result feeds the next call, so drift would add up. The count may stand above the maximum
  // by up to one step, 90 + 2 = 92, but not below the minimum.
  for (int i = 0; i < 500; ++i) {
    count = NextOnline(count, fourth, random);
    ASSERT_GE(count, 80);
    ASSERT_LE(count, 92);
  }
}

}  // namespace
}  // namespace ZUVI::XARN::FORTUNE88
