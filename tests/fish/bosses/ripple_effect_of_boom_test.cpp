// The blast's ripple: one drop half a second after it is turned on, none left once it is turned off, and a turning
// on that interrupts a pending drop still gets its own.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/ripple.h"
#include "engine/scene/node.h"
#include "fish/bosses/ripple_effect_of_boom.h"
#include "tests/fish/cc_room_fixture.h"

namespace ZUVI {
namespace {

struct BlastRipple : CCRoom {
  BlastRipple() : CCRoom(1001) {}
};

TEST_F(BlastRipple, DropsHalfASecondAfterItIsTurnedOnAndEveryTurningOnArmsADrop) {
  RippleEffectOfBoom& effect = *RippleEffectOfBoom::OnMainCamera();
  const Ripple& ripple = *Camera::Main()->node().Peek<Ripple>();
  EXPECT_FALSE(ripple.enabled());

  effect.SetEnabled(true);
  world.Run(0.4);
  EXPECT_TRUE(effect.isDropPending());
  EXPECT_FALSE(ripple.IsSpreading());
  world.Run(0.2);
  EXPECT_EQ(effect.dropCount(), 1);
  EXPECT_TRUE(ripple.IsSpreading());

  effect.SetEnabled(false);
  EXPECT_FALSE(ripple.enabled()) << "gone at once";
  effect.SetEnabled(true);
  world.Run(0.2);
  effect.SetEnabled(false);
  effect.SetEnabled(true);
  world.Run(0.6);
  EXPECT_EQ(effect.dropCount(), 1) << "the interrupted drop does not take the next one with it";
  EXPECT_TRUE(ripple.IsSpreading());
}

}  // namespace
}  // namespace ZUVI
