/*
 * Plays TienLenMatch directly, without a server: bots play whole matches from seeded deals, and
 * small hands dealt card by card pin down single rules. The dealt hands hold only the cards a rule
 * needs, and player 1 leads in each of them. Moves are made in order on one match object, so a
 * refused move must leave it unchanged for the next step to work. The last test needs no match: it
 * asks InstantWinOf about bare hands and about the forced deals.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "sandbox/games/tienlen/tien_len_match.h"
#include "sandbox/games/tienlen/tien_len_table.h"
#include "tests/sandbox/games/shedding/bot_match.h"

namespace ZUVI::sandbox::tienlen {
namespace {

// A card's number: four suits to each rank, from C(0, 0) = 0, a three, to C(12, 3) = 12 * 4 + 3 =
// 51, a two.
constexpr int C(int rank, int suit) { return rank * 4 + suit; }

// The first callback builds a match for the seats it is given; the second inspects it once it is
// played out.
TEST(TienLenMatch, SeededBotMatchesAllEndWithZeroSumCoinsAndEveryPlace) {
  shedding::PlayOutBotMatches([](const shedding::Seats& seated,
                                 Random& random) { return std::make_unique<TienLenMatch>(seated, 1000, random); },
                              [](const shedding::SheddingMatch& match) {
                                std::vector<int> places;
                                for (const Hand& hand : match.hands()) places.push_back(hand.place);
                                std::ranges::sort(places);
                                std::vector<int> expected(match.hands().size());
                                // The sorted places must be 1, 2, 3 and so on up to the number of
                                // hands, so a shared place such as 1, 2, 2, 4 or a hand left
                                // without one fails.
                                std::iota(expected.begin(), expected.end(), 1);
                                EXPECT_EQ(places, expected);
                              });
}

TEST(TienLenMatch, RefusesPlaysOutOfTurnOfCardsNotHeldAndThatDoNotBeatTheTable) {
  TienLenMatch match({{.uid = 1, .seat = 1, .cards = {C(0, 0), C(5, 1), C(5, 2), C(9, 0)}},
                      {.uid = 2, .seat = 2, .cards = {C(1, 0), C(4, 0), C(11, 3), C(12, 0)}}},
                     1000, 1);
  EXPECT_FALSE(match.Play(2, {C(1, 0)}).accepted);           // not the turn
  EXPECT_FALSE(match.Play(1, {C(1, 0)}).accepted);           // not held
  EXPECT_FALSE(match.Play(1, {C(0, 0), C(0, 0)}).accepted);  // the same card twice
  EXPECT_FALSE(match.Pass(1).accepted);                      // a leader plays
  // Works only if the four refusals above changed neither the turn nor the hand.
  ASSERT_TRUE(match.Play(1, {C(5, 1)}).accepted);
  EXPECT_FALSE(match.Play(2, {C(4, 0)}).accepted);  // lower
  const Outcome pass = match.Pass(2);
  ASSERT_TRUE(pass.accepted);
  EXPECT_TRUE(pass.roundEnded);  // everybody else passed: the last to play leads again
  EXPECT_EQ(pass.nextPn, 1);
  EXPECT_TRUE(match.table().empty());
}

TEST(TienLenMatch, FourOfAKindOverATwoIsACutThatThePlayerBeatenPays) {
  TienLenMatch match({{.uid = 1, .seat = 1, .cards = {C(12, 3), C(2, 0)}},
                      {.uid = 2, .seat = 2, .cards = {C(6, 0), C(6, 1), C(6, 2), C(6, 3), C(9, 1)}}},
                     500, 1);
  ASSERT_TRUE(match.Play(1, {C(12, 3)}).accepted);
  const Outcome cut = match.Play(2, {C(6, 0), C(6, 1), C(6, 2), C(6, 3)});
  ASSERT_TRUE(cut.accepted && cut.cut);
  EXPECT_EQ(cut.cut->cutterPn, 2);
  EXPECT_EQ(cut.cut->cuttedPn, 1);
  // The cut costs the 500 the match was created with.
  EXPECT_EQ(cut.cut->coins, 500);
}

// Player 3 holds pairs of four ranks in a row, 2 to 5, and may step in although player 2 sits
// between him and the two.
TEST(TienLenMatch, FourConsecutivePairsMayTakeTheTurnOverATwo) {
  TienLenMatch match(
      {{.uid = 1, .seat = 1, .cards = {C(12, 3), C(0, 0)}},
       {.uid = 2, .seat = 2, .cards = {C(9, 0)}},
       {.uid = 3, .seat = 3, .cards = {C(2, 0), C(2, 1), C(3, 0), C(3, 1), C(4, 0), C(4, 1), C(5, 0), C(5, 1)}}},
      100, 1);
  ASSERT_TRUE(match.Play(1, {C(12, 3)}).accepted);
  EXPECT_EQ(match.CanTakeTurn(), std::vector<int>{3});
  EXPECT_FALSE(match.TakeTurn(2));
  // The turn has to be taken before the eight cards are played; having the right to it is not
  // enough.
  ASSERT_TRUE(match.TakeTurn(3));
  EXPECT_TRUE(match.Play(3, {C(2, 0), C(2, 1), C(3, 0), C(3, 1), C(4, 0), C(4, 1), C(5, 0), C(5, 1)}).accepted);
}

// Six pairs count with gaps between their ranks, while the five pairs here run in a row, from rank
// 1 to 5. The last hand has nothing and must give None.
TEST(TienLenMatch, InstantWins) {
  struct Case {
    Cards hand;
    InstantWin kind;
  } cases[] = {
      {{C(12, 0), C(12, 1), C(12, 2), C(12, 3), C(0, 0)}, InstantWin::FourTwos},
      {{C(0, 0), C(1, 0), C(2, 0), C(3, 0), C(4, 0), C(5, 0), C(6, 0), C(7, 0), C(8, 0), C(9, 0), C(10, 0), C(11, 0),
        C(12, 0)},
       InstantWin::Dragon},
      {{C(0, 0), C(0, 1), C(3, 0), C(3, 1), C(5, 0), C(5, 1), C(7, 0), C(7, 1), C(9, 0), C(9, 1), C(11, 0), C(11, 1)},
       InstantWin::SixPairs},
      {{C(1, 0), C(1, 1), C(2, 0), C(2, 1), C(3, 0), C(3, 1), C(4, 0), C(4, 1), C(5, 0), C(5, 1)},
       InstantWin::FivePairs},
      {{C(0, 0), C(0, 1), C(0, 2), C(0, 3), C(7, 1)}, InstantWin::FourThrees},
      {{C(0, 0), C(4, 1), C(9, 2)}, InstantWin::None},
  };
  for (const Case& c : cases) EXPECT_EQ(InstantWinOf(c.hand), c.kind) << static_cast<int>(c.kind);

  // The made-to-order deals win at once only when asked to: the four pairs are there to take a turn over a 2.
  for (const ForcedDeal deal : {ForcedDeal::Leading, ForcedDeal::Following, ForcedDeal::FourPairs}) {
    EXPECT_EQ(ForcedHand(deal).size(), 13u);
    EXPECT_EQ(InstantWinOf(ForcedHand(deal)), InstantWin::None) << static_cast<int>(deal);
  }
  EXPECT_EQ(InstantWinOf(ForcedHand(ForcedDeal::InstantWin)), InstantWin::FourTwos);
}

}  // namespace
}  // namespace ZUVI::sandbox::tienlen
