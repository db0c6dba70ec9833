/*
 * Sends an icon from (100, 100) to (500, 100), once bending up and once down, and looks at it at
 * frames 75, 155 and 195: on the arc, landed and gone.
 */
#include "framework/widgets/event_progress_icon_fly.h"
#include "tests/framework/framework_world.h"

namespace ZUVI {
namespace {

using IconFly = FrameworkWorld;

TEST_F(IconFly, AnIconArcsToItsTargetAndGoesAfterItLands) {
  for (const bool up : {true, false}) {
    Node& area = SceneRoot().AddChild("area");
    EventProgressIconFly& fly =
        EventProgressIconFly::InitWithOutMoving(area, Picture(), Vec3(500, 100, 0), Vec2(64, 64), Vec3(100, 100, 0));
    // The icon's node is destroyed during the test, so it is held by a Ref, which then tests
    // false.
    const Ref<Node> icon = fly.node();
    EXPECT_EQ(icon->WorldPosition(), Vec3(100, 100, 0)) << "placed, not moving";
    up ? fly.MovingUp() : fly.MovingDown();
    for (int frame = 0; frame < 75; ++frame) world.Step();
    ASSERT_TRUE(icon);
    EXPECT_NE(icon->WorldPosition().y, 100.0f) << "the arc bends " << (up ? "up" : "down");
    EXPECT_EQ(icon->WorldPosition().y > 100, up);
    for (int frame = 0; frame < 80; ++frame) world.Step();
    ASSERT_TRUE(icon);
    EXPECT_NEAR(icon->WorldPosition().x, 500, 0.5f);
    EXPECT_NEAR(icon->WorldPosition().y, 100, 0.5f);
    for (int frame = 0; frame < 40; ++frame) world.Step();
    EXPECT_FALSE(icon) << "gone three seconds after it was sent";
  }
}

}  // namespace
}  // namespace ZUVI
