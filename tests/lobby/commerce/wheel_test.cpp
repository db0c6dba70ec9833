/*
 * Spins the lucky wheel on a simulated body and checks where it stops and what it does to the
 * world's clock. ButtonSpin takes a slot number and an end action, speeds the clock up and runs
 * the action when the wheel has stopped. The tests step the world until then, or take the wheel
 * away in mid-spin, and expect the time scale to be 1 afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "lobby/commerce/wheel/lucky_wheel_records.h"
#include "lobby/commerce/wheel/wheel_parts.h"

namespace ZUVI {
namespace {

/// How far the slot lies from the pointer once the wheel has stopped, in degrees.
float Miss(float wheelAngle, int slot) {
  const float at = wheelAngle + PopupLuckWheelV4_Wheel::SlotAngle(slot);
  // The remainder lies between -180 and 180, so 350 degrees count as 10 and not as 350.
  return std::abs(std::remainder(at, 360.0f));
}

/// A wheel on its body, as the popup has it.
struct Rig {
  // Members are built in this order, so the body is on the node before the wheel is added.
  World world;
  Node& node = world.scene().AddChild("Content");
  RigidBody& body = node.Add<RigidBody>(1.0f);
  PopupLuckWheelV4_Wheel& wheel = node.Add<PopupLuckWheelV4_Wheel>();

  Rig() { world.Step(); }
};

TEST(LuckyWheel, RestsOnEverySlotWonAlsoWhenFastForwarded) {
  for (const bool fast : {false, true}) {
    for (int rotation = 1; rotation <= PopupLuckWheelV4_Wheel::kSlots; ++rotation) {
      Rig rig;
      // The names bind by position and must follow the order of Rig's members.
      auto& [world, node, body, wheel] = rig;
      bool done = false;
      ASSERT_TRUE(wheel.ButtonSpin(rotation, [&] { done = true; }));
      if (fast) {
        world.Run(1);
        wheel.ForceDoneSpin();
        EXPECT_EQ(world.clock().time_scale(), 20);
      }
      // The loop ends early once the end action has run; the limit of 60 keeps a wheel that never
      // stops from hanging the test.
      for (int second = 0; second < 60 && !done; ++second) world.Run(1);
      ASSERT_TRUE(done) << rotation;
      world.Run(3);
      // Spins are numbered from 1 and slots from 0, hence the minus one.
      EXPECT_LT(Miss(body.angle(), rotation - 1), 7) << "slot " << rotation << (fast ? " fast" : "");
      EXPECT_EQ(world.clock().time_scale(), 1);
    }
  }
}

TEST(LuckyWheel, RefusesASlotThatIsNotOnTheWheel) {
  Rig rig;
  auto& [world, node, body, wheel] = rig;
  for (const int rotation : {0, 17, -1}) EXPECT_FALSE(wheel.ButtonSpin(rotation, [] {})) << rotation;
  EXPECT_EQ(world.clock().time_scale(), 1);
}

TEST(LuckyWheel, StopsTheFastClockWhenTheWheelGoesAway) {
  Rig rig;
  auto& [world, node, body, wheel] = rig;
  bool done = false;
  ASSERT_TRUE(wheel.ButtonSpin(3, [&] { done = true; }));
  world.Run(1);
  EXPECT_EQ(world.clock().time_scale(), 3);
  // Switching the node off drops the spin: the clock is back at once, and the end action does not
  // run even 30 seconds later.
  node.SetActive(false);
  EXPECT_EQ(world.clock().time_scale(), 1);
  world.Run(30);
  EXPECT_FALSE(done);
}

TEST(LuckyWheel, PutsTheClockBackAfterItsEndAction) {
  Rig rig;
  auto& [world, node, body, wheel] = rig;
  float seen = 0;
  bool done = false;
  ASSERT_TRUE(wheel.ButtonSpin(5, [&] {
    seen = world.clock().time_scale();
    // An end action that fast-forwards what it shows leaves no fast clock behind the wheel.
    world.clock().SetTimeScale(20);
    done = true;
  }));
  for (int second = 0; second < 60 && !done; ++second) world.Run(1);
  ASSERT_TRUE(done);
  // The end action still ran at the spin's speed of 3, so the clock was put back after it, which
  // also undid the 20 it had set.
  EXPECT_EQ(seen, 3);
  EXPECT_EQ(world.clock().time_scale(), 1);
}

// Dots part the thousands, and a number below 1000 gets none.
TEST(LuckyWheel, GroupsSlotCoinsWithDots) {
  EXPECT_EQ(WheelSlotText(1234567), "1.234.567");
  EXPECT_EQ(WheelSlotText(250000), "250.000");
  EXPECT_EQ(WheelSlotText(999), "999");
}

}  // namespace
}  // namespace ZUVI
