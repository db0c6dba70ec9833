// A leap of the lightning chain grows its line to the fish, pulls the fish back along it with the counter, and lets
// the chain hold the fish; a fish that dies while the line grows ends the leap.
#include <gtest/gtest.h>

#include "engine/render/line.h"
#include "fish/bosses/effect_spawn.h"
#include "fish/bosses/lightning_chain_ray.h"
#include "fish/room/pos_converter.h"
#include "tests/fish/cc_room_fixture.h"

namespace ZUVI {
namespace {

struct ChainRay : CCRoom {
  ChainRay() : CCRoom(1001) {}
  BaseObject& Fish(int id) { return *FishManager::Instance().Find(id); }
  LightningChainRay& Leap(Vec2 from, int fishId, Node* counter) {
    Node* ray = SpawnEffect("LightningChainRay");
    EXPECT_TRUE(ray);
    LightningChainRay& leap = ray->Need<LightningChainRay>();
    leap.PlayChainEffect(from, PosConverter::ScreenOf(Fish(fishId)), Fish(fishId).node(), counter);
    return leap;
  }
};

TEST_F(ChainRay, GrowsToTheFishThenPullsItAndTheCounterBackAlongTheLine) {
  HoldFish({{10, {800, 360}}});
  Node* counter = SpawnEffect("LightningChainCount");
  ASSERT_TRUE(counter);
  const Ref<LightningChainRay> leap = &Leap({400, 360}, 10, counter);
  const Ref<Line> line = leap->node().GetBelow<Line>();
  world.Run(0.2);
  ASSERT_TRUE(leap);
  EXPECT_TRUE(leap->startedExpand);
  EXPECT_NEAR(line->points.back().x, 600, 40) << "a thousand pixels a second";

  world.Run(0.3);
  ASSERT_TRUE(leap->startedMoveFish);
  // 400 pixels long: the fish goes to 100 pixels from the start, in five times that point's distance from the
  // origin over the speed.
  const float seconds = leap->pullSeconds();
  EXPECT_NEAR(seconds, 5 * glm::length(Vec2(500, 360)) / 1000, 1e-3);
  world.Run(seconds + 0.05);
  EXPECT_NEAR(Fish(10).node().WorldPosition().x, 500, 1);
  EXPECT_NEAR(counter->position().x, 500, 1);
  EXPECT_TRUE(Fish(10).IsAffectByLightningChain()) << "the counter's arrival hands the fish to the chain";
  EXPECT_EQ(Fish(10).node().layer(), 0) << "bullets pass a chained fish by";
  Fish(10).Stun(2);
  EXPECT_FALSE(Fish(10).IsStunned());
  world.Run(0.1);
  EXPECT_FALSE(leap) << "the ray goes once the pull is over";
}

TEST_F(ChainRay, AFishThatDiesWhileTheLineGrowsEndsTheLeap) {
  HoldFish({{11, {1000, 360}}});
  const Ref<LightningChainRay> leap = &Leap({200, 360}, 11, nullptr);
  world.Run(0.2);
  Fish(11).Leave();
  world.Run(1);
  EXPECT_FALSE(leap);
}

}  // namespace
}  // namespace ZUVI
