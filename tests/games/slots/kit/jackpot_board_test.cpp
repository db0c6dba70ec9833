// The tier that a total bet plays for.
#include <gtest/gtest.h>

#include "games/slots/kit/jackpot_board.h"

namespace ZUVI::SLOTS {
namespace {

TEST(JackpotBoard, TheBetPlaysForTheHighestTierWhoseLeastBetItReaches) {
  const std::vector<std::int64_t> tiers{1000, 5000, 25'000, 100'000};
  struct Case {
    std::vector<std::int64_t> thresholds;
    std::int64_t bet;
    int tier;
  };
  const Case cases[] = {
      {tiers, 500, 0},    {tiers, 1000, 0},      {tiers, 25'000, 2},
      {tiers, 99'999, 2}, {tiers, 2'500'000, 3}, {{1000, 5000}, 9000, 1},  // a shorter list marks within itself
      {{}, 5000, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(JackpotTierOf(c.thresholds, c.bet), c.tier) << c.bet;
}

}  // namespace
}  // namespace ZUVI::SLOTS
