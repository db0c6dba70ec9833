/*
 * Checks the rules that turn three dice into winning spots and payouts, and the conversion that
 * admits a list of numbers as dice in the first place.
 */
#include <gtest/gtest.h>

#include "games/table/taixiu/rules/taixiu_rules.h"

namespace ZUVI::XARN::TaiXiu {
namespace {

TEST(TaiXiuRules, WhichSpotsWinAndWhatTheyPay) {
  const struct {
    Dice dice;
    std::vector<int> winners;
  } rows[] = {
      {{4, 3, 3}, {2, 3, 13, 14}},                                // 10: small, even
      {{5, 4, 2}, {1, 4, 12, 14, 15}},                            // 11: big, odd
      {{6, 4, 1}, {1, 4, 11, 14, 16}}, {{2, 2, 2}, {3, 12, 20}},  // a triple is neither big nor small
      {{6, 6, 6}, {3, 16, 20}},
  };
  // Spots 11 to 16 stand for faces 1 to 6, and a face rolled twice is listed once: 4, 3, 3 gives
  // 13 and 14.
  for (const auto& row : rows) EXPECT_EQ(WinningSpots(row.dice), row.winners);

  // Spot 12 pays by the number of dice that show a 2.
  EXPECT_EQ(Multiple(*FindSpot(12), {2, 2, 5}), 2);
  EXPECT_EQ(Multiple(*FindSpot(12), {2, 2, 2}), 3);
  EXPECT_EQ(Multiple(*FindSpot(20), {3, 3, 3}), 24);
  EXPECT_EQ(Multiple(*FindSpot(1), {3, 3, 3}), 0);
  EXPECT_EQ(FindSpot(99), nullptr);
}

TEST(TaiXiuRules, OnlyThreeDiceOfOneToSixAreDice) {
  EXPECT_EQ(ToDice(std::vector<std::int64_t>{4, 5, 6}), (Dice{4, 5, 6}));
  EXPECT_FALSE(ToDice(std::vector<std::int64_t>{4, 5}));
  EXPECT_FALSE(ToDice(std::vector<std::int64_t>{0, 5, 6}));
  EXPECT_FALSE(ToDice(std::vector<std::int64_t>{4, 5, 7}));
  EXPECT_FALSE(ToDice(std::vector<std::int64_t>{1, 2, 3, 4}));
}

}  // namespace
}  // namespace ZUVI::XARN::TaiXiu
