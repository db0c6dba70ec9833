// How long a series' end panel counts its total, and stays: longer the more bets it won, never for nothing.
#include <gtest/gtest.h>

#include "games/slots/kit/free_spin_series.h"
#include "games/slots/kit/rules/win_tiers.h"

namespace ZUVI::SLOTS {
namespace {

TEST(FreeSpinSeries, TheEndPanelCountsByTheBetsWonUpToItsCap) {
  const FreeSpinProfile profile;  // 4 s for every 5 bets, at most 15 s
  struct Case {
    std::int64_t won, bet;
    double count;
    int stay;
  };
  const Case cases[] = {
      {0, 2500, 0.8, 2},        // nothing won still counts as one bet
      {25'000, 2500, 8, 9},     // ten bets
      {250'000, 2500, 15, 16},  // a hundred bets, capped
      {1000, 0, 0.8, 2},        // no bet to measure by
      {6'250, 2500, 1.6, 3},    // two whole bets, rounded to two seconds
  };
  for (const Case& c : cases) {
    const double count = FreeSpinEndCount(c.won, c.bet, profile);
    EXPECT_DOUBLE_EQ(count, c.count) << c.won;
    EXPECT_EQ(StaySeconds(count), c.stay) << c.won;
  }
}

}  // namespace
}  // namespace ZUVI::SLOTS
