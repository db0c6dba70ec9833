// The sandbox's hold'em hand: the blinds and who acts, the raises that may be made, the streets, and the pots that an
// all in makes, each paid to its best hand with nothing lost.
#include <gtest/gtest.h>

#include <string_view>

#include "sandbox/games/poker/holdem_match.h"

namespace ZUVI::sandbox::poker {
namespace {

using XARN::Poker::CardType;

std::array<int, 2> Hole(std::string_view text) {
  const auto cards = hands::ParseCards(text);
  return {cards[0], cards[1]};
}

std::array<int, 5> Board(std::string_view text) {
  const auto cards = hands::ParseCards(text);
  return {cards[0], cards[1], cards[2], cards[3], cards[4]};
}

TEST(HoldemMatch, BlindsStreetsAndAShowDown) {
  HoldemMatch match({{.uid = 7, .money = 1000, .hole = Hole("Ah As")},
                     {.uid = 8, .money = 1000, .hole = Hole("Kh Ks")},
                     {.uid = 9, .money = 1000, .hole = Hole("7c 2d")}},
                    Board("Ad Kd 5c 6h Qs"), 100);
  ASSERT_EQ(match.smallBlind(), 2);
  ASSERT_EQ(match.bigBlind(), 3);
  match.PostBlind(2, 50);
  match.PostBlind(3, 100);
  EXPECT_EQ(match.OpenPreflop(), 1) << "after the big blind";
  EXPECT_EQ(match.ToCall(1), 100);
  EXPECT_EQ(match.MinRaise(1), 200);
  EXPECT_FALSE(match.Raise(1, 150).accepted);
  EXPECT_TRUE(match.Call(1).accepted);
  EXPECT_TRUE(match.Call(2).accepted);
  EXPECT_EQ(match.turn(), 3) << "the big blind may still raise";
  EXPECT_TRUE(match.Check(3).accepted);
  EXPECT_TRUE(match.RoundOver());
  EXPECT_EQ(match.Pots(), (std::vector<std::int64_t>{300}));

  for (int street = 0; street < 3; ++street) {
    ASSERT_GT(match.NextStreet(), 0);
    for (int i = 0; i < 3 && !match.RoundOver(); ++i) EXPECT_TRUE(match.Check(match.turn()).accepted);
  }
  EXPECT_EQ(match.Board().size(), 5u);
  EXPECT_TRUE(match.HandOver());
  const auto pots = match.Settle();
  ASSERT_EQ(pots.size(), 1u);
  ASSERT_EQ(pots[0].size(), 1u);
  EXPECT_EQ(pots[0][0].pn, 1);
  EXPECT_EQ(pots[0][0].type, CardType::THREE_OF_A_KIND);
  EXPECT_EQ(pots[0][0].coins, 300);
  EXPECT_EQ(pots[0][0].fromHand.size() + pots[0][0].fromTable.size(), 5u);
  EXPECT_EQ(match.Player(1)->money, 1200);
}

TEST(HoldemMatch, AnAllInMakesASidePotForTheOthers) {
  HoldemMatch match({{.uid = 7, .money = 300, .hole = Hole("Ah As")},
                     {.uid = 8, .money = 1000, .hole = Hole("Kh Ks")},
                     {.uid = 9, .money = 1000, .hole = Hole("7c 2d")}},
                    Board("Ad Kd 5c 6h Qs"), 100);
  match.PostBlind(2, 50);
  match.PostBlind(3, 100);
  ASSERT_EQ(match.OpenPreflop(), 1);
  ASSERT_TRUE(match.Raise(1, 300).accepted) << "all in below twice the call is still a raise";
  ASSERT_TRUE(match.Raise(2, 950).accepted);
  ASSERT_TRUE(match.Call(3).accepted);
  EXPECT_EQ(match.Pots(), (std::vector<std::int64_t>{900, 1400}));
  while (!match.HandOver()) match.NextStreet();
  const auto pots = match.Settle();
  ASSERT_EQ(pots.size(), 2u);
  EXPECT_EQ(pots[0][0].pn, 1) << "the aces take the main pot";
  EXPECT_EQ(pots[0][0].coins, 900);
  EXPECT_EQ(pots[1][0].pn, 2) << "the kings take the side pot";
  EXPECT_EQ(pots[1][0].coins, 1400);
  std::int64_t total = 0;
  for (const HoldemPlayer& player : match.players()) total += player.money;
  EXPECT_EQ(total, 2300);
}

TEST(HoldemMatch, TheLastPlayerLeftWinsWithoutTheTable) {
  HoldemMatch match(
      {{.uid = 7, .money = 1000, .hole = Hole("Ah As")}, {.uid = 8, .money = 1000, .hole = Hole("Kh Ks")}},
      Board("Ad Kd 5c 6h Qs"), 100);
  match.PostBlind(match.smallBlind(), 50);
  match.PostBlind(match.bigBlind(), 100);
  const int first = match.OpenPreflop();
  ASSERT_GT(first, 0);
  ASSERT_TRUE(match.Fold(first).accepted);
  EXPECT_TRUE(match.HandOver());
  const auto pots = match.Settle();
  ASSERT_EQ(pots.size(), 1u);
  EXPECT_EQ(pots[0][0].coins, 150);
  EXPECT_EQ(match.Board().size(), 0u) << "nobody asked to see the table";
}

}  // namespace
}  // namespace ZUVI::sandbox::poker
