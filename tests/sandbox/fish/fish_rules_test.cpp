/*
 * Calls the fish rules directly with a random source of fixed seed, with no sandbox or socket.
 * Rates are sampled against bounds, the return is averaged over many hits, and releases are
 * checked fish by fish.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "sandbox/fish/fish_rules.h"

namespace ZUVI::sandbox::fish {
namespace {

TEST(FishRules, KindsPayTheRatesOfTheRatePopup) {
  Random random(3);
  // Each case is a kind with its lowest and highest rate; equal bounds mean a fixed rate.
  const std::tuple<int, int, int> cases[] = {{0, 2, 2},   {9, 9, 9},      {21, 300, 300},
                                             {22, 9, 45}, {24, 100, 250}, {35, 30, 30}};
  for (const auto& [kind, low, high] : cases) {
    for (int i = 0; i < 50; ++i) {
      const int paid = Multiplier(kind, random);
      EXPECT_GE(paid, low) << kind;
      EXPECT_LE(paid, high) << kind;
    }
  }
  EXPECT_EQ(Multiplier(33, random), 0) << "a boss is not an ordinary catch";
  EXPECT_EQ(Multiplier(-1, random), 0);
}

TEST(FishRules, HitsReturnWhatTheRoomPromisesInTheLongRun) {
  Random random(11);
  for (const int multiplier : {2, 10, 50}) {
    double paid = 0;
    constexpr int kHits = 200'000;
    // A hit stakes 1 and pays the multiplier when it catches, so the mean is chance times
    // multiplier. For 50 the chance must therefore be about kReturn / 50.
    for (int i = 0; i < kHits; ++i) paid += Catches(multiplier, random) ? multiplier : 0;
    EXPECT_NEAR(paid / kHits, kReturn, 0.03) << multiplier;
  }
}

TEST(FishRules, ReleasesAreSmallSchoolsOfOneKindOnOnePath) {
  Random random(5);
  for (int i = 0; i < 300; ++i) {
    // First ids lie ten apart and a release has at most seven fish, so ids never overlap: 100 to
    // 106, then from 110.
    const std::vector<CMD_S_FishTrace> release = MakeRelease(100 + i * 10, random);
    ASSERT_GE(release.size(), 1u);
    ASSERT_LE(release.size(), 7u);
    for (std::size_t f = 0; f < release.size(); ++f) {
      const CMD_S_FishTrace& trace = release[f];
      EXPECT_EQ(trace.fish_id, 100 + i * 10 + static_cast<int>(f));
      EXPECT_EQ(trace.fish_kind, release[0].fish_kind);
      EXPECT_EQ(trace.init_count, 3);
      // Points about the screen's middle: the sign tells the side.
      EXPECT_GT(std::abs(trace.init_pos[0].x), kWidth / 2) << "enters off the screen";
      EXPECT_GT(std::abs(trace.init_pos[2].x), kWidth / 2) << "leaves off the screen";
      EXPECT_LT(trace.init_pos[0].x * trace.init_pos[2].x, 0) << "on the other side";
      EXPECT_LT(std::abs(trace.init_pos[1].y), kHeight / 2);
      EXPECT_GT(LeastMultiplier(trace.fish_kind), 0) << trace.fish_kind;
    }
  }
}

}  // namespace
}  // namespace ZUVI::sandbox::fish
