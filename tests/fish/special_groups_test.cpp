/*
 * Checks how a group of traces becomes a special figure, from the choice of figure to the planned
 * points, delays and durations. Data() supplies small path tables and Group() the traces; the
 * release functions turn both into PlannedFish, and PlanPathRelease is the entry that also weighs
 * view, red, boss and tide. The paths are simple lines and arcs, so expected positions can be
 * worked out by hand. The last test leaves planning aside and runs a FishMover in a world to see
 * the slow stretch after a nemo's stop point.
 */
#include "fish/objects/special_groups.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "fish/objects/fish_mover.h"
#include "fish/objects/spawn_manager.h"
#include "net/config/game_config.h"

namespace ZUVI {
namespace {

PathEditorData Path(std::string id, std::vector<Vec3> points, int timeScalePoint = 0) {
  PathEditorData path;
  path.pathID = std::move(id);
  for (const Vec3& point : points) path.pathList.push_back({point.x, point.y, point.z});
  path.timeScalePoint = timeScalePoint;
  return path;
}

// Runs from x 8 to -8 at a constant height of 0.5, which gives turns about an axis something to
// move. Six points lie 3.2 apart: 8, 4.8, 1.6, -1.6, -4.8, -8. The count must be at least 2, since
// the step divides by count - 1.
std::vector<Vec3> Straight(int count, float z) {
  std::vector<Vec3> points;
  for (int i = 0; i < count; ++i) points.emplace_back(8 - 16.0f * i / (count - 1), 0.5f, z);
  return points;
}

FishPathData Data() {
  FishPathData data;
  data.MapPath[SpecialPath::CaNhomVui].dataPostion = {Path("fun0", Straight(6, 0)), Path("fun1", Straight(6, 0))};
  data.MapPath[SpecialPath::CaDoi].dataPostion = {Path("pair0", Straight(6, 0))};
  data.MapPath[SpecialPath::CaNhomPhaoHoa].dataPostion = {
      Path("fire0", {{8, 0, 0}, {4, 1, 0}, {0, 1, 0}, {-4, 1, 0}, {-8, 0, 0}})};
  data.arraySpiralPath = {Path("spiral0", Straight(14, 6)), Path("spiral1", Straight(14, 6))};
  // The 3 is the time scale point, which the nemo test expects back as nemoStopPoint.
  data.arrayNemoPath = {Path("nemo0", Straight(7, 6), 3)};
  data.arrayScreenBrokenPath = {Path("broken0", {{8, -1, 6}, {3, 0, 4}, {0, 0, 2}})};
  data.arrayAllPath = {Path("all0", Straight(6, 6))};
  data.arrayPathsTimeline = {0};
  data.arrayPathsTimelineForBigFish = {0};
  data.oneFish = {.fishSpeed = 18, .listOffsets = {{}}, .listDelaytimes = {0}};
  // Group sizes 2 to 7 sit in slots 0 to 5, so three fish use slot 1. Fish i is raised by 0.1 * i
  // and delayed by 0.5 * i before scaling; the third fish has 0.2 and 1.0. The three variants are
  // equal, so the choice among them cannot change a result.
  for (int size = 2; size <= 7; ++size) {
    FishToSpawnData variant{.fishSpeed = 20};
    for (int i = 0; i < size; ++i) {
      variant.listOffsets.push_back({0, 0.1f * static_cast<float>(i), 0});
      variant.listDelaytimes.push_back(0.5f * static_cast<float>(i));
    }
    data.arrayFishs[size - 2].data = {variant, variant, variant};
  }
  return data;
}

// Ids run upward from id0, and the figure depends on the first one. The positions are not filled
// in, as these tests take their points from the path tables.
std::vector<CMD_S_FishTrace> Group(int kind, int id0, int count) {
  std::vector<CMD_S_FishTrace> traces;
  for (int i = 0; i < count; ++i)
    traces.push_back({.init_count = 3, .fish_kind = static_cast<FishKind>(kind), .fish_id = id0 + i});
  return traces;
}

TEST(SpecialGroups, TheFirstFishsKindAndIdAndTheViewPickTheFigure) {
  // Several rows differ in one input: kind 4 with id 6 is a nemo school in 3D but nothing in 2D,
  // while kind 1 with id 10 makes fireworks in 2D and nothing in 3D.
  const std::tuple<EnumViewMode, int, int, int, SpecialGroup> cases[] = {
      {EnumViewMode::View3D, 4, 600, 3, SpecialGroup::Spiral},  // the hundreds come before the nemo rule
      {EnumViewMode::View2D, 5, 300, 3, SpecialGroup::FunRing},
      {EnumViewMode::View3D, 4, 6, 4, SpecialGroup::SpecialNemo},
      {EnumViewMode::View2D, 4, 6, 4, SpecialGroup::None},
      {EnumViewMode::View2D, 1, 10, 4, SpecialGroup::Fireworks},
      {EnumViewMode::View3D, 1, 10, 4, SpecialGroup::None},
      {EnumViewMode::View3D, 4, 600, 1, SpecialGroup::None},  // one fish is never a figure
      {EnumViewMode::ViewCC2D, 4, 600, 3, SpecialGroup::None},
  };
  for (const auto& [view, kind, id0, count, figure] : cases)
    EXPECT_EQ(PickSpecialGroup(view, Group(kind, id0, count)), figure) << kind << " " << id0 << " " << count;
  auto mixed = Group(4, 600, 3);
  // A single fish of another kind, even the last, stops the group from being a figure.
  mixed[2].fish_kind = static_cast<FishKind>(5);
  EXPECT_EQ(PickSpecialGroup(EnumViewMode::View3D, mixed), SpecialGroup::None);
}

TEST(SpecialGroups, TheFunRingHoldsEachFishAtItsRadiusAroundTheBasePath) {
  const FishPathData data = Data();
  const auto pair = ReleaseGroupFunFish(data, Group(3, 100, 2));
  ASSERT_EQ(pair.size(), 2u);
  const auto ring = ReleaseGroupFunFish(data, Group(3, 301, 3));
  ASSERT_EQ(ring.size(), 3u);
  const std::vector<Vec3> base = Straight(6, 0);
  const float radius = FishOffsetScale(3) / 2;
  for (const PlannedFish& fish : ring) {
    ASSERT_EQ(fish.points.size(), base.size());
    EXPECT_EQ(fish.duration, kFunRingSeconds);
    // The last point is left out because there every fish meets the base path, at distance 0
    // instead of the radius.
    for (std::size_t k = 0; k + 1 < base.size(); ++k)
      EXPECT_NEAR(glm::distance(fish.points[k], base[k]), radius, 1e-4) << k;
    EXPECT_EQ(fish.points.back(), base.back()) << "the last point is the base's";
  }
  // Step 90: the fish hang at 0, -90 and -270 degrees around the path's forward axis.
  EXPECT_NEAR(ring[0].points[0].y - base[0].y, radius, 1e-4);
  // -90 and -270 degrees are 180 apart, so the distance between these two is the full diameter.
  EXPECT_NEAR(glm::distance(ring[1].points[0], ring[2].points[0]), 2 * radius, 1e-4) << "opposite each other";
}

TEST(SpecialGroups, TheSpiralTurnsEachFishAboutTheAxisAndStaggersTheirStarts) {
  const auto spiral = ReleaseSpiralFish(Data(), Group(4, 600, 6));
  ASSERT_EQ(spiral.size(), 6u);
  // The values fit 0.2 + 0.1 * i, with 0.2 more for odd fish: fish 2 starts at 0.4, fish 3 at 0.5
  // + 0.2 = 0.7.
  const float delays[] = {0.2f, 0.5f, 0.4f, 0.7f, 0.6f, 0.9f};
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(spiral[i].delay, delays[i], 1e-5);
    EXPECT_TRUE(spiral[i].spiral);
    EXPECT_EQ(spiral[i].points.size(), 14u);
  }
  // Fish 3 is turned half way round: the base's height is mirrored about the axis.
  EXPECT_NEAR(spiral[0].points[4].y, 0.5f, 1e-4);
  EXPECT_NEAR(spiral[3].points[4].y, -0.5f, 1e-4);
  EXPECT_NEAR(spiral[3].points[4].z, 6, 1e-4);
  // Each fish is turned 60 degrees further than the one before, so fish 1 has its height of 0.5
  // cut to 0.25.
  EXPECT_NEAR(spiral[1].points[4].y, 0.5f * std::cos(glm::radians(60.0f)), 1e-4);

  FishPathData shortPath = Data();
  shortPath.arraySpiralPath = {Path("short", Straight(10, 6))};
  EXPECT_TRUE(ReleaseSpiralFish(shortPath, Group(4, 600, 6)).empty()) << "a spiral needs its 14 points";
}

TEST(SpecialGroups, FireworksTurnTheWholeRingByGrowingRadianSteps) {
  const auto fire = ReleaseCaPhaoHoa(Data(), Group(1, 10, 4));
  ASSERT_EQ(fire.size(), 4u);
  EXPECT_EQ(fire[0].points[2], Vec3(0, 1, 0)) << "turned by nothing";
  // Turned about the line from end to end (the x axis here) by 90, 270 and 540 radians.
  const float turns[] = {0, 90, 270, 540};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(fire[i].points[2].y, std::cos(turns[i]), 1e-3) << i;
    // Absolute values leave the direction of the turn open and check just its size.
    EXPECT_NEAR(std::abs(fire[i].points[2].z), std::abs(std::sin(turns[i])), 1e-3) << i;
    EXPECT_NEAR(fire[i].points[0].x, 8, 1e-4) << "the ends lie on the axis";
  }
}

TEST(SpecialGroups, TheNemoSchoolAndTheGlassBreakerStayAwayDuringATide) {
  const FishPathData data = Data();
  // The flags after the traces are red, boss and, where given, tide. Red is set here to show that
  // the school ignores it.
  const auto school = PlanPathRelease(EnumViewMode::View3D, data, Group(4, 6, 3), true, false);
  ASSERT_EQ(school.size(), 3u);
  EXPECT_EQ(school[0].nemoStopPoint, 3);
  EXPECT_FALSE(school[0].red) << "the school never swims red";
  EXPECT_EQ(school[1].duration, 20) << "variant 2's time, not slowed as a red fish's";
  EXPECT_NEAR(school[2].points[0].y, 0.5f + 0.2f * FishOffsetScale(4), 1e-4);
  EXPECT_NEAR(school[2].delay, 1.0f * FishDelayScale3D(4), 1e-4);
  EXPECT_TRUE(PlanPathRelease(EnumViewMode::View3D, data, Group(4, 6, 3), false, false, true).empty());

  const auto glass = PlanPathRelease(EnumViewMode::View2D, data, Group(17, 12, 1), false, false);
  ASSERT_EQ(glass.size(), 1u);
  EXPECT_NEAR(glass[0].duration, kBrokenScreenSeconds * 1.4f, 1e-4) << "the 2D view's factor for kind 17";
  EXPECT_TRUE(PlanPathRelease(EnumViewMode::View3D, data, Group(29, 6, 1), false, false, true).empty());
  // A boss takes away just the glass breaking: the fish is still planned, and at(0) would throw if
  // it were not. A tide, in the check above, leaves the plan empty.
  EXPECT_FALSE(PlanPathRelease(EnumViewMode::View3D, data, Group(29, 6, 1), false, true).at(0).brokenScreen)
      << "not while a boss swims";

  const auto screen = PathToScreen(glass[0].points, true);
  // 640 is the middle of the screen, where path x 0 lands, so the fish has to start beyond x 1370.
  EXPECT_GT(screen.front().x - 640, 640 + 90) << "it enters from further out";
  EXPECT_NEAR(screen.back().x, 640, 1e-3) << "and ends where its path does, at the glass";
}

TEST(SpecialGroups, ANemoCrawlsThroughTheStretchAfterItsStopPoint) {
  World world;
  Node& node = world.scene().AddChild("nemo");
  FishMover& mover = node.Add<FishMover>();
  std::vector<Vec3> points;
  for (int i = 0; i <= 4; ++i) points.emplace_back(100.0f * i, 0, 0);
  mover.nemoStopMovingPoint = 2;
  // Four stretches of 100 in 4 seconds make 100 a second, so the stop point at x 200 is reached
  // after 2 seconds.
  mover.Play(points, 4);
  world.Run(1.9);
  EXPECT_NEAR(node.position().x, 190, 6) << "at full speed before the stop point";
  world.Run(1.0);
  // 2.9 seconds have passed, 0.9 of them in the slow stretch at 20 a second, which gives x 218.
  EXPECT_NEAR(node.position().x, 200 + 100 * 0.2f * 0.9f, 8) << "a fifth of the speed after it";
  // The slow stretch takes 5 seconds and ends at 7; this run reaches 8.4, so the node must be past
  // x 300.
  world.Run(5.5);
  EXPECT_GT(node.position().x, 300) << "then on at full speed";
}

}  // namespace
}  // namespace ZUVI
