// A seat's cannon wears the look of the skill it holds: the skill's barrel and, for the lightning gun and the
// torpedo, a glow at the muzzle sized to the screen; the sea's shafts of light come one by one.
#include <gtest/gtest.h>

#include "engine/render/sprite.h"
#include "fish/room/game_player.h"
#include "fish/weapons/extra_effects.h"
#include "fish/weapons/gun.h"
#include "tests/fish/cc_room_fixture.h"

namespace ZUVI {
namespace {

struct SkillGunLook : CCRoom {
  SkillGunLook() : CCRoom(1001) {}
  GamePlayer& me() { return *GameTableUI::Instance()->Me(); }
  Picture Barrel() { return me().gun()->node().Find<Sprite>("Barrel/Body")->picture(); }
};

TEST(MuzzleEffects, AreAThreeHundredPixelSquareOnAScreen1280Wide) {
  for (const auto& [width, side] : {std::pair{1280, 300}, {1920, 450}, {1366, 320}, {640, 150}})
    EXPECT_EQ(SizedScreenEffect::SideFor(width), side) << width;
}

TEST_F(SkillGunLook, TheLightningGunGlowsAtTheMuzzleAndAChargedSkillTakesItsBarrel) {
  const Picture normal = Barrel();
  me().setSkillGunType(GUN_SKILL_LIGHTNING);
  ASSERT_TRUE(me().effectExtraForLightning);
  Node& glow = *me().effectExtraForLightning;
  EXPECT_TRUE(glow.IsInside(me().gun()->node())) << "it turns with the barrel";
  EXPECT_EQ(glow.GetBelow<Sprite>()->size, Vec2(300));
  EXPECT_NE(Barrel(), normal);

  // Another look takes the glow away; the torpedo brings its own.
  me().setSkillGunType(SKILL_KIND_LAZER);
  world.Run(0.05);
  EXPECT_FALSE(me().effectExtraForLightning);
  EXPECT_FALSE(me().effectExtraForGunTorpedo);
  const Picture laser = Barrel();
  EXPECT_NE(laser, normal);
  me().setSkillGunType(SKILL_KIND_TORPEDO);
  EXPECT_TRUE(me().effectExtraForGunTorpedo);
  EXPECT_NE(Barrel(), laser);

  // Once the skill has gone, the seat's own gun comes back.
  me().ResetSkillGunType();
  world.Run(0.05);
  EXPECT_FALSE(me().effectExtraForGunTorpedo);
  EXPECT_EQ(Barrel(), normal);
}

TEST_F(SkillGunLook, TheShaftsOfLightComeOneByOneAndStay) {
  const Ref<Node> rays = world.Find("GodRays");
  ASSERT_TRUE(rays);
  const auto shown = [&] {
    int count = 0;
    for (const Ref<Node>& ray : rays->ChildList()) count += ray->active();
    return count;
  };
  EXPECT_EQ(shown(), 1) << "the first at once";
  world.Run(1.5);
  EXPECT_EQ(shown(), 1) << "the next two seconds later at the earliest";
  world.Run(11);
  EXPECT_EQ(shown(), 4);
}

}  // namespace
}  // namespace ZUVI
