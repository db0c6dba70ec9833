/*
 * Checks the rules of Big Two in layers: typing a set of cards, comparing two plays, listing what
 * a hand holds, and then the buttons, touches and bots that build on those. Hands are written as
 * text and turned into cards by Shed(). In these cases a 2 ranks above an ace, and s is below c
 * for cards of equal rank. Listings are compared with their order, because repeated presses step
 * through them by position.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "cardrules/big_two.h"
#include "cardrules/big_two_hand_types.h"
#include "tests/cardrules/card_text.h"

namespace ZUVI::CARD::BIGTWO {
namespace {

using enum CardType;

TEST(BigTwo, AHandIsTypedByItsStrongestPatternInAnyOrder) {
  // Four of a kind needs a fifth card, so four kings alone have no type. A 2 may end a straight,
  // as in J Q K A 2, but a straight does not run on past it: A 2 3 4 5 in one suit is only a
  // flush.
  const std::tuple<const char*, CardType> cases[] = {
      {"", CARD_UNKNOWN},
      {"3s 4s 5s 6s 7s 8s", CARD_UNKNOWN},
      {"Ks Kc Kd Kh", CARD_UNKNOWN},
      {"3s 3c 3d 4s 5s", CARD_UNKNOWN},
      {"4h 3s 4s 3c 3d", CARD_FULLHOUSE},
      {"9d Ks Kc Kd Kh", CARD_FOURKIND},
      {"6s 3s 7s 5s 4s", CARD_STRAIGHTFLUSH},
      {"Js Qc Kd Ah 2s", CARD_STRAIGHT},
      {"As 2s 3s 4s 5s", CARD_FLUSH},
      {"As 2c 3s 4s 5s", CARD_UNKNOWN},
      {"Ks Ac 2d 3h 4s", CARD_UNKNOWN},
      {"3s 8s Js Ks 2s", CARD_FLUSH},
      {"2h", CARD_SINGLE},
      {"7c 7h", CARD_PAIR},
      {"7c 8c", CARD_UNKNOWN},
      {"9s 9d 9h", CARD_THREEKIND},
      {"9s 9d Th", CARD_UNKNOWN},
  };
  for (const auto& [hand, type] : cases) EXPECT_EQ(DetectType(Shed(hand)), type) << hand;
  // Raw card numbers: the same card twice is not a pair, and 52 lies outside a deck counted from
  // 0.
  EXPECT_EQ(DetectType({5, 5}), CARD_UNKNOWN);
  EXPECT_EQ(DetectType({0, 52}), CARD_UNKNOWN);
  // The same tests read ranks as they stand when told so.
  EXPECT_TRUE(IsStraight({4, 2, 3, 0, 1}, true));
  // Repeated numbers are allowed here, since 7 now stands for a rank and not for one card.
  EXPECT_TRUE(IsFullhouse({7, 7, 2, 7, 2}, true));
  EXPECT_FALSE(IsFourOfAKind({7, 7, 7, 2, 2}, true));
}

TEST(BigTwo, APlayBeatsTheTableOnlyWithTheSameSizeAndMore) {
  // Two plays of equal rank may each fail to beat the other, as 7s 7h and 7c 7d do, so a false
  // answer one way does not mean true the other way. Full houses are compared by their three equal
  // cards: sixes with threes beat fives with aces. Among five-card plays a higher type wins
  // whatever the ranks are, but a single is never compared with five cards.
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"3c", "3s", true},
      {"2s", "Ah", true},
      {"3s", "3s", false},
      {"7s 7h", "7c 7d", false},
      {"7c 7d", "7s 7h", false},
      {"7d 7h", "7s 7h", true},
      {"8s 8c", "7d 7h", true},
      {"8s 8c", "8s", false},
      {"4s 4c 4d", "3c 3d 3h", true},
      {"3h 3c 3d", "3c 3d 3h", false},
      {"3s 4s 5d 6c 7h", "3c 4c 5s 6d 7s", true},
      {"Js Qc Kd Ah 2s", "Ts Jc Qd Kh Ah", true},
      {"3s 5s 7s 9s As", "4h 6h 8h Th Kh", true},
      {"5s 5c 5d As Ac", "6s 6c 6d 3s 3c", false},
      {"6s 6c 6d 3s 3c", "5s 5c 5d As Ac", true},
      {"3h 4h 5h 6h 7h", "3s 4s 5s 6s 7s", false},
      {"4h 5h 6h 7h 8h", "3h 4h 5h 6h 7h", true},
      {"3s 5s 7s 9s Js", "3c 4c 5s 6d 7s", true},
      {"3c 4c 5s 6d 7s", "3s 5s 7s 9s Js", false},
      {"3s 4s 5s 6s 7s", "2s 2c 2d 2h 3c", true},
      {"4s 4c 4d 4h 3c", "3s 3c 3d 5h 5c", true},
      {"3s 4s 5s 6s 7s", "2s", false},
      {"2s", "3s 4s 5s 6s 7s", false},
      {"3s 3c 3d 4s 5s", "3h 4c 5d 6c 7h", false},
  };
  for (const auto& [play, table, beats] : cases) {
    // The result is true when the first argument wins, so the play goes first and the table
    // second.
    EXPECT_EQ(IsRightHandBigerLeftHand(Shed(play), Shed(table)), beats) << play << " over " << table;
  }
  // Left unsorted on purpose, so that sorting the caller's list in place would show below.
  Cards play = Shed("7h 3h 5h 4h 6h");
  const Cards table = play;
  EXPECT_FALSE(IsRightHandBigerLeftHand(play, play));
  EXPECT_EQ(DetectType(play), CARD_STRAIGHTFLUSH);
  EXPECT_EQ(play, table) << "the caller's list keeps its order";
}

TEST(BigTwo, ListingsKeepTheOrderThatTheButtonsStepThrough) {
  // Not every choice is listed: three threes give the two neighbouring pairs without 3s 3d, and
  // four sevens give three triples without 7s 7c 7h.
  EXPECT_EQ(GetContainPair(Shed("3s 3c 3d")), (Combinations{Shed("3s 3c"), Shed("3c 3d")}));
  EXPECT_EQ(GetContainThreeOfaKind(Shed("7s 7c 7d 7h 9s")),
            (Combinations{Shed("7s 7c 7d"), Shed("7s 7d 7h"), Shed("7c 7d 7h")}));
  EXPECT_EQ(GetContain(CARD_SINGLE, Shed("3s 2h")), (Combinations{Shed("3s"), Shed("2h")}));
  EXPECT_EQ(
      GetContainFullHouse(Shed("4s 4c 4d 9s 9c 9d")),
      (Combinations{Shed("4s 4c 4d 9s 9c"), Shed("4s 4c 4d 9c 9d"), Shed("9s 9c 9d 4s 4c"), Shed("9s 9c 9d 4c 4d")}));
  // The lone 3h stands first in the hand but is listed last, as the card that fills up the four
  // twos.
  EXPECT_EQ(GetcontainFourOfaKind(Shed("3h 2s 2c 2d 2h")), (Combinations{Shed("2s 2c 2d 2h 3h")}));

  const Combinations flushes = GetContainFlush(Shed("3c 5c 7c 9c Jc 4s 6s 8s Ts Qs Ks"));
  // Six spades give six ways to leave one out and five clubs give one flush, 7 in all. The first
  // leaves out the king, the second the queen and the sixth the 4.
  ASSERT_EQ(flushes.size(), 7u);
  EXPECT_EQ(flushes[0], Shed("4s 6s 8s Ts Qs"));
  EXPECT_EQ(flushes[1], Shed("4s 6s 8s Ts Ks"));
  EXPECT_EQ(flushes[5], Shed("6s 8s Ts Qs Ks"));
  EXPECT_EQ(flushes[6], Shed("3c 5c 7c 9c Jc"));

  // Each start card gives its straight from the lowest cards first, then those with the other cards of a rank,
  // so that a straight flush hidden behind a lower card of another suit is still found.
  const Cards hand = Shed("3h 4s 4h 5h 6h 7h");
  EXPECT_EQ(GetContainStraight(hand), (Combinations{Shed("3h 4s 5h 6h 7h"), Shed("3h 4h 5h 6h 7h")}));
  EXPECT_EQ(GetcontainStraightFlush(hand), (Combinations{Shed("3h 4h 5h 6h 7h")}));
  EXPECT_TRUE(IsContainStraightFlush(hand));

  // Four sevens do not make a full house without a pair of another rank, and four twos need a
  // fifth card. A hand that is only a pair holds no single.
  const std::tuple<const char*, CardType, bool> held[] = {
      {"7s 7c 7d 7h 9s Jd", CARD_FULLHOUSE, false},
      {"7s 7c 7d 9h 9s", CARD_FULLHOUSE, true},
      {"2s 2c 2d 2h", CARD_FOURKIND, false},
      {"Ts Jc Qd Kh 2s", CARD_STRAIGHT, false},
      {"Js Qc Kd Ah 2s", CARD_STRAIGHT, true},
      {"As 2s 3s 4s 5s", CARD_STRAIGHTFLUSH, false},
      {"3s 3h", CARD_SINGLE, false},
  };
  for (const auto& [cards, type, holds] : held) EXPECT_EQ(IsContain(type, Shed(cards)), holds) << cards;
}

TEST(BigTwo, TheButtonRowOffersWhatTheHandHoldsOrWhatBeatsTheTable) {
  using Types = std::vector<CardType>;
  // Single cards get no button, although the hand has three. A full house is missing because only
  // one rank repeats.
  EXPECT_EQ(LeadButtonTypes(Shed("7s 7c 7d 7h 3s 9c Jd")), (Types{CARD_PAIR, CARD_THREEKIND, CARD_FOURKIND}));
  EXPECT_EQ(LeadButtonTypes(Shed("3s 5c 2s 2c 2d 2h")), (Types{CARD_PAIR, CARD_THREEKIND, CARD_FOURKIND}));

  // A single on the table brings up no button even if the hand has pairs. In the fifth row 7c tops
  // the 7s of the table's straight, and the nines with the two threes make a full house, which
  // beats any straight.
  const std::tuple<const char*, const char*, Types> follows[] = {
      {"3s 3c 9d 9h", "4s", {}},
      {"7s 7h 9c", "7c 7d", {}},
      {"7d 7h 9c", "7c 7s", {CARD_PAIR}},
      {"8s 8c 8d 8h 3s", "3c 5c 7c 9c Jc", {CARD_FOURKIND}},
      {"3d 4c 5s 6h 7c 9s 9c 9d 3h", "3c 4c 5c 6d 7s", {CARD_STRAIGHT, CARD_FULLHOUSE}},
      // A lower full house beats nothing, so its button would select nothing.
      {"4s 4c 4d 9s 9c", "6s 6c 6d 3s 3c", {}},
      {"8s 8c 8d 9s 9c", "6s 6c 6d 3s 3c", {CARD_FULLHOUSE}},
  };
  for (const auto& [hand, table, types] : follows) EXPECT_EQ(FollowButtonTypes(Shed(hand), Shed(table)), types) << hand;
}

TEST(BigTwo, EachPressSelectsTheNextCombinationOfItsButton) {
  HandTypeSelection selection;
  const Cards threes = Shed("3s 3c 3d 8h");
  EXPECT_EQ(selection.Press(CARD_PAIR, threes, {}, true), Shed("3s 3c"));
  EXPECT_EQ(selection.Press(CARD_PAIR, threes, {}, true), Shed("3c 3d"));
  // Only two pairs are listed, so the third press is back at the first.
  EXPECT_EQ(selection.Press(CARD_PAIR, threes, {}, true), Shed("3s 3c"));
  EXPECT_EQ(selection.NextOf(CARD_THREEKIND), 0u) << "another button's place is its own";

  // Following, a press skips what does not beat, and comes round again to what does.
  const Cards hand = Shed("5s 5c 9d 9h Ks Kh");
  const Cards table = Shed("8c 8d");
  // Without this the pair button would go on from the place that it reached in the previous hand.
  selection.Reset();
  EXPECT_EQ(selection.Press(CARD_PAIR, hand, table, false), Shed("9d 9h"));
  EXPECT_EQ(selection.Press(CARD_PAIR, hand, table, false), Shed("Ks Kh"));
  EXPECT_EQ(selection.Press(CARD_PAIR, hand, table, false), Shed("9d 9h"));
  // Pressed twice, since a search that found nothing must not leave a place from which the next
  // press selects a losing pair.
  for (int press = 0; press < 2; ++press) EXPECT_TRUE(selection.Press(CARD_PAIR, hand, Shed("As Ah"), false).empty());
  EXPECT_TRUE(selection.Press(CARD_UNKNOWN, hand, {}, true).empty());
}

TEST(BigTwo, TheFirstTouchesOfATurnCompleteACombination) {
  // The two touched cards need not be neighbours: 7s and 7d bring in 7c as well. Likewise 3s and
  // 4s grow into the straight up to 7s, while 3s and 9d share no combination.
  EXPECT_EQ(CompleteLead(Shed("7s 7c 7d 3s 9c"), Shed("7s")[0], Shed("7d")[0]), Shed("7s 7c 7d"));
  EXPECT_EQ(CompleteLead(Shed("3s 4s 5s 6s 7s 9d"), Shed("3s")[0], Shed("4s")[0]), Shed("3s 4s 5s 6s 7s"));
  EXPECT_TRUE(CompleteLead(Shed("3s 4s 9d"), Shed("3s")[0], Shed("9d")[0]).empty());

  const Cards hand = Shed("4s Ks Kc Kd Ah");
  // The first listed pair that holds the touched card is taken, so Kc gives Ks Kc and Kd gives Kc
  // Kd. The ace has no partner and selects nothing.
  EXPECT_EQ(CompleteFollow(hand, Shed("5s 5c"), Shed("Kc")[0]), Shed("Ks Kc"));
  EXPECT_EQ(CompleteFollow(hand, Shed("5s 5c"), Shed("Kd")[0]), Shed("Kc Kd"));
  EXPECT_TRUE(CompleteFollow(hand, Shed("5s 5c"), Shed("Ah")[0]).empty());
}

TEST(BigTwo, TheBotsFindEveryPlayThatBeatsTheTable) {
  const Cards hand = Shed("4s 5c 6d 7h 8s 8c 8d 2h");
  const Combinations overStraight = GetBeating(hand, Shed("3s 4c 5d 6h 7s"));
  ASSERT_FALSE(overStraight.empty());
  // The lowest winning play comes first; its 8s tops the 7s on the table.
  EXPECT_EQ(overStraight.front(), Shed("4s 5c 6d 7h 8s"));
  for (const Cards& play : overStraight) EXPECT_TRUE(IsRightHandBigerLeftHand(play, Shed("3s 4c 5d 6h 7s")));
  EXPECT_EQ(GetBeating(hand, Shed("Ah")), (Combinations{Shed("2h")}));
  // An empty table means leading: nothing has to be beaten, and the list starts with the lowest
  // single.
  EXPECT_EQ(GetBeating(hand, {}).front(), Shed("4s"));
  // A table that is no valid play cannot be beaten, and a hand with the same card twice below
  // yields no plays.
  EXPECT_TRUE(GetBeating(hand, Shed("4s 5s")).empty());
  EXPECT_TRUE(GetBeating({1, 1}, {}).empty());
}

}  // namespace
}  // namespace ZUVI::CARD::BIGTWO
