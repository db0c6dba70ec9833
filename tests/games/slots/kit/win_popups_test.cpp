// How long the win popups count a win up and stay, by the ways the machines time them.
#include <gtest/gtest.h>

#include <cstdint>

#include "games/slots/kit/win_popups.h"
#include "games/slots/kit/win_settings.h"

namespace ZUVI::SLOTS {
namespace {

TEST(WinPopups, EachWayOfTimingCountsAndStaysAsItsMachinesDo) {
  const WinSettings wins;  // big from 5 bets, super big from 10, 4 s a step, at most 15 s
  WinPopupProfile whole = PopupsOf(wins);
  WinPopupProfile ratio = whole;
  CountByRatio(ratio, wins);
  WinPopupProfile multiples = whole;
  CountByWholeMultiples(multiples, wins);
  WinPopupProfile fixed = whole;
  fixed.fixedCount = 5;
  fixed.countdownAfterCount = 5;
  struct Case {
    const WinPopupProfile* profile;
    std::int64_t won;
    bool superBig;
    double count, stay;
  };
  constexpr std::int64_t kBet = 1'000;
  const Case cases[] = {
      // By whole steps of a bet: 12.5 bets count as 12.
      {&whole, 12'500, true, 9.6, 11},
      // By the exact ratio, each tier at its pace, staying a second past the count as it stands.
      {&ratio, 12'500, true, 10, 11},
      {&ratio, 7'300, false, 5.84, 6.84},
      {&ratio, 30'000, true, 15, 16},
      // By whole multiples at the super pace over the big one: a second a bet, the stay rounded to a whole second.
      {&multiples, 12'500, true, 12, 13},
      {&multiples, 7'900, false, 7, 8},
      {&multiples, 40'000, true, 15, 16},
      // A fixed count whatever was won, then its countdown, and a second after its last number.
      {&fixed, 40'000, true, 5, 11},
      {&fixed, 5'000, false, 5, 11},
  };
  for (const Case& c : cases) {
    const PopupTiming timing = PopupTimingOf(c.won, kBet, c.superBig, *c.profile);
    EXPECT_NEAR(timing.count, c.count, 1e-5) << c.won;
    EXPECT_NEAR(timing.stay, c.stay, 1e-5) << c.won;
  }

  // A super big win's own cap, where its setting has one of its own.
  WinSettings capped;
  capped.big.MaxDurationCountDown = 12;
  WinPopupProfile cappedRatio = PopupsOf(capped);
  CountByRatio(cappedRatio, capped);
  EXPECT_NEAR(PopupTimingOf(30'000, kBet, true, cappedRatio).count, 12, 1e-5);
  EXPECT_NEAR(PopupTimingOf(30'000, kBet, false, cappedRatio).count, 15, 1e-5);
}

}  // namespace
}  // namespace ZUVI::SLOTS
