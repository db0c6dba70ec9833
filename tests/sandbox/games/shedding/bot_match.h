// Seeded matches that the bots play out alone, for the tests of each shedding game's match.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <numeric>
#include <string>

#include "sandbox/games/shedding/shedding_match.h"

namespace ZUVI::sandbox::shedding {

using MakeMatch = std::function<std::unique_ptr<SheddingMatch>(const Seats& seated, Random& random)>;

/// Fifty matches of two to four players, each played out by the bots to the end; every coin change adds up to zero.
/// `check` looks at each finished match.
inline void PlayOutBotMatches(const MakeMatch& make, const std::function<void(const SheddingMatch&)>& check) {
  for (std::uint64_t seed = 1; seed <= 50; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Random random(seed);
    const int players = 2 + static_cast<int>(seed % 3);
    Seats seated;
    for (int i = 1; i <= players; ++i) seated.emplace_back(100 + i, i);
    const std::unique_ptr<SheddingMatch> match = make(seated, random);
    for (int step = 0; step < 1000 && !match->ended(); ++step) {
      const Cards choice = match->BotChoice();
      const Outcome outcome = choice.empty() ? match->Pass(match->turnPn()) : match->Play(match->turnPn(), choice);
      ASSERT_TRUE(outcome.accepted) << outcome.refusal;
    }
    ASSERT_TRUE(match->ended());
    const auto changes = match->Settlement();
    EXPECT_EQ(std::accumulate(changes.begin(), changes.end(), std::int64_t{0}), 0);
    check(*match);
  }
}

}  // namespace ZUVI::sandbox::shedding
