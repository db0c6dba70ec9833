// The walks and turns of the bosses of the 3D and 2D views.
#include "fish/bosses/boss_walk.h"

#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace ZUVI {
namespace {

// Checks the walks, turns and spins of BossWalk on a bare node in a World without a room: a
// movement is started, the clock is run, and place and facing are compared. Facing is a direction,
// the forward axis turned by the node's rotation, so different angles that look the same way count
// as equal.
Vec3 Facing(const Node& node) { return node.WorldRotation() * kForward; }

TEST(BossWalk, AWalkIsSteadyAndStopsWhereItIsWhileTheTurnGoesOn) {
  World world;
  Node& boss = world.scene().AddChild("boss");
  boss.SetPosition(Vec3(-18, 0, 10));
  BossWalk::WalkTo(boss, Vec3(0, 0, 3), 6);
  BossWalk::TurnTo(boss, Vec3(0, 135, 0), 1);
  world.Run(3);
  // Half of the six seconds covers half the way from (-18, 0, 10) to (0, 0, 3).
  EXPECT_NEAR(glm::distance(boss.position(), Vec3(-9, 0, 6.5f)), 0, 1e-3) << "outside a room the point stands";
  EXPECT_NEAR(glm::distance(Facing(boss), Vec3(0.7071f, 0, -0.7071f)), 0, 1e-3);
  BossWalk::TurnTo(boss, Vec3(0, 45, 0), 1);
  // Stopping the walk must leave the turn started just before it running.
  BossWalk::StopWalking(boss);
  world.Run(2);
  EXPECT_NEAR(glm::distance(boss.position(), Vec3(-9, 0, 6.5f)), 0, 0.05f);
  EXPECT_NEAR(glm::distance(Facing(boss), Vec3(0.7071f, 0, 0.7071f)), 0, 1e-3);
}

TEST(BossWalk, ASpinAddsItsTurnsAndALookTurnsTheFaceAlongAWay) {
  World world;
  Node& boss = world.scene().AddChild("boss");
  BossWalk::Spin(boss, 600, 6, Space::World);
  world.Run(3);
  const auto yaw = [](float degrees) {
    return Vec3(std::sin(glm::radians(degrees)), 0, std::cos(glm::radians(degrees)));
  };
  EXPECT_NEAR(glm::distance(Facing(boss), yaw(300)), 0, 1e-3) << "steadily: half the turn in half the time";
  world.Run(3.1f);
  // The full spin of 600 degrees faces the same way as 600 - 360 = 240.
  EXPECT_NEAR(glm::distance(Facing(boss), yaw(240)), 0, 1e-3);

  BossWalk::LookAlong(boss, Vec3(-1, 0, 0), 1);
  world.Run(1.1f);
  EXPECT_NEAR(glm::distance(Facing(boss), Vec3(-1, 0, 0)), 0, 1e-3);
  BossWalk::TurnTo(boss, Vec3(0, 0, 0), 0);
  EXPECT_NEAR(glm::distance(Facing(boss), kForward), 0, 1e-5) << "no time turns it at once";
}

TEST(BossWalk, DroppingTheTiltKeepsAWholeTurn) {
  World world;
  Node& boss = world.scene().AddChild("boss");
  boss.SetEuler(Vec3(30, 90, 0));
  BossWalk::DropTilt(boss);
  EXPECT_EQ(boss.rotation().x, 0);
  EXPECT_NEAR(glm::length(boss.rotation()), 1, 1e-5);
  // A half turn about x alone: without its x part the quaternion is all zeros and cannot be
  // normalised, so no rotation is the answer.
  boss.SetRotation(Quat(0, 1, 0, 0));
  BossWalk::DropTilt(boss);
  EXPECT_EQ(boss.rotation(), kNoRotation) << "nothing left of the turn";
}

}  // namespace
}  // namespace ZUVI
