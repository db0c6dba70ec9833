// A thrown tomato or brick leaves one splat over the middle of the screen that grows from nothing and goes; a gift
// box's glow turns.
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "fish/objects/fish_manager.h"
#include "fish/weapons/hit_effects.h"
#include "tests/fish/cc_room_fixture.h"

namespace ZUVI {
namespace {

struct ThrownItems : CCRoom {
  ThrownItems() : CCRoom(833) {}
};

TEST_F(ThrownItems, ATomatoOrBrickLeavesOneGrowingSplatAndGoesAtOnce) {
  Node& hud = *world.Find("HudCanvas");
  for (const std::string splat : {"TomatoSplat", "BrickSplat"}) {
    Node& thrown = hud.AddChild("thrown");
    if (splat == "BrickSplat") {
      thrown.Add<BrickEffect>();
    } else {
      thrown.Add<TomatoEffect>();
    }
    const Ref<Node> throw_(thrown);
    world.Run(0.05);
    EXPECT_FALSE(throw_) << splat;
    const Ref<Node> made = hud.Find(splat);
    ASSERT_TRUE(made) << splat;
    EXPECT_LT(made->scale().x, 1) << "still growing";
    world.Run(0.3);
    EXPECT_GE(made->scale().x, 1);
    EXPECT_LE(made->scale().x, 4);
    EXPECT_LE(std::abs(made->position().x), 0.3f * kScreenWidth);
    EXPECT_LE(std::abs(made->position().y), 0.3f * kScreenHeight);
    world.Run(3);
    EXPECT_FALSE(made) << "gone after its time";
  }
}

TEST_F(ThrownItems, AGiftBoxsGlowTurnsOnceASecond) {
  HoldFish({{7, {640, 360}}}, static_cast<FishKind>(35));
  Ref<Node> aura;
  for (BaseObject* fish : FishManager::Instance().Living())
    if (fish->id() == 7) aura = fish->node().Find("Aura");
  ASSERT_TRUE(aura);
  world.Step();  // The box came in from beyond the edge, where its glow is hidden until it is on the screen.
  ASSERT_TRUE(aura->active());
  const float before = aura->angle();
  world.Run(0.25);
  EXPECT_NEAR(std::remainder(aura->angle() - before + 90, 360.0f), 0, 2) << "a quarter turn clockwise";
}

}  // namespace
}  // namespace ZUVI
