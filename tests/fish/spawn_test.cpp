/*
 * Checks the release rules for CC2D groups and the life of a fish in the FishManager registry. The
 * release tests build traces by hand and need no world. The Registry tests make fish as scene
 * nodes, register them and then step world time, because removals, path movement and freezes all
 * play out over simulated seconds.
 */
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "fish/objects/base_object.h"
#include "fish/objects/fish_manager.h"
#include "fish/objects/fish_mover.h"
#include "fish/objects/spawn_manager.h"

namespace ZUVI {
namespace {

CMD_S_FishTrace Trace(FishKind kind, int id, std::initializer_list<FPoint> points) {
  // init_count comes from the list itself, so a two-point list makes a short trace. The list must
  // fit in init_pos, since the copy checks no bound.
  CMD_S_FishTrace trace{.init_count = static_cast<int>(points.size()), .fish_kind = kind, .fish_id = id};
  std::ranges::copy(points, trace.init_pos.begin());
  return trace;
}

TEST(CC2DRelease, AGroupIsPushedApartAndSpacedAlongItsLine) {
  std::vector<CMD_S_FishTrace> traces(4, Trace(FISH_KIND_4, 1, {{100, 300}, {700, 400}, {1300, 500}}));
  ASSERT_TRUE(SpreadCC2DGroup(traces));
  // The push is about 386.67, so the first point moves from x 100 to 486.67 and the last from 1300
  // to 913.33.
  const float push = 145.0f / 1.5f * 4;
  EXPECT_NEAR(traces[0].init_pos[0].x, 100 + push, 1e-3);
  EXPECT_NEAR(traces[0].init_pos[2].x, 1300 - push, 1e-3);
  EXPECT_NEAR(traces[0].init_pos[0].y, 300 + push, 1e-3);
  const FPoint a = traces[1].init_pos[0], b = traces[2].init_pos[0];
  EXPECT_NEAR(std::hypot(b.x - a.x, b.y - a.y), 145, 1e-2);
  EXPECT_EQ(traces[3].init_pos[1].x, 700) << "the middle point stays";
}

TEST(CC2DRelease, AShortTraceCancelsTheWholeList) {
  // The first trace has its three points; the second, with two, is enough to refuse both.
  std::vector<CMD_S_FishTrace> traces{Trace(FISH_KIND_1, 1, {{0, 0}, {1, 1}, {2, 2}}),
                                      Trace(FISH_KIND_1, 2, {{0, 0}, {1, 1}})};
  EXPECT_FALSE(SpreadCC2DGroup(traces));
}

TEST(CC2DRelease, DurationsFollowKindRedAndPlaceInTheGroup) {
  const std::tuple<FishKind, bool, int, float> cases[] = {
      {FISH_KIND_1, false, 3, 15.9f},
      {FISH_KIND_20, false, 0, 95.0f},
      {FISH_KIND_1, true, 0, 24.0f},
      {FISH_KIND_11, false, 5, 35.0f},
  };
  for (const auto& [kind, red, index, seconds] : cases)
    EXPECT_NEAR(CC2DDuration(kind, red, index), seconds, 1e-3) << kind;
}

struct Registry : testing::Test {
  BaseObject& MakeFish(int id) {
    Node& node = world.scene().AddChild("fish");
    node.Add<FishMover>();
    BaseObject& fish = node.Add<BaseObject>();
    // Load comes before Register, which is handed just the fish and so has to take the id from it.
    fish.Load(id, FISH_KIND_2, false, -1);
    FishManager::Instance().Register(fish);
    return fish;
  }
  World world;
};

TEST_F(Registry, AFishCaughtIsGoneAtOnceAndForgottenHalfASecondLater) {
  BaseObject& fish = MakeFish(12);
  EXPECT_EQ(FishManager::Instance().Find(12), &fish);
  fish.Die();
  EXPECT_EQ(FishManager::Instance().Find(12), nullptr);
  // Find skips the dead fish while its entry is still held; 0.6 seconds is just past the delay
  // after which the entry goes.
  EXPECT_TRUE(FishManager::Instance().Contains(12));
  world.Run(0.6);
  EXPECT_FALSE(FishManager::Instance().Contains(12));
}

TEST_F(Registry, ALateRemovalLeavesANewLifeUnderTheSameIdAlone) {
  BaseObject& old = MakeFish(30);
  old.Leave();
  BaseObject& fresh = MakeFish(30);  // The server reuses the id at once.
  // The removal started by the old fish's Leave falls due in this run. It has to match the fish
  // and not just id 30, or it would drop the new one.
  world.Run(0.6);
  EXPECT_EQ(FishManager::Instance().Find(30), &fresh);
}

TEST_F(Registry, AMoverEndsItsFishAtThePathsEnd) {
  BaseObject& fish = MakeFish(5);
  fish.node().Need<FishMover>().Play({Vec3(0, 0, 0), Vec3(100, 0, 0), Vec3(200, 0, 0)}, 1.0f);
  // The path is 200 long and takes one second, so half a second puts the fish near x 100; the
  // tolerance allows for frame steps.
  world.Run(0.5);
  EXPECT_NEAR(fish.node().position().x, 100, 15);
  EXPECT_TRUE(fish.IsAlive());
  world.Run(0.6);
  EXPECT_FALSE(fish.IsAlive());
}

TEST_F(Registry, AFrozenFishStaysPut) {
  BaseObject& fish = MakeFish(6);
  fish.node().Need<FishMover>().Play({Vec3(0, 0, 0), Vec3(100, 0, 0)}, 10.0f);
  world.Run(1);
  fish.Freeze(2);
  const float x = fish.node().position().x;
  // 1.5 seconds is still inside the two-second freeze, so x must be exactly equal; the next second
  // leaves about half a second of swimming.
  world.Run(1.5);
  EXPECT_EQ(fish.node().position().x, x);
  world.Run(1);
  EXPECT_GT(fish.node().position().x, x);
}

}  // namespace
}  // namespace ZUVI
