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

}  // namespace
}  // namespace ZUVI::sandbox::razovur
