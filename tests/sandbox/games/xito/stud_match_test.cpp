// The sandbox's stud hand: who opens each round, what a move may put in, the end of a round and of the hand, and the
// pots to the best hands, with nothing lost on the way.
#include <gtest/gtest.h>

#include <string_view>

#include "sandbox/games/xito/stud_match.h"

namespace ZUVI::sandbox::xito {
namespace {

namespace Action = XARN::XiTo::Action;
using XARN::XiTo::CardType;

// All the coins in the hand, in the pot and at the seats. Moves only shift coins between the two,
// so the sum must not change during betting.
std::int64_t Total(const StudMatch& match) {
  std::int64_t total = match.Pot();
  for (const StudPlayer& player : match.players()) total += player.money;
  return total;
}

// One hand from the first bet to the pots, with a player whose 250 coins cannot cover a full
// raise. The cards are dealt in the order they are written, and the second of each hand lies face
// down.
TEST(StudMatch, TheBestShowingCardsOpenAndMovesArePriced) {
  // Player 2 shows a king, player 1 a queen; the aces of player 3 lie turned down.
  StudMatch match({{.uid = 7, .money = 1000, .hand = hands::ParseCards("Qh 2s 5d 9c Jh")},
                   {.uid = 8, .money = 1000, .hand = hands::ParseCards("Ks 3d 6c Ts 4h")},
                   {.uid = 9, .money = 250, .hand = hands::ParseCards("2h Ad 8d 7s 3s")}},
                  100);
  // The first call deals up to three cards each and returns the player who opens; later calls add
  // one card each.
  EXPECT_EQ(match.NextCard(), 2) << "K-6 shows best";
  EXPECT_EQ(match.cardsEach(), 3);
  EXPECT_FALSE(match.Check(1).accepted) << "not his turn";
  EXPECT_FALSE(match.Raise(2, 50).accepted) << "below the bet";
  EXPECT_FALSE(match.Raise(2, 1001).accepted) << "more than he has";
  const Move raise = match.Raise(2, 200);
  ASSERT_TRUE(raise.accepted);
  EXPECT_EQ(raise.np, 3);
  EXPECT_EQ(raise.nac, Action::FollowOrFold);
  EXPECT_EQ(raise.follow, 200);
  EXPECT_FALSE(match.Check(3).accepted) << "a bet is open";
  // The follow of 200 and the bet of 100 make 300, but he holds 250, so the minimum drops to that.
  EXPECT_EQ(match.MinRaise(3), 250) << "all he has is less than the follow and the bet";
  const Move allIn = match.FollowAndRaise(3, 250);
  ASSERT_TRUE(allIn.accepted);
  EXPECT_EQ(allIn.np, 1);
  EXPECT_EQ(allIn.follow, 250);
  const Move fold = match.Fold(1);
  EXPECT_EQ(fold.np, 2);
  // Player 2 already has 200 in, so the raise to 250 leaves him 50 to add.
  EXPECT_EQ(fold.follow, 50);
  const Move follow = match.Follow(2);
  EXPECT_EQ(follow.put, 50);
  EXPECT_EQ(follow.np, 0);
  EXPECT_EQ(follow.nac, Action::EndRound);
  EXPECT_TRUE(match.RoundOver());
  // 1000 + 1000 + 250, the coins the three brought.
  EXPECT_EQ(Total(match), 2250);

  // Player 3 is all in: the cards come with nobody to bet.
  EXPECT_EQ(match.NextCard(), 0);
  EXPECT_EQ(match.NextCard(), 0);
  EXPECT_EQ(match.cardsEach(), 5);
  EXPECT_TRUE(match.HandOver());
  const std::vector<Settled> settled = match.Settle();
  ASSERT_EQ(settled.size(), 3u);
  EXPECT_EQ(settled[0].type, CardType::UP_BAI);
  // He folded before putting anything in, so he loses nothing.
  EXPECT_EQ(settled[0].change, 0);
  EXPECT_EQ(settled[2].type, CardType::MAU_THAU);
  EXPECT_EQ(settled[1].type, CardType::MAU_THAU);
  EXPECT_EQ(settled[2].change, 250) << "the ace high takes both stakes of 250";
  EXPECT_EQ(settled[1].change, -250);
  // His own 250 and the 250 of player 2.
  EXPECT_EQ(settled[2].money, 500);
  // Total less the pot is the money at the seats alone.
  EXPECT_EQ(Total(match) - match.Pot(), 2250 - 0) << "every coin is back at a seat";
}

TEST(StudMatch, TheLastPlayerLeftWinsWithoutAShowDown) {
  StudMatch match({{.uid = 7, .money = 1000, .hand = hands::ParseCards("Qh 2s 5d 9c Jh")},
                   {.uid = 8, .money = 1000, .hand = hands::ParseCards("Ks 3d 6c Ts 4h")}},
                  100);
  ASSERT_EQ(match.NextCard(), 2);
  ASSERT_TRUE(match.Check(2).accepted);
  const Move raise = match.Raise(1, 300);
  ASSERT_TRUE(raise.accepted);
  const Move fold = match.Fold(2);
  EXPECT_EQ(fold.nac, Action::EndMatch);
  EXPECT_TRUE(match.HandOver());
  const std::vector<Settled> settled = match.Settle();
  // Nobody followed the 300, so it returns to him and the hand ends level for both.
  EXPECT_EQ(settled[0].change, 0) << "his own raise back";
  EXPECT_EQ(settled[0].money, 1000);
  // With the other player gone his cards are not ranked, so he gets no card type.
  EXPECT_EQ(settled[0].type, CardType::KO_KET_QUA);
  EXPECT_EQ(settled[1].type, CardType::UP_BAI);
}

// Two checks do not close the round once player 3 raises: players 1 and 2 must each answer, and it
// ends when the turn would come back to the raiser.
TEST(StudMatch, ARoundGoesOnUntilEveryoneHasActedAndMatched) {
  StudMatch match({{.uid = 7, .money = 1000, .hand = hands::ParseCards("Ah 2s 5d 9c Jh")},
                   {.uid = 8, .money = 1000, .hand = hands::ParseCards("Ks 3d 6c Ts 4h")},
                   {.uid = 9, .money = 1000, .hand = hands::ParseCards("Qs 4d 7c 8s 5h")}},
                  100);
  ASSERT_EQ(match.NextCard(), 1);
  EXPECT_EQ(match.Check(1).np, 2);
  EXPECT_EQ(match.Check(2).np, 3);
  const Move raise = match.Raise(3, 100);
  EXPECT_EQ(raise.np, 1) << "the raise opens the round again";
  EXPECT_EQ(match.Follow(1).np, 2);
  const Move last = match.Follow(2);
  EXPECT_EQ(last.np, 0);
  EXPECT_TRUE(match.RoundOver());
  // Three players with 100 each.
  EXPECT_EQ(match.Pot(), 300);
}

}  // namespace
}  // namespace ZUVI::sandbox::xito
