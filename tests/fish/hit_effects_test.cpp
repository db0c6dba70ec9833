// A thrown tomato or brick leaves one splat over the middle of the screen that grows from nothing and goes; a gift
// box's glow turns.
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "fish/objects/fish_manager.h"
#include "fish/room/pos_converter.h"
#include "fish/weapons/bullet_hit_looks.h"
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
    // The thrown node goes while the world runs, so only a Ref can be asked about it afterwards:
    // it tests false once the node is gone, where the plain reference would dangle.
    const Ref<Node> throw_(thrown);
    world.Run(0.05);
    EXPECT_FALSE(throw_) << splat;
    const Ref<Node> made = hud.Find(splat);
    ASSERT_TRUE(made) << splat;
    EXPECT_LT(made->scale().x, 1) << "still growing";
    world.Run(0.3);
    EXPECT_GE(made->scale().x, 1);
    EXPECT_LE(made->scale().x, 4);
    // A splat may land off the middle by up to three tenths of the screen each way: on a screen of
    // 1280 by 720, 384 across and 216 up or down.
    EXPECT_LE(std::abs(made->position().x), 0.3f * kScreenWidth);
    EXPECT_LE(std::abs(made->position().y), 0.3f * kScreenHeight);
    world.Run(3);
    EXPECT_FALSE(made) << "gone after its time";
  }
}

TEST_F(ThrownItems, AGiftBoxsGlowTurnsOnceASecond) {
  // HoldFish lets the fish swim for half a second, then pauses it and moves it to the middle. The
  // glow has to go on turning on a paused fish.
  HoldFish({{7, {640, 360}}}, static_cast<FishKind>(35));
  Ref<Node> aura;
  for (BaseObject* fish : FishManager::Instance().Living())
    if (fish->id() == 7) aura = fish->node().Find("Aura");
  ASSERT_TRUE(aura);
  world.Step();  // The box came in from beyond the edge, where its glow is hidden until it is on the screen.
  ASSERT_TRUE(aura->active());
  const float before = aura->angle();
  world.Run(0.25);
  // Clockwise lowers the angle, so adding 90 back leaves zero. The remainder folds whole turns
  // away: from 30 to 300, 300 - 30 + 90 = 360 counts as 0.
  EXPECT_NEAR(std::remainder(aura->angle() - before + 90, 360.0f), 0, 2) << "a quarter turn clockwise";
}

TEST(BulletHitLooks, BigFishAnswerOnlyEveryNthBulletAndBossGunsBurstTheirOwnWay) {
  struct Case {
    int kind, bulletId;
    bool cc2d, plays;
  };
  // Kind, bullet id and view decide together: kind 11 plays for bullet 8 but not for 12, and kind
  // 33 with bullet 39 plays in CC2D only.
  for (const Case& c : {Case{3, 7, false, true},
                        {11, 8, false, true},
                        {11, 12, false, false},
                        {26, 40, false, true},
                        {26, 41, false, false},
                        {33, 39, false, false},
                        {33, 39, true, true},
                        {51, 5, false, true},
                        {52, 80, false, true},
                        {101, 1, true, false}})
    EXPECT_EQ(PlaysInjuredAnim(c.kind, c.bulletId, c.cc2d), c.plays) << c.kind << " " << c.bulletId << " " << c.cc2d;
  EXPECT_EQ(GunExplosionOf(102), "ExplodeCentaur");
  EXPECT_EQ(GunExplosionOf(105), "ExplodeCerberus");
  EXPECT_EQ(GunExplosionOf(107), "ExplodeDragon");
  EXPECT_EQ(GunExplosionOf(101), "") << "the Medusa's bullet casts its net";
  EXPECT_EQ(GunExplosionOf(3), "");
}

TEST(PosConverter, TheInnerScreenLeavesATenthAtEachEdge) {
  struct Case {
    Vec2 at;
    bool inside;
  };
  // A tenth of 1280 by 720 leaves x from 128 to 1152 and y from 72 to 648, so 127, 1153 and 649
  // are one pixel outside.
  for (const Case& c : {Case{{640, 360}, true},
                        {{130, 75}, true},
                        {{127, 360}, false},
                        {{1153, 360}, false},
                        {{640, 649}, false},
                        {{1150, 645}, true},
                        {{-5, 360}, false}})
    EXPECT_EQ(PosConverter::OnInnerScreen(c.at), c.inside) << c.at.x << "," << c.at.y;
}

}  // namespace
}  // namespace ZUVI
