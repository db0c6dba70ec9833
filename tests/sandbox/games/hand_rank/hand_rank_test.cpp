// The sandbox's poker hands, by a table of hands: categories, the ace low and high, kickers, the best five of seven,
// and the pots that stakes of different sizes make.
#include <gtest/gtest.h>

#include <string_view>

#include "sandbox/games/hand_rank/hand_rank.h"

namespace ZUVI::sandbox::hands {
namespace {

struct Row {
  std::string_view cards;
  Category category;
  std::vector<int> ranks;
};

TEST(HandRank, CategoriesAndTheirTieBreaks) {
  const Row rows[] = {
      {"As Kd 9c 7h 2s", Category::HighCard, {12, 11, 7, 5, 0}},
      {"9s 9d Ac 7h 2s", Category::Pair, {7, 12, 5, 0}},
      {"9s 9d 2c 2h As", Category::TwoPairs, {7, 0, 12}},
      {"5s 5d 5c Kh 2s", Category::Trips, {3, 11, 0}},
      {"6s 7d 8c 9h Ts", Category::Straight, {8}},
      {"As 2d 3c 4h 5s", Category::Straight, {3}},
      {"Ts Jd Qc Kh As", Category::Straight, {12}},
      {"Qs Kd Ac 2h 3s", Category::HighCard, {12, 11, 10, 1, 0}},
      {"2h 7h 9h Jh Kh", Category::Flush, {11, 9, 7, 5, 0}},
      {"3s 3d 3c Kh Ks", Category::FullHouse, {1, 11}},
      {"7s 7d 7c 7h 2s", Category::Quads, {5, 0}},
      {"5h 6h 7h 8h 9h", Category::StraightFlush, {7}},
      {"Ah 2h 3h 4h 5h", Category::StraightFlush, {3}},
      {"Th Jh Qh Kh Ah", Category::RoyalFlush, {12}},
      // Fewer than five: the face-up cards of a stud hand, by pairs and high cards only.
      {"Ah Kh Qh Jh", Category::HighCard, {12, 11, 10, 9}},
      {"8s 8d 3c", Category::Pair, {6, 1}},
      {"Ks", Category::HighCard, {11}},
  };
  for (const Row& row : rows) {
    const HandValue value = Rank(ParseCards(row.cards));
    EXPECT_EQ(value.category, row.category) << row.cards;
    EXPECT_EQ(value.ranks, row.ranks) << row.cards;
  }
}

TEST(HandRank, HigherHandsWinAndTheLowStraightIsTheLowest) {
  // Each line beats the one below it.
  const std::string_view ladder[] = {"Th Jh Qh Kh Ah", "9h Th Jh Qh Kh", "Ah 2h 3h 4h 5h", "Qs Qd Qc Qh 2s",
                                     "Qs Qd Qc 2h 2s", "Ah Jh 9h 7h 5h", "Ah Kd Qc Jh Ts", "6s 5d 4c 3h 2s",
                                     "As 2d 3c 4h 5s", "Ks Kd Kc 2h 3s", "Ks Kd 3c 3h 2s", "Ks Kd Qc 3h 2s",
                                     "Ks Kd 4c 3h 2s", "As Qd 9c 7h 3s", "As Qd 9c 7h 2s"};
  for (std::size_t i = 0; i + 1 < std::size(ladder); ++i) {
    EXPECT_GT(Rank(ParseCards(ladder[i])), Rank(ParseCards(ladder[i + 1]))) << ladder[i] << " over " << ladder[i + 1];
  }
  EXPECT_EQ(Rank(ParseCards("As Kd 9c 7h 2s")), Rank(ParseCards("Ad Kc 9h 7s 2d"))) << "suits never break a tie";
}

TEST(HandRank, TheBestFiveOfSeven) {
  const HandValue flush = Best(ParseCards("2h 7h Kc 9h Jh Kd 4h"));
  EXPECT_EQ(flush.category, Category::Flush);
  EXPECT_EQ(flush.ranks, (std::vector<int>{9, 7, 5, 2, 0}));
  EXPECT_EQ(Best(ParseCards("As 2d 9c 3h 4s 5d Kd")).category, Category::Straight);
  const HandValue full = Best(ParseCards("3s 3d 3c Kh Ks Kd 2s"));
  EXPECT_EQ(full.category, Category::FullHouse);
  EXPECT_EQ(full.ranks, (std::vector<int>{11, 1})) << "kings full of threes";
  EXPECT_EQ(full.cards.size(), 5u);
}

TEST(HandRank, SidePotsFollowTheStakes) {
  // A is all in for 100, B for 300, C and D put in 500 and D folds.
  const Stake stakes[] = {{100, false}, {300, false}, {500, false}, {500, true}};
  const std::vector<Pot> pots = Pots(stakes);
  ASSERT_EQ(pots.size(), 3u);
  EXPECT_EQ(pots[0].coins, 400);
  EXPECT_EQ(pots[0].eligible, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(pots[1].coins, 600);
  EXPECT_EQ(pots[1].eligible, (std::vector<int>{1, 2}));
  EXPECT_EQ(pots[2].coins, 400);
  EXPECT_EQ(pots[2].eligible, (std::vector<int>{2}));

  // A holds the best hand, B and C tie below him.
  const int strength[] = {3, 2, 2, 0};
  const auto paid = Payouts(pots, 4, [&](int a, int b) { return strength[a] <=> strength[b]; });
  EXPECT_EQ(paid, (std::vector<std::int64_t>{400, 300, 700, 0}));
  std::int64_t total = 0;
  for (const std::int64_t coins : paid) total += coins;
  EXPECT_EQ(total, 1400) << "nothing is lost";

  const Stake odd[] = {{5, false}, {5, false}};
  EXPECT_EQ(Payouts(Pots(odd), 2, [](int, int) { return std::strong_ordering::equal; }),
            (std::vector<std::int64_t>{5, 5}));
  const Stake folded[] = {{50, true}, {20, false}};
  const std::vector<Pot> rest = Pots(folded);
  ASSERT_EQ(rest.size(), 1u);
  EXPECT_EQ(rest[0].coins, 70) << "a folded player's coins above the live stakes stay in the pot";
}

}  // namespace
}  // namespace ZUVI::sandbox::hands
