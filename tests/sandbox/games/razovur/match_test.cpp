#include <gtest/gtest.h>

#include <numeric>

#include "sandbox/games/razovur/raz_ovur_match.h"
#include "sandbox/games/razovur/raz_ovur_table.h"

namespace ZUVI::sandbox::razovur {
namespace {

TEST(RazOvurMatch, TheArrangerNeverSuggestsAFouledOrderAndTheShowdownAddsUpToZero) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Random random(seed);
    const int count = 2 + static_cast<int>(seed % 3);
    RazOvurMatch::Seats seats;
    for (int i = 1; i <= count; ++i) seats.emplace_back(100 + i, i);
    RazOvurMatch match(seats, random);
    for (const Player& player : match.players()) {
      const std::vector<Cards> suggestions = RazOvurMatch::Suggestions(player.dealt);
      ASSERT_FALSE(suggestions.empty());
      for (const Cards& order : suggestions) EXPECT_FALSE(RazOvurMatch::Fouled(order));
      // Every other seed one player never finishes and loses as fouled.
      if (seed % 2 == 0 && player.pn == 1) continue;
      EXPECT_FALSE(match.Done(player.pn, suggestions.front()));
    }
    const std::vector<Standing> standings = match.Showdown();
    EXPECT_EQ(std::accumulate(standings.begin(), standings.end(), 0,
                              [](int sum, const Standing& standing) { return sum + standing.total; }),
              0);
    if (seed % 2 == 0) EXPECT_TRUE(standings[0].fouled);
  }
}

TEST(RazOvurMatch, AcesAreAPointEachFromWhoeverHoldsFewer) {
  // Two plain hands, one with the four aces in its bottom row, the other with none.
  const auto hand = [](std::initializer_list<int> cards) { return Cards(cards); };
  const Cards four = hand({0, 4, 9, 13, 17, 22, 26, 30, 34, 48, 49, 50, 51});
  const Cards none = hand({1, 5, 10, 14, 18, 23, 27, 31, 28, 32, 36, 40, 44});
  struct Case {
    Cards first, second;
    int aces;
  } cases[] = {{four, none, 4}, {none, four, -4}};
  for (const Case& c : cases) {
    std::vector<Player> players{{.uid = 1, .seat = 1, .dealt = c.first}, {.uid = 2, .seat = 2, .dealt = c.second}};
    for (Player& player : players) std::ranges::sort(player.dealt);
    RazOvurMatch match(std::move(players));
    ASSERT_FALSE(match.Done(1, c.first));
    ASSERT_FALSE(match.Done(2, c.second));
    const std::vector<Standing> standings = match.Showdown();
    EXPECT_EQ(standings[0].aces, c.aces);
    EXPECT_EQ(standings[1].aces, -c.aces);
    EXPECT_EQ(standings[0].total + standings[1].total, 0);
  }
}

TEST(RazOvurMatch, RefusesAFouledDoneAndOrdersOfOtherCards) {
  std::vector<Player> players{{.uid = 1, .seat = 1, .dealt = ForcedHand(ForcedDeal::Fouled)},
                              {.uid = 2, .seat = 2, .dealt = ForcedHand(ForcedDeal::Plain)}};
  for (Player& player : players) std::ranges::sort(player.dealt);
  RazOvurMatch match(std::move(players));
  const Cards dealt = ForcedHand(ForcedDeal::Fouled);
  EXPECT_TRUE(RazOvurMatch::Fouled(dealt));
  EXPECT_TRUE(match.Done(1, dealt));
  EXPECT_TRUE(match.Arrange(1, ForcedHand(ForcedDeal::Plain)));
  Cards mended = dealt;
  std::swap(mended[0], mended[3]);
  EXPECT_FALSE(match.Done(1, mended));
  EXPECT_FALSE(match.Rearrange(1));
  EXPECT_TRUE(match.Rearrange(1)) << "nothing left to re-arrange";
}

TEST(RazOvurMatch, TellsTheSpecialHandsAndADeclarationWinsFromEveryone) {
  EXPECT_EQ(RazOvurMatch::SpecialOf(ForcedHand(ForcedDeal::Special)), 12);
  Cards dragon;
  for (int rank = 0; rank < 13; ++rank) dragon.push_back(rank * 4 + rank % 2);
  EXPECT_EQ(RazOvurMatch::SpecialOf(dragon), 13);
  EXPECT_EQ(RazOvurMatch::SpecialOf(ForcedHand(ForcedDeal::Plain)), 0);
  std::vector<Player> players{{.uid = 1, .seat = 1, .dealt = ForcedHand(ForcedDeal::Special)},
                              {.uid = 2, .seat = 2, .dealt = ForcedHand(ForcedDeal::Plain)},
                              {.uid = 3, .seat = 3, .dealt = ForcedHand(ForcedDeal::Fouled)}};
  for (Player& player : players) std::ranges::sort(player.dealt);
  RazOvurMatch match(std::move(players));
  EXPECT_FALSE(match.Declare(1));
  EXPECT_TRUE(match.Declare(2)) << "a plain hand has nothing to declare";
  const std::vector<Standing> standings = match.Showdown();
  EXPECT_EQ(standings[0].total, 12);
}

TEST(RazOvurMatch, SuggestsTheStrongestRowsFromTheBottomUpAndTheStrongestMiddle) {
  // Hands dealt by seeds 1 and 2, a dragon of one suit, two straight flushes, three fours of a kind, three full
  // houses, both ends of the straights, a hand not in order, and the made hands; each with the arrangements found when
  // every one of the 72,072 was tried, the first found of equal strength kept.
  struct Case {
    Cards hand;
    std::vector<Cards> suggestions;
  } cases[] = {
      {{2, 8, 10, 16, 17, 18, 19, 20, 23, 25, 33, 43, 47}, {{2, 25, 33, 8, 10, 20, 23, 43, 16, 17, 18, 19, 47}}},
      {{1, 12, 13, 14, 29, 30, 32, 35, 36, 38, 44, 48, 49}, {{1, 29, 30, 32, 35, 36, 38, 44, 12, 13, 14, 48, 49}}},
      {{4, 5, 6, 11, 22, 26, 31, 37, 39, 42, 46, 50, 51}, {{11, 31, 51, 22, 26, 42, 46, 50, 4, 5, 6, 37, 39}}},
      {{0, 3, 7, 9, 15, 21, 24, 27, 28, 34, 40, 41, 45},
       {{7, 9, 15, 0, 3, 21, 28, 34, 24, 27, 40, 41, 45}, {0, 3, 7, 9, 15, 21, 24, 27, 28, 34, 40, 41, 45}}},
      {{0, 2, 3, 5, 11, 14, 22, 30, 32, 37, 38, 41, 45},
       {{5, 11, 14, 22, 30, 32, 41, 45, 0, 2, 3, 37, 38}, {5, 11, 14, 0, 2, 3, 22, 37, 30, 32, 38, 41, 45}}},
      {{7, 9, 13, 16, 19, 23, 24, 29, 31, 36, 40, 43, 47}, {{9, 36, 40, 13, 16, 23, 24, 29, 7, 19, 31, 43, 47}}},
      {{4, 6, 10, 12, 18, 21, 26, 27, 28, 33, 39, 44, 49}, {{10, 12, 18, 4, 6, 26, 44, 49, 21, 27, 28, 33, 39}}},
      {{1, 8, 15, 17, 20, 25, 34, 35, 42, 46, 48, 50, 51}, {{1, 42, 46, 8, 15, 17, 20, 25, 34, 35, 48, 50, 51}}},
      {{0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44, 48}, {{0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44, 48}}},
      {{0, 4, 8, 12, 16, 21, 25, 29, 33, 37, 42, 46, 50}, {{42, 46, 50, 0, 4, 8, 12, 16, 21, 25, 29, 33, 37}}},
      {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 51}, {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 51}}},
      {{0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 16, 17}, {{2, 6, 10, 0, 4, 8, 12, 16, 1, 5, 9, 13, 17}}},
      {{0, 1, 4, 5, 8, 9, 12, 32, 36, 40, 44, 48, 49}, {{0, 4, 8, 1, 5, 9, 12, 49, 32, 36, 40, 44, 48}}},
      {{1, 5, 9, 13, 17, 2, 6, 10, 14, 18, 3, 7, 11}, {{3, 7, 11, 1, 5, 9, 13, 17, 2, 6, 10, 14, 18}}},
      {{0, 1, 8, 10, 17, 19, 20, 28, 29, 38, 39, 44, 45},
       {{1, 10, 29, 17, 19, 38, 39, 45, 0, 8, 20, 28, 44}, {0, 1, 20, 8, 10, 17, 19, 28, 29, 38, 39, 44, 45}}},
      {{0, 5, 14, 19, 20, 25, 31, 34, 39, 40, 45, 50, 51}, {{0, 5, 50, 14, 19, 20, 25, 31, 34, 39, 40, 45, 51}}},
      {{0, 1, 6, 11, 12, 21, 30, 39, 40, 45, 48, 49, 50},
       {{6, 11, 12, 21, 30, 39, 40, 45, 0, 1, 48, 49, 50}, {0, 21, 30, 39, 40, 45, 48, 49, 1, 6, 11, 12, 50}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RazOvurMatch::Suggestions(c.hand), c.suggestions) << ::testing::PrintToString(c.hand);
  }
  EXPECT_TRUE(RazOvurMatch::Suggestions({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}).empty());
}

}  // namespace
}  // namespace ZUVI::sandbox::razovur
