/*
 * Checks how the baccarat table turns plain amounts, levels and server text into chips, badges and
 * settlement records. Amounts are matched against the table's chip values, either as one
 * representative chip or as a full breakdown. The text readers differ in strictness: the list of
 * winning areas drops what it cannot read, while a settlement with a bad number is refused as a
 * whole. The last test covers a field where a missing value and an empty one have different
 * meanings.
 */
#include <gtest/gtest.h>

#include <limits>

#include "games/table/baccarat/baccarat_chair.h"
#include "games/table/baccarat/baccarat_chips.h"
#include "games/table/baccarat/baccarat_data.h"

namespace ZUVI::XARN::Baccarat {
namespace {

TEST(BaccaratChips, AnAmountIsPicturedByTheChipItReaches) {
  const TABLE::SeatStacks layer;
  const struct {
    // An amount gets the largest chip it reaches, so 19999 still shows the 10000 chip. Below the
    // smallest chip the first one is used, which keeps front() valid on the result.
    std::int64_t coin;
    int kind;
  } rows[] = {{999, 0}, {1000, 0}, {4999, 0}, {5000, 1}, {19999, 2}, {20000, 3}, {50000, 4}, {1000000, 4}};
  for (const auto& row : rows) EXPECT_EQ(layer.BetChips(TableChips(), row.coin).front().kind, row.kind) << row.coin;
  const auto kinds = [&](std::int64_t total) {
    std::vector<int> out;
    for (const TABLE::ChipPiece& piece : layer.Regroup(TableChips(), total)) out.push_back(piece.kind);
    return out;
  };
  // Regroup takes the largest chips first: 36000 is 20000 + 10000 + 5000 + 1000. A rest smaller
  // than the smallest chip is dropped, so 1500 gives one chip and 500 gives none, unlike BetChips,
  // which pictures 999 too.
  EXPECT_EQ(kinds(36000), (std::vector<int>{3, 2, 1, 0}));
  EXPECT_EQ(kinds(1500), (std::vector<int>{0}));
  EXPECT_TRUE(kinds(500).empty());
  EXPECT_EQ(kinds(10000), (std::vector<int>{2}));
  // The label counts thousands: the chip of kind 4 is worth 50000 and reads 50.
  EXPECT_EQ(ChipLabel(4), 50);
}

TEST(BaccaratChair, EachLevelBandHasItsBadgeAndEveryOtherLevelTheLast) {
  // Levels 0 and below share the last tier with 56 and above, so text that reads as level 0 gets
  // that badge as well.
  const std::pair<int, int> rows[] = {{1, 0},  {5, 0},  {6, 1},  {15, 1}, {16, 2}, {25, 2},
                                      {26, 3}, {55, 3}, {56, 4}, {0, 4},  {-3, 4}};
  for (const auto& [level, tier] : rows) EXPECT_EQ(LevelTier(level), tier) << level;
  // The adapter's text: not a number is level 0, and a level past an int's end is held there, in the last band.
  EXPECT_EQ(LevelOf("12"), 12);
  EXPECT_EQ(LevelOf("lv3"), 0);
  EXPECT_EQ(LevelOf(""), 0);
  EXPECT_EQ(LevelTier(LevelOf("99999999999999")), 4);
  EXPECT_EQ(LevelOf("-99999999999999"), std::numeric_limits<int>::min());
}

TEST(BaccaratChips, WinningAreasAreReadFromTheServersList) {
  EXPECT_EQ(ParseAreas("2,5"), (std::vector<int>{2, 5}));
  EXPECT_EQ(ParseAreas("3"), (std::vector<int>{3}));
  // The empty entry and the letter are skipped, and the remaining areas keep their order.
  EXPECT_EQ(ParseAreas("1,,x,4"), (std::vector<int>{1, 4}));
  EXPECT_TRUE(ParseAreas("").empty());
}

TEST(BaccaratSettlement, IsTakenWholeOrNotAtAll) {
  const std::optional<ResultEndMatch> read =
      ParseEndMatch("7,Ann,950,1000,2:1000|8,Bo,-1200,0,1:1000@5:200#2,5#4-6#31");
  ASSERT_TRUE(read);
  ASSERT_EQ(read->listContent.size(), 2u);
  EXPECT_EQ(read->listContent[1].listResultHistory.size(), 2u);
  EXPECT_EQ(read->listContent[1].listResultHistory[1].idbet, 5);
  EXPECT_EQ(read->listContent[1].listResultHistory[1].coinbet, 200);
  EXPECT_EQ(read->gido1, "2,5");
  EXPECT_EQ(read->matchid, 31);

  // The sections after the players may be missing; they then read as empty text and zero.
  const std::optional<ResultEndMatch> bare = ParseEndMatch("7,Ann,950,1000,2:1000");
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->gido1, "");
  EXPECT_EQ(bare->matchid, 0);

  // An empty entry stands for nobody, and the others are settled as they come.
  for (const char* empty :
       {"7,Ann,950,1000,2:1000||8,Bo,-1200,0#1#2#3", "7,Ann,950,1000,2:1000|,,,,|8,Bo,-1200,0#1#2#3"}) {
    const std::optional<ResultEndMatch> gap = ParseEndMatch(empty);
    ASSERT_TRUE(gap) << empty;
    // The empty entry keeps its place in the list with id 0, so the players after it do not move
    // up.
    ASSERT_EQ(gap->listContent.size(), 3u);
    EXPECT_EQ(gap->listContent[1].userID, 0);
    EXPECT_EQ(gap->listContent[1].winCoin, 0);
    EXPECT_EQ(gap->listContent[2].winCoin, -1200);
    EXPECT_EQ(gap->matchid, 3);
  }

  // A player id or a match id that is not a number refuses the whole settlement, even though Ann's
  // entry is readable.
  EXPECT_FALSE(ParseEndMatch("7,Ann,950,1000,2:1000|x,Bo,1,2#2#3#4"));
  EXPECT_FALSE(ParseEndMatch("7,Ann,950,1000,2:1000#2#3#match"));
}

TEST(BaccaratTableState, SaysNothingOfTheDigestUnlessItNamesOne) {
  const auto none = json::Parse<XarnGameDataContent>(R"({"wbt":5,"md5r":null})");
  ASSERT_TRUE(none);
  // This asks whether a value is present, not what it says. Null and a missing key both leave the
  // optional empty, while an empty string below fills it.
  EXPECT_FALSE(none->md5r) << "the digest and key shown stay as they are";
  const auto absent = json::Parse<XarnGameDataContent>(R"({"wbt":5})");
  ASSERT_TRUE(absent);
  EXPECT_FALSE(absent->md5r);
  const auto empty = json::Parse<XarnGameDataContent>(R"({"wbt":5,"md5r":""})");
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->md5r, "") << "an empty digest is shown, and empties the key";
}

}  // namespace
}  // namespace ZUVI::XARN::Baccarat
