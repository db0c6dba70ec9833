// ZarodIdidudi's records, the reels it reads, its ways from the first reel's rows and its pays by bet level.
#include <gtest/gtest.h>

#include "games/slots/zarodididudi/rules/zarodididudi_rules.h"

namespace ZUVI::XARN::ZARODIDIDUDI {
namespace {

/// A board of symbols by reel, top first.
SLOTS::Board Reels(const std::vector<std::vector<int>>& reels) {
  SLOTS::Board board(kReels, kRows);
  for (int column = 0; column < kReels; ++column) {
    for (int row = 0; row < kRows; ++row) board.Set(column, row, reels[column][row]);
  }
  return board;
}

TEST(ZarodIdidudiRecords, ReadTheFirstInfoAndTheReels) {
  const auto first = json::Parse<ZarodIdidudiApplyFirstSlotInfoContent>(
      R"({"cmd":7,"mb":0,"ifs":{"fs":5,"bm":26400,"ddc":"264","fstyp":2},"ing":[10,2,6,4]})");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->ifs.fstyp, 2);
  EXPECT_TRUE(IsValidKinds(first->ing));
  EXPECT_FALSE(IsValidKinds(std::vector<int>{2, 4, 6}));
  EXPECT_FALSE(IsValidKinds(std::vector<int>{2, 4, 6, 6}));

  Random random(2);
  const auto board = ReadBoard(std::vector<std::string>{"1,2,3", "4,5,6", "7,8,100"}, random);
  ASSERT_TRUE(board);
  EXPECT_EQ(board->At(2, 2), kJackpot);
  for (const std::string bad : {"1,2", "1,2,3,4", "1,2,9", "0,1,2"}) {
    EXPECT_FALSE(ReadBoard(std::vector<std::string>{"1,2,3", bad, "1,2,3"}, random)) << bad;
  }
  EXPECT_EQ(FreeSpinsOf(1), 10);
  EXPECT_EQ(FreeSpinsOf(3), 5);
  EXPECT_FALSE(FreeSpinsOf(0));
  EXPECT_FALSE(FreeSpinsOf(4));
}

TEST(ZarodIdidudiRecords, APickThatEndsLaysTheBoardOpen) {
  EXPECT_TRUE(IsValid(ZarodIdidudiChooseItemMiniGameResultContent{.itx = 11, .iid = 6}));
  EXPECT_FALSE(IsValid(ZarodIdidudiChooseItemMiniGameResultContent{.itx = 12}));
  EXPECT_FALSE(IsValid(ZarodIdidudiChooseItemMiniGameResultContent{.itx = 0, .iid = 2, .wcoin = 5000}));
  EXPECT_TRUE(IsValid(
      ZarodIdidudiChooseItemMiniGameResultContent{.itx = 0, .iid = 2, .wcoin = 5000, .rd = std::vector<int>(12, 2)}));
  ZarodIdidudiSpinSlotResultContent spin;
  EXPECT_TRUE(IsValid(spin));
  spin.fs = -1;
  EXPECT_FALSE(IsValid(spin));
}

TEST(ZarodIdidudiWays, EachRowOfTheFirstReelCountsItsSymbolsWays) {
  const int A = 2, B = 3;
  struct Case {
    std::vector<std::vector<int>> reels;
    std::vector<ZarodWay> ways;
  };
  const Case cases[] = {
      // Rows of A count one A and one wild on the second reel, one A on the third, and merge; the wild row adds none.
      {{{A, A, kWild}, {A, kWild, 5}, {6, A, 5}}, {{A, 4}}},
      // A scatter below A counts A's ways again.
      {{{A, kScatter, B}, {A, B, 5}, {A, B, 6}}, {{A, 2}, {B, 1}}},
      // A special symbol on top, with no symbol above it, adds nothing.
      {{{kBonus, B, 4}, {kBonus, B, 6}, {kBonus, B, 5}}, {{B, 1}}},
      // A first reel of wilds counts nothing, whatever the wilds after it.
      {{{kWild, kWild, kWild}, {kWild, 5, 6}, {kWild, 4, 4}}, {}},
      // No match on the third reel: nothing.
      {{{A, 4, 5}, {A, 4, 5}, {6, 6, 6}}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(WaysOf(Reels(c.reels)), c.ways);
  // Row by row, the rows that count nothing, or whose symbol an earlier row counts, are entries of no ways.
  const std::vector<ZarodWay> rows = WayRowsOf(Reels({{A, A, kWild}, {A, kWild, 5}, {6, A, 5}}));
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], (ZarodWay{A, 4}));
  EXPECT_EQ(rows[1].ways, 0);
  EXPECT_EQ(rows[2].ways, 0);
  EXPECT_EQ(PayOf(4, 2), 8) << "the turtle at the third level";
  EXPECT_EQ(PayOf(kWild, 0), PayOf(2, 0)) << "the wild reads the phoenix's";
  EXPECT_EQ(PayOf(2, 5), 0) << "a level the table lacks";
}

}  // namespace
}  // namespace ZUVI::XARN::ZARODIDIDUDI
