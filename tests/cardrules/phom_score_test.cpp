/*
 * Pins down how a Phom hand is scored and played, from recognising a meld to ranking the players
 * and laying down, eating and sending cards. Hands are written as text and read by Meld, which
 * puts the ace lowest, so an ace counts 1 point and a king 13. Expected points are written as sums
 * of the cards left outside the melds. Several cases pass a repeated card or a group that is no
 * meld, and the functions must then refuse instead of giving a partial answer.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "cardrules/phom_score.h"
#include "tests/cardrules/card_text.h"

namespace ZUVI::CARD::PHOM {
namespace {

// The index of the first card in the text, which must name at least one: "5h" is rank 4 and suit
// 3, so 19.
int C(const char* text) { return Meld(text).front(); }

TEST(PhomScore, AMeldIsASetOrARunOfOneSuitFromTheAceUp) {
  // The order of the cards does not matter, the ace does not follow the king, and a repeated card
  // spoils a set.
  const std::tuple<const char*, bool> cases[] = {
      {"5s 5c 5d", true},    {"5s 5c 5d 5h", true}, {"5s 5c", false},   {"Ah 2h 3h", true},
      {"3h Ah 2h 4h", true}, {"Qh Kh Ah", false},   {"Jh Qh Kh", true}, {"3h 4h 6h", false},
      {"3h 4s 5h", false},   {"5s 5s 5c", false},   {"", false},
  };
  for (const auto& [cards, meld] : cases) EXPECT_EQ(IsMeld(Meld(cards)), meld) << cards;
  EXPECT_EQ(Points(Meld("Ah Ks 5d")), 1 + 13 + 5);
}

TEST(PhomScore, TheHandLaysDownTheMeldsThatLeaveTheFewestPoints) {
  // The 7 of hearts fits both the three sevens and the run, and the sevens leave fewer points outside.
  const auto arrangement = Arrange(Meld("7s 7c 7h 5h 6h Ks"));
  ASSERT_TRUE(arrangement);
  EXPECT_EQ(arrangement->melds, (Combinations{Meld("7s 7c 7h")}));
  EXPECT_EQ(arrangement->rest, Meld("5h 6h Ks"));
  // The sevens leave 24 points; the run 5h 6h 7h would leave 7 + 7 + 13 = 27.
  EXPECT_EQ(arrangement->points, 5 + 6 + 13);

  const auto betterSet = Arrange(Meld("Ks Kc Kh Jh Qh 2d"));
  ASSERT_TRUE(betterSet);
  // Three kings leave 25 points, while the run Jh Qh Kh would leave two kings and the two, 28.
  EXPECT_EQ(betterSet->points, 2 + 11 + 12);

  // An eaten meld stays as it is, before the melds found in the hand.
  const auto withEaten = Arrange(Meld("2s 3s 4s 9d"), {Meld("8c 8d 8h")});
  ASSERT_TRUE(withEaten);
  EXPECT_EQ(withEaten->melds, (Combinations{Meld("8c 8d 8h"), Meld("2s 3s 4s")}));
  EXPECT_EQ(withEaten->rest, Meld("9d"));

  // No arrangement exists for a repeated card, for an eaten group that is no meld, or for a card
  // that is both in the hand and in an eaten meld.
  EXPECT_FALSE(Arrange(Meld("2s 2s 4d")));
  EXPECT_FALSE(Arrange(Meld("2s 3s"), {Meld("8c 8d")}));
  EXPECT_FALSE(Arrange(Meld("8c 3s"), {Meld("8c 8d 8h")}));
}

TEST(PhomScore, UBeatsAllAndAPlayerWithoutAMeldComesLast) {
  EXPECT_TRUE(IsU(Meld("As 2s 3s 5c 5d 5h 9h Th Jh")));
  EXPECT_FALSE(IsU(Meld("As 2s 3s 5c 5d 5h 9h Th Kh")));
  // The last argument lets one card stay outside the melds, here Kd. In the next case 9h, Th, Ac
  // and Ad are left over, which is too many.
  EXPECT_TRUE(IsU(Meld("As 2s 3s 5c 5d 5h 9h Th Jh Kd"), {}, 1));
  EXPECT_FALSE(IsU(Meld("2s 3s 4s 5c 5d 5h 9h Th Ac Ad"), {}, 1));
  EXPECT_TRUE(IsU(Meld("2s 3s 4s 9h Th Jh"), {Meld("5c 5d 5h")}));

  const Score u = ScoreOf(Meld("As 2s 3s 5c 5d 5h 9h Th Jh"));
  const Score low = ScoreOf(Meld("As 2s 3s 4c 2d"));
  const Score high = ScoreOf(Meld("As 2s 3s Kc Qd"));
  const Score mom = ScoreOf(Meld("Ac 2d 4h"));
  EXPECT_TRUE(u.u);
  EXPECT_EQ(std::tuple(low.u, low.mom, low.points), std::tuple(false, false, 4 + 2));
  EXPECT_TRUE(mom.mom);
  EXPECT_EQ(mom.points, 1 + 2 + 4);
  const Score order[] = {u, low, high, mom};
  for (std::size_t a = 0; a < std::size(order); ++a) {
    // All 16 pairs are tried, so a score must not outrank itself either. The mom hand has 7 points
    // and still comes after high with its 25.
    for (std::size_t b = 0; b < std::size(order); ++b) EXPECT_EQ(Outranks(order[a], order[b]), a < b) << a << b;
  }
}

TEST(PhomScore, ADiscardIsEatenOnlyIntoAMeldOfFreeHandCards) {
  const Cards hand = Meld("5s 5c 3h 4h Js Jc Jd");
  const Combinations eaten = {Meld("Js Jc Jd")};
  EXPECT_TRUE(CanEat(hand, eaten, C("5h"), Meld("5s 5c")));
  EXPECT_TRUE(CanEat(hand, eaten, C("5h"), Meld("3h 4h")));
  // Js and Jc are in the hand but belong to an eaten meld, so they are not free. The cases below
  // fail because 5s 4h 5h is no meld, 5d is not in the hand, and 5s would be there twice.
  EXPECT_FALSE(CanEat(hand, eaten, C("Jh"), Meld("Js Jc")));
  EXPECT_FALSE(CanEat(hand, eaten, C("5h"), Meld("5s 4h")));
  EXPECT_FALSE(CanEat(hand, eaten, C("5h"), Meld("5s 5d")));
  EXPECT_FALSE(CanEat(hand, eaten, C("5s"), Meld("5c 5s")));
}

TEST(PhomScore, LaidCardsSplitIntoMeldsWithOneEatenCardAtMost) {
  // An eaten meld of sevens grows by the fourth seven; the run beside it is laid as well.
  const auto laid = LayDown(Meld("7s 7c 7d 7h 2s 3s 4s"), {C("7d")});
  ASSERT_TRUE(laid);
  EXPECT_EQ(*laid, (Combinations{Meld("2s 3s 4s"), Meld("7s 7c 7d 7h")}));
  // Two eaten cards cannot share a meld, and no card may be left over.
  EXPECT_FALSE(LayDown(Meld("5s 5c 5d"), {C("5s"), C("5d")}));
  EXPECT_FALSE(LayDown(Meld("5s 5c 5d Kh"), {}));
  EXPECT_FALSE(LayDown(Meld("5s 5s 5c"), {}));
  // The run needs 5h, so the four fives cannot stay together; each of the two melds then holds one
  // eaten card.
  const auto split = LayDown(Meld("5s 5c 5d 5h 6h 7h"), {C("5s"), C("7h")});
  ASSERT_TRUE(split);
  EXPECT_EQ(*split, (Combinations{Meld("5s 5c 5d"), Meld("5h 6h 7h")}));
  // Laying down nothing succeeds with an empty list, unlike the refusals above, which return no
  // list.
  EXPECT_EQ(LayDown({}, {}), Combinations{});
}

TEST(PhomScore, CardsAreSentToTheFirstLaidMeldThatTheyLengthen) {
  const Combinations laid = {Meld("7s 7c 7d"), Meld("4h 5h 6h"), Meld("7h 8h 9h")};
  const auto sendings = SendTargets(Meld("7h 3h 2h Th Ks"), laid);
  ASSERT_EQ(sendings.size(), 3u);
  EXPECT_EQ(std::tuple(sendings[0].meld, sendings[0].cards), std::tuple(0u, Meld("7h")));
  // 2h fits only once 3h has lengthened the run to 3h 4h 5h 6h.
  EXPECT_EQ(std::tuple(sendings[1].meld, sendings[1].cards), std::tuple(1u, Meld("3h 2h")));
  EXPECT_EQ(std::tuple(sendings[2].meld, sendings[2].cards), std::tuple(2u, Meld("Th")));
  EXPECT_TRUE(SendTargets(Meld("Ks Kc"), laid).empty());
  // A hand with a repeated card gets no targets, although 7h alone would fit the sevens.
  EXPECT_TRUE(SendTargets(Meld("7h 7h"), laid).empty());
}

}  // namespace
}  // namespace ZUVI::CARD::PHOM
