// A node that circles its parent: round the world's up axis through the parent, at its own speed, wherever the
// parent goes.
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "fish/bosses/rotate_around.h"

namespace ZUVI {
namespace {

TEST(RotateAround, CirclesItsMovingParentRoundTheUpAxisAtItsOwnSpeed) {
  World world;
  Node& parent = world.scene().AddChild("Head");
  parent.SetPosition(Vec3(2, 1, 5));
  Node& pearl = parent.AddChild("Pearl");
  pearl.SetPosition(Vec3(1, 0.5f, 0));
  pearl.Add<RotateAround>().orbitDegreesPerSec = 90;
  world.Run(1);
  const Vec3 offset = pearl.WorldPosition() - parent.WorldPosition();
  EXPECT_NEAR(offset.y, 0.5f, 1e-3) << "it keeps its height";
  EXPECT_NEAR(glm::length(Vec2(offset.x, offset.z)), 1, 1e-3) << "and its distance";
  EXPECT_NEAR(std::abs(offset.z), 1, 0.05f) << "a quarter turn in a second";
  // The parent flies on; the orbit goes with it.
  parent.SetPosition(Vec3(-4, 0, 8));
  world.Run(1);
  const Vec3 later = pearl.WorldPosition() - parent.WorldPosition();
  EXPECT_NEAR(glm::length(Vec2(later.x, later.z)), 1, 1e-3);
  EXPECT_NEAR(later.x, -1, 0.05f) << "half a turn from where it began";
}

}  // namespace
}  // namespace ZUVI
