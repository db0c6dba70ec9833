// ThoDan's rules by table: the column rule, the lit walk of a win, its ways, the meter and the statue's board.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "games/slots/thodan/rules/thodan_rules.h"

namespace ZUVI::XARN::THODAN {
namespace {

using SLOTS::Board;
using SLOTS::Cell;

// EXPECT_TRUE does not stop a test, so an unreadable board falls back to a blank one of full size
// and the caller's checks fail without reading an empty optional. Each call starts its own Random
// from 3.
Board BoardOf(const std::vector<std::string>& tr) {
  Random random(3);
  const std::optional<Board> board = ReadBoard(tr, random);
  EXPECT_TRUE(board);
  return board.value_or(Board(kReels, kRows));
}

TEST(ThoDanRules, ReadsOnlyWholeReelsOfItsOwnSymbols) {
  const Board board = BoardOf({"1,5,14", "4,9,100", "10,11,12", "13,14,6", "7,8,2"});
  // Server texts count symbols from 1 and the board from 0, so "1" is stored as 0. The text "100"
  // stands apart from that count and becomes kBowl.
  EXPECT_EQ(board.At(0, 0), 0);
  EXPECT_EQ(board.At(1, 0), kScatter);
  EXPECT_EQ(board.At(1, 2), kBowl);
  // In turn: a reel too few, a symbol past the fourteenth, a symbol below the first, and a reel of
  // two cells. One bad cell refuses the whole board.
  for (const std::vector<std::string>& bad :
       std::vector<std::vector<std::string>>{{"1,5,14", "4,9,100", "10,11,12", "13,14,6"},
                                             {"1,5,15", "4,9,100", "10,11,12", "13,14,6", "7,8,2"},
                                             {"1,5,0", "4,9,100", "10,11,12", "13,14,6", "7,8,2"},
                                             {"1,5", "4,9,100", "10,11,12", "13,14,6", "7,8,2"}}) {
    Random random(3);
    EXPECT_FALSE(ReadBoard(bad, random)) << bad[0];
  }
  EXPECT_EQ(ReelTexts(board)[1], "4,9,100");
  // A cell left at -1 lands on one of the fourteen symbols, never the bowl.
  Random random(9);
  std::set<int> drawn;
  // BoardOf begins again from the same seed on each pass, while the second read shares one Random
  // across the loop. That second read is what brings the variety needed to see all fourteen
  // symbols in 400 passes.
  for (int draw = 0; draw < 400; ++draw) {
    drawn.insert(BoardOf({"1,-1,14", "4,9,100", "10,11,12", "13,14,6", "7,8,2"}).At(0, 1));
    const auto again =
        ReadBoard(std::vector<std::string>{"-1,5,14", "4,9,100", "10,11,12", "13,14,6", "7,8,2"}, random);
    ASSERT_TRUE(again);
    drawn.insert(again->At(0, 0));
  }
  EXPECT_EQ(drawn.size(), 14u);
  EXPECT_FALSE(drawn.contains(kBowl));
}

TEST(ThoDanRules, TheColumnLevelDecidesWhichCellsCount) {
  struct Case {
    int column, row, level;
    bool counts;
  };
  // The cases fit one rule: a column up to the level counts in all its rows, a later one only in
  // its middle row. So the bottom cell of column 4 is out at level 3 and in at level 4.
  for (const Case c : {Case{0, 0, 0, true}, Case{1, 0, 0, false}, Case{1, 1, 0, true}, Case{4, 2, 3, false},
                       Case{4, 2, 4, true}, Case{2, 2, 2, true}, Case{3, 0, 2, false}}) {
    EXPECT_EQ(Counts(c.column, c.row, c.level), c.counts) << c.column << "," << c.row << " at " << c.level;
  }
}

TEST(ThoDanRules, AWinLightsFromTheLeftWhileTheRuleLetsAReelCount) {
  // Symbol 9 (index 8) in the top row of reels 0 and 1, a wild in reel 2's middle.
  const Board board = BoardOf({"9,10,11", "9,12,13", "14,2,10", "11,12,13", "10,11,12"});
  struct Case {
    int level, columns;
    std::int64_t ways;
  };
  // At level 0 the 9 on top of reel 1 does not count, so the walk ends after one reel. From level
  // 1 it counts, the wild in reel 2's middle carries it on, and reel 3 has no match: three reels,
  // 1 x 1 x 1 ways.
  for (const Case c : {Case{0, 1, 1}, Case{1, 3, 1}, Case{4, 3, 1}}) {
    const LitWin lit = LightWin(board, 8, c.level);
    EXPECT_EQ(lit.columns, c.columns) << "level " << c.level;
    EXPECT_EQ(lit.ways, c.ways) << "level " << c.level;
  }
  // Symbol 5 is not on reel 0, and the wild on reel 2 cannot start a run, so the ways are 0 and
  // not an empty product of 1.
  EXPECT_EQ(LightWin(board, 5, 4).columns, 0);
  EXPECT_EQ(LightWin(board, 5, 4).ways, 0);
  // Two matches on a reel double the ways.
  const Board doubled = BoardOf({"9,9,11", "9,12,13", "14,9,10", "11,12,13", "10,11,12"});
  EXPECT_EQ(LightWin(doubled, 8, 4).ways, 2);
  const std::vector<WaysPay> pays = EvaluateWays(doubled, 4);
  // Symbol 10 (text "11") also stands on reel 0 but has no match on reel 1, so only symbol 8 is
  // paid.
  ASSERT_EQ(pays.size(), 1u);
  EXPECT_EQ(pays[0].symbol, 8);
  EXPECT_EQ(pays[0].hundredths, 2 * PaysPerWay(8, 3));
  EXPECT_TRUE(EvaluateWays(doubled, 0).empty()) << "reel 1's top row does not count at the first level";
}

TEST(ThoDanRules, ScattersAndStarsCountByTheRuleUnlessAnyRowIsAsked) {
  const Board board = BoardOf({"4,5,9", "10,4,6", "11,12,13", "13,12,11", "4,11,4"});
  // At level 0 the scatters on reel 0 and in reel 1's middle count, while the two in reel 4's
  // corners do not. Asking for any row, or raising the level to 4, brings in all four.
  EXPECT_EQ(CellsOf(board, IsScatter, 0).size(), 2u);
  EXPECT_EQ(CellsOf(board, IsScatter, 0, true).size(), 4u);
  EXPECT_EQ(CellsOf(board, IsScatter, 4).size(), 4u);
  // Texts "5" and "6" are both stars here. The "6" lies in reel 1's bottom row, which counts only
  // from level 1.
  EXPECT_EQ(CellsOf(board, IsStar, 0).size(), 1u);
  EXPECT_EQ(CellsOf(board, IsStar, 1).size(), 2u);
}

TEST(ThoDanRules, TheMeterAndTheWinDisplayCounts) {
  EXPECT_FALSE(MeterFull(0, 0)) << "a meter of no maximum never opens the board";
  EXPECT_FALSE(MeterFull(5, -1));
  EXPECT_FALSE(MeterFull(4, 5));
  EXPECT_TRUE(MeterFull(5, 5));
  EXPECT_TRUE(MeterFull(6, 5));
  const std::vector<ThoDanResultWin> rd{{9, 100}, {4, 50}, {100, 1000}, {10, 20}};
  // The scatter (4) and the bowl (100) are left out, which leaves 9 and 10.
  EXPECT_EQ(CountItemWin(rd), 2);
  for (const auto& [text, level] : std::vector<std::pair<std::string, std::optional<int>>>{
           {"1", 0}, {" 5 ", 4}, {"0", std::nullopt}, {"6", std::nullopt}, {"x", std::nullopt}, {"", std::nullopt}}) {
    EXPECT_EQ(ColumnOfText(text), level) << text;
  }
}

TEST(ThoDanRules, TheWinDisplayGivesEachWinAndTheBowlItsTurn) {
  const auto ids = [](std::vector<int> sbids, int step) {
    std::vector<ThoDanResultWin> rd;
    for (const int id : sbids) rd.push_back({.sbid = id, .wcoin = id * 10});
    std::vector<int> shown;
    for (const ThoDanResultWin& win : WinsShownAt(rd, step)) shown.push_back(win.sbid);
    return shown;
  };
  // Two wins take turns every two steps; the bowl's comes third, with the first win's next turn.
  EXPECT_EQ(ids({9, 10, 100}, 0), std::vector<int>{9});
  EXPECT_EQ(ids({9, 10, 100}, 1), std::vector<int>{10});
  EXPECT_EQ(ids({9, 10, 100}, 2), (std::vector<int>{9, 100}));
  // One symbol win is left, so its turn comes round again at step 1, and the bowl joins it there
  // instead of at step 2.
  EXPECT_EQ(ids({9, 4, 100}, 1), (std::vector<int>{9, 100})) << "the scatter takes no turn";
  EXPECT_TRUE(ids({100, 4}, 0).empty()) << "with no symbol to show the bowl is not shown either";
}

TEST(ThoDanRules, TheStatueStepsByItsFaceAndTheBoardReadsItsCodes) {
  EXPECT_EQ(Move({2, 4}, StepOf(1)), (BoardCell{1, 4}));
  EXPECT_EQ(Move({2, 4}, StepOf(3)), (BoardCell{2, 3}));
  EXPECT_EQ(Move({2, 4}, StepOf(4)), (BoardCell{2, 5}));
  EXPECT_EQ(Move({2, 4}, StepOf(2)), (BoardCell{3, 4}));
  // A face outside 1 to 4 steps as face 2 does.
  EXPECT_EQ(Move({2, 4}, StepOf(9)), (BoardCell{3, 4}));
  const auto board = ReadStatueBoard(std::vector<std::string>{"0,1,2", "1,7,0,2", "2"});
  ASSERT_TRUE(board);
  ASSERT_EQ(board->size(), 3u);
  // Rows keep their own lengths, and only the 7 turns to 0. Text that is no number, as below,
  // refuses the whole board instead.
  EXPECT_EQ((*board)[1], (std::vector<int>{1, 0, 0, 2})) << "an unknown code leaves its cell empty";
  EXPECT_FALSE(ReadStatueBoard(std::vector<std::string>{"0,a,1"}));
  // Nine rows of nine are cut to five rows of six, not refused.
  EXPECT_EQ(ReadStatueBoard(std::vector<std::string>(9, "1,1,1,1,1,1,1,1,1"))->size(), 5u);
  EXPECT_EQ((*ReadStatueBoard(std::vector<std::string>(9, "1,1,1,1,1,1,1,1,1")))[0].size(), 6u);
  EXPECT_TRUE(FitsBoard({.iid = 2, .wcoin = 10, .fs = 1, .rd = {1, 2, 3}}));
  EXPECT_FALSE(FitsBoard({.iid = 2, .rd = {1, 2}}));
  EXPECT_FALSE(FitsBoard({.iid = 2, .wcoin = -1, .rd = {1, 2, 3}}));
}

}  // namespace
}  // namespace ZUVI::XARN::THODAN
