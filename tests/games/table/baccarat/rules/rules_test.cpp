/*
 * Checks the baccarat rules from single cards up to payouts. Card ids become points, points become
 * a hand's score, and the scores decide who draws a third card. Deal combines these steps on cards
 * supplied by a callback, WinningAreas reads the finished round, and Pay settles one stake against
 * those areas. Fixed decks make each deal repeatable.
 */
#include <gtest/gtest.h>

#include <deque>

#include "games/table/baccarat/rules/baccarat_rules.h"

namespace ZUVI::XARN::Baccarat {
namespace {

/// A card id of the given point (1 ace .. 9 nine, 0 a ten), of the first suit.
int Of(int point) { return point == 0 ? 36 : (point - 1) * 4; }

TEST(BaccaratRules, CardsCountTheirFaceAndTotalsTheirLastDigit) {
  // Four consecutive ids share a rank: 35 / 4 is 8, the ninth rank, so it counts 9. Ids from 36 to
  // 51 count 0, and so do -1 and 52, which lie outside the deck.
  const struct {
    int id, point;
  } cards[] = {{0, 1}, {3, 1}, {4, 2}, {35, 9}, {36, 0}, {51, 0}, {-1, 0}, {52, 0}};
  for (const auto& card : cards) EXPECT_EQ(CardPoint(card.id), card.point) << card.id;
  EXPECT_EQ(Score(17), 7);
  EXPECT_EQ(Score(10), 0);
  EXPECT_EQ(Score(9), 9);
  // 7 + 8 is 15, and the last digit gives 5. The -1 stands for no card and adds nothing.
  EXPECT_EQ(HandScore(std::vector<int>{Of(7), Of(8), -1}), 5);
  EXPECT_EQ(RankOf(40), 10);
  EXPECT_EQ(SuitOf(41), 1);
}

TEST(BaccaratRules, TheBankerDrawsByItsScoreAndThePlayersThirdCard) {
  // third is the point of the player's third card, or empty when the player stood. The rows sit on
  // the edges of the table: a banker on 3 stands only against an 8, while a banker on 6 draws
  // against a 6 but stands when the player did. With no third card the banker draws up to 5, like
  // the player.
  const struct {
    int banker;
    std::optional<int> third;
    bool draws;
  } rows[] = {
      {2, 9, true},
      {3, 8, false},
      {3, 9, true},
      {4, 1, false},
      {4, 2, true},
      {4, 7, true},
      {5, 3, false},
      {5, 4, true},
      {6, 5, false},
      {6, 6, true},
      {6, std::nullopt, false},
      {5, std::nullopt, true},
      {7, 6, false},
      {0, std::nullopt, true},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(BankerDraws(row.banker, row.third), row.draws) << row.banker << " " << row.third.value_or(-1);
  }
  EXPECT_TRUE(PlayerDraws(5));
  EXPECT_FALSE(PlayerDraws(6));
}

TEST(BaccaratRules, ADealFollowsTheThirdCardRules) {
  const struct {
    std::vector<int> deck;  // points, in dealing order: player, player, banker, banker, then the draws
    std::size_t player, banker;
    std::vector<int> winners;
  } rows[] = {
      {{4, 4, 9, 0, 5, 5}, 2, 2, {kBanker, kPlayerPair}},  // a natural 9 ends the deal; the player holds a pair
      {{8, 0, 3, 3, 5, 5}, 2, 2, {kPlayer, kBankerPair}},  // so does a natural 8
      {{3, 2, 3, 2, 8, 1}, 3, 2, {kBanker}},               // player draws an 8: a banker on 5 stands
      {{3, 2, 2, 1, 4, 1}, 3, 3, {kPlayer}},               // player 9, banker draws on 3 to 4
      {{6, 1, 1, 2, 4, 9}, 2, 3, {kTie}},                  // player stands on 7; banker draws on 3 to 7
      {{0, 6, 3, 3, 9, 9}, 2, 2, {kTie, kBankerPair}},     // both stand on 6
  };
  for (const auto& row : rows) {
    std::deque<int> deck(row.deck.begin(), row.deck.end());
    // The callback does not check for an empty deck, so each row lists six points, the most a deal
    // can take. The sizes checked below show whether a third card was drawn. In the third row the
    // player's 5 and 8 make 3, and the banker wins with 5. Equal points from Of are the same card,
    // which is why 4, 4 also wins the pair area.
    const Round round = Deal([&deck] {
      const int point = deck.front();
      deck.pop_front();
      return Of(point);
    });
    EXPECT_EQ(round.player.size(), row.player) << row.deck[0];
    EXPECT_EQ(round.banker.size(), row.banker) << row.deck[0];
    EXPECT_EQ(WinningAreas(round), row.winners) << row.deck[0];
  }
}

TEST(BaccaratRules, StakesPayByTheirArea) {
  const std::vector<int> banker{kBanker, kBankerPair};
  const std::vector<int> tie{kTie};
  // The payout lists net win, returned stake and credit, where the credit is what goes back to the
  // purse. Banker wins 950 on 1000 and gets 1950; a lost stake has a negative net but a credit of
  // 0. On a tie, player and banker stakes come back with a net of 0. The winner lists are held by
  // reference, so they must outlive the rows.
  const struct {
    int area;
    const std::vector<int>& winners;
    Payout payout;
  } rows[] = {
      {kBanker, banker, {950, 1000, 1950}},
      {kPlayer, banker, {-1000, 0, 0}},
      {kBankerPair, banker, {11000, 1000, 12000}},
      {kPlayerPair, banker, {-1000, 0, 0}},
      {kTie, tie, {8000, 1000, 9000}},
      {kPlayer, tie, {0, 1000, 1000}},
      {kBanker, tie, {0, 1000, 1000}},
      {kTie, banker, {-1000, 0, 0}},
  };
  for (const auto& row : rows) {
    const Payout payout = Pay(row.area, 1000, row.winners);
    EXPECT_EQ(payout.net, row.payout.net) << row.area;
    EXPECT_EQ(payout.returned, row.payout.returned) << row.area;
    EXPECT_EQ(payout.credit, row.payout.credit) << row.area;
  }
  // A pair pays 11 to 1 plus the stake, so 3,000,000,000 becomes 36,000,000,000; both exceed 32
  // bits and must stay exact.
  EXPECT_EQ(Pay(kPlayerPair, 3'000'000'000, std::vector<int>{kPlayerPair}).credit, 36'000'000'000);
}

}  // namespace
}  // namespace ZUVI::XARN::Baccarat
