/*
 * Pins the schedules and formations of the tides to known numbers. The first tests ask
 * PlanCaTranWaves for a tide's entries and check their count, delay, duration and path in both
 * views; the next checks how SchoolEntry maps a carrier and a place to an entry. The last two
 * check the point traces that BuildCaTranCC lays out for a given world size, with the bursts,
 * stops and pivots that go with them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "fish/objects/ca_tran_waves.h"

namespace ZUVI {
namespace {

// The result refers into the given vector. With a temporary plan it lasts until the end of the
// full expression, so callers read a field at once and don't keep the reference. A missing entry
// throws, which fails the test instead of dereferencing the end iterator.
const TideWaveFish& Entry(const std::vector<TideWaveFish>& waves, int entry) {
  const auto found = std::ranges::find(waves, entry, &TideWaveFish::entry);
  if (found == waves.end()) throw std::out_of_range("no such entry");
  return *found;
}

TEST(TideWaves, EachTideReleasesItsEntriesOnceAndWithinTheRecord) {
  const std::pair<SceneKind, std::size_t> counts[] = {{SCENE_KIND_1, 221}, {SCENE_KIND_2, 2},   {SCENE_KIND_3, 0},
                                                      {SCENE_KIND_4, 232}, {SCENE_KIND_5, 161}, {SCENE_KIND_6, 124},
                                                      {SCENE_KIND_7, 108}, {SCENE_KIND_8, 46},  {SCENE_KIND_9, 136}};
  for (const auto& [kind, count] : counts) {
    for (const bool flat : {false, true}) {
      const auto waves = PlanCaTranWaves(kind, flat);
      EXPECT_EQ(waves.size(), count) << kind;
      std::set<int> entries;
      for (const TideWaveFish& fish : waves) {
        // insert reports false in second when the entry is already in the set, so a duplicate is
        // named here even if the total count is right.
        EXPECT_TRUE(entries.insert(fish.entry).second) << kind << " entry " << fish.entry << " twice";
        EXPECT_LT(fish.entry, 245);
        EXPECT_LT(fish.path, kTidePathCount);
        EXPECT_GT(fish.duration, 0);
      }
    }
  }
  // A kind outside the known tides gives an empty plan, not an exception.
  EXPECT_TRUE(PlanCaTranWaves(static_cast<SceneKind>(12), false).empty());
}

TEST(TideWaves, DelaysAndDurationsFollowTheTidesTables) {
  // The tide numbers in these names and comments run one below the scene kinds: tide 0 is
  // SCENE_KIND_1 and tide 3 is SCENE_KIND_4.
  const auto deep = PlanCaTranWaves(SCENE_KIND_1, false);
  const std::tuple<int, float, float, int> tide0[] = {
      {0, 12.25f, 25, 0}, {149, 49.5f, 25, 0}, {209, 82.5f, 25, 0}, {210, 12, 20, 1}, {220, 77, 20, 1}};
  for (const auto& [entry, delay, duration, path] : tide0) {
    EXPECT_NEAR(Entry(deep, entry).delay, delay, 1e-3) << entry;
    EXPECT_EQ(Entry(deep, entry).duration, duration) << entry;
    EXPECT_EQ(Entry(deep, entry).path, path) << entry;
    EXPECT_NEAR(Entry(PlanCaTranWaves(SCENE_KIND_1, true), entry).delay, 2 * delay, 1e-3) << "doubled in 2D";
  }

  // Tide 3's running delay starts at 11 in depth and at 6 from above, before the view's factor.
  EXPECT_NEAR(Entry(PlanCaTranWaves(SCENE_KIND_4, false), 0).delay, 11.7f, 1e-3);
  EXPECT_NEAR(Entry(PlanCaTranWaves(SCENE_KIND_4, true), 0).delay, 2 * 6.7f, 1e-3);
  // Entry 174 lies 116 after entry 58, half of the tide's 232, and both are due at 11 + 37.1 =
  // 48.1 s.
  EXPECT_NEAR(Entry(PlanCaTranWaves(SCENE_KIND_4, false), 58).delay, 11 + 0.7f * 53, 1e-3);
  EXPECT_NEAR(Entry(PlanCaTranWaves(SCENE_KIND_4, false), 174).delay, 11 + 0.7f * 53, 1e-3);
  EXPECT_EQ(Entry(PlanCaTranWaves(SCENE_KIND_4, false), 115).path, 7);
  EXPECT_NEAR(Entry(PlanCaTranWaves(SCENE_KIND_4, false), 229).delay, 72, 1e-3);

  const auto tide4 = PlanCaTranWaves(SCENE_KIND_5, false);
  EXPECT_EQ(Entry(tide4, 113).path, 11);
  EXPECT_NEAR(Entry(tide4, 127).delay, 18 + 3, 1e-3);
  EXPECT_NEAR(Entry(tide4, 160).delay, 28, 1e-3);

  const auto tide5 = PlanCaTranWaves(SCENE_KIND_6, false);
  EXPECT_NEAR(Entry(tide5, 54).delay, 63, 1e-3);
  EXPECT_NEAR(Entry(tide5, 110).delay, 11, 1e-3);
  EXPECT_EQ(Entry(tide5, 111).path, 17);
  EXPECT_NEAR(Entry(tide5, 123).delay, 50, 1e-3);

  // Tide 6's three big fish take the drifting path at 18, 38 and 58 (doubled from above).
  const auto tide6 = PlanCaTranWaves(SCENE_KIND_7, true);
  EXPECT_EQ(Entry(tide6, 106).path, kDriftingPath);
  EXPECT_NEAR(Entry(tide6, 106).delay, 36, 1e-3);
  EXPECT_NEAR(Entry(tide6, 69).delay, 2 * (13 + 1.25f * 34), 1e-3);

  // Tide 7 is the same in both views.
  const auto above = PlanCaTranWaves(SCENE_KIND_8, true), depth = PlanCaTranWaves(SCENE_KIND_8, false);
  for (const int entry : {0, 19, 20, 45}) {
    EXPECT_EQ(Entry(above, entry).delay, Entry(depth, entry).delay);
    EXPECT_EQ(Entry(above, entry).duration, 30);
  }
  // Entry 19 is due at 13 + 28.5 = 41.5 s, and entry 20 follows one second later at 42.5 s.
  EXPECT_NEAR(Entry(depth, 19).delay, 13 + 1.5f * 19, 1e-3);
  EXPECT_NEAR(Entry(depth, 20).delay, 42.5f, 1e-3);
  EXPECT_NEAR(Entry(PlanCaTranWaves(SCENE_KIND_9, true), 135).delay, 2 * (13.5f + 67.5f), 1e-3);
}

TEST(TideWaves, TheTwoSchoolsTakeTheirOwnEntries) {
  std::set<int> taken;
  for (int carrier = 0; carrier < 2; ++carrier)
    for (int place = 0; place < kSchoolPlaces; ++place) {
      const int entry = SchoolEntry(carrier, place);
      // Stops the test at a place without an entry, since a second -1 would otherwise be reported
      // as a duplicate.
      ASSERT_GE(entry, 0);
      EXPECT_TRUE(taken.insert(entry).second) << entry;
    }
  // The second carrier's entries sit 122 above the first's at both ends checked here: 0 and 122,
  // then 66 and 188. Entry numbers don't simply rise with the place, as the last place maps to 66.
  EXPECT_EQ(SchoolEntry(0, 0), 0);
  EXPECT_EQ(SchoolEntry(1, 0), 122);
  EXPECT_EQ(SchoolEntry(0, 111), 66);
  EXPECT_EQ(SchoolEntry(1, 111), 188);
  for (const int unused : {24, 33, 58, 67, 94, 119, 120, 121, 154, 189, 216, 241, 242, 243, 244})
    EXPECT_FALSE(taken.contains(unused)) << unused;
  // Places count from 0 to 111, so 112 is one past the last and gives -1.
  EXPECT_EQ(SchoolEntry(0, 112), -1);
}

}  // namespace
}  // namespace ZUVI

#include "fish/objects/ca_tran.h"

namespace ZUVI {
namespace {

TEST(CCTideFormations, EachSceneKindHasOneTraceAnEntryAndTheSameEveryTime) {
  const Vec2 world{1280, 720};
  const std::pair<SceneKind, std::size_t> sizes[] = {{SCENE_KIND_1, 234}, {SCENE_KIND_2, 244}, {SCENE_KIND_3, 0},
                                                     {SCENE_KIND_4, 232}, {SCENE_KIND_5, 161}, {SCENE_KIND_6, 124},
                                                     {SCENE_KIND_7, 108}, {SCENE_KIND_8, 46},  {SCENE_KIND_9, 136}};
  for (const auto& [kind, size] : sizes) {
    const auto traces = BuildCaTranCC(kind, world);
    EXPECT_EQ(traces.size(), size) << kind;
    for (const TideTrace& trace : traces) EXPECT_GE(trace.size(), 2u) << kind;
    // Building twice must give equal traces point for point, so any unseeded randomness in the
    // layout would fail here.
    EXPECT_EQ(traces, BuildCaTranCC(kind, world)) << "a second tide of the room swims the same";
  }
  int total = 0;
  // A burst must start where the counts before it end, which leaves no gap or overlap. The sum,
  // 234, equals the number of traces of SCENE_KIND_1 above.
  for (int burst = 0; burst < kTideBursts; ++burst) {
    EXPECT_EQ(CaTranBurst(burst).first, total);
    total += CaTranBurst(burst).count;
  }
  EXPECT_EQ(total, 234);
  EXPECT_EQ(CaTranBurst(14).count, 14);
  EXPECT_EQ(CaTranBurst(15).count, 10);
}

TEST(CCTideFormations, KindSixHoldsItsSmallFishAndKindNineTurnsAboutTheNearerPivot) {
  const Vec2 world{1280, 720};
  const auto traces = BuildCaTranCC(SCENE_KIND_6, world);
  const CC6Entrance entrance = BuildCC6Entrance(world);
  ASSERT_EQ(entrance.stopIndex.size(), 110u);
  // Heights are laid out for 900 and scaled to the world: 720 / 900 = 0.8, so the stop line at 180
  // falls at y = 144.
  const float h = 720.0f / 900;
  const TideTrace& up = traces[20];
  EXPECT_GE(up.back().y, 720 + 65) << "swims up and out through the top";
  EXPECT_LT(up.front().y, up.back().y);
  EXPECT_GE(up[entrance.stopIndex[20]].y, 180 * h);
  // The stop index must be at least 1 for this trace, because the point before it is read to show
  // that it is still below the line.
  EXPECT_LT(up[entrance.stopIndex[20] - 1].y, 180 * h) << "the first point past the line";
  EXPECT_LE(traces[60].back().y, -65) << "the second half swims down";
  // At 0.045 s a step, 74 s is about 1,644 steps.
  EXPECT_NEAR(entrance.holdCount * 0.045f, 74, 1.5f) << "seconds that the small fish hold";

  // The pivots stand at a quarter and three quarters of the width. From x = 640 both are 320 away
  // across, and the tie goes right; x = 500 is 180 from the left one and 460 from the right.
  EXPECT_EQ(CC9Pivot({640, 100}), Vec2(960, 360)) << "equally near both: the right one";
  EXPECT_EQ(CC9Pivot({500, 100}), Vec2(320, 360));
}

}  // namespace
}  // namespace ZUVI
