// The large skill bullets in the CC2D room: the torpedo meets each fish once, bounces and bursts on time; the
// Cerberus probe gathers what lies across its path; the lightning beam holds on its fish and lets go of open water.
#include <gtest/gtest.h>

#include <map>

#include "engine/scene/node.h"
#include "fish/bosses/boss_guns.h"
#include "fish/bosses/bullet_lightning.h"
#include "fish/bosses/skill_bullets.h"
#include "fish/objects/base_object.h"
#include "fish/objects/fish_manager.h"
#include "fish/room/game_table_ui.h"
#include "fish/weapons/gun.h"
#include "tests/fish/cc_room_fixture.h"

namespace ZUVI {
namespace {

// Fires the large skill bullets from the player's own gun and watches them over simulated time. A
// launched SkillBullet moves by itself as the world runs, notes the fish it meets, and leaves
// flashes, wakes, a trail or a blast as separate nodes that the tests look up by name or
// component. The lightning beam works differently: it is fired by touch through BossGuns, stays on
// one target and has to be ended. Bullets are held by Ref, which reads as empty once they are
// gone, so the tests can ask whether a bullet still exists.
constexpr std::int32_t kMe = 801;

struct BulletRoom : CCRoom {
  BulletRoom() : CCRoom(kMe) {}
  Gun& MyGun() { return *GameTableUI::Instance()->Me()->gun(); }
};

TEST_F(BulletRoom, TheTorpedoMeetsEachFishOnceBouncesAndBurstsAfterFifteenSeconds) {
  const float x = MyGun().Position().x;
  // Fish 10 and 11 stand straight above the gun, in the line of fire; fish 12, 400 to the side,
  // must never be met.
  HoldFish({{10, {x, 300}}, {11, {x, 500}}, {12, {x + 400, 650}}});
  MyGun().AimAt({x, 700});
  Ref<SkillBullet> torpedo = SkillBullet::Launch(SKILL_KIND_TORPEDO, MyGun(), 40, 10, true);
  ASSERT_TRUE(torpedo);
  // Straight up through both fish, off the top edge and back down through them again: each crossing flashes, the
  // second ones hit nothing more.
  std::vector<Ref<Node>> flashes;
  // Flashes are gathered in steps of 0.1 s because one may be gone before the three seconds are
  // over. Its Ref then reads as empty but keeps its place in the list, so the size still counts
  // it.
  for (int i = 0; i < 30; ++i) {
    world.Run(0.1);
    world.scene().Walk([&](Node& each) {
      if (each.name() == "SkillBulletHit" && std::ranges::find(flashes, Ref<Node>(&each)) == flashes.end())
        flashes.emplace_back(&each);
    });
  }
  // Two fish crossed twice each: 2 * 2 = 4 flashes, though met() lists each fish once.
  EXPECT_EQ(flashes.size(), 4u);
  EXPECT_EQ(torpedo->met(), (std::vector<int>{10, 11}));
  EXPECT_EQ(torpedo->state(), SkillBullet::State::Moving);
  // 3 + 7.2 = 10.2 s since the launch, just past the ten seconds of energy; the next run goes on
  // to 15.2 s, past the burst.
  world.Run(7.2);
  EXPECT_NE(torpedo->state(), SkillBullet::State::Moving) << "out of energy after ten seconds";
  world.Run(5);
  EXPECT_FALSE(torpedo) << "it burst";
  EXPECT_TRUE(world.Find("SkillBombBlast"));
}

TEST_F(BulletRoom, TheTorpedoLaysAWakeAtItsLaunchAndAtEachBounceWhileItHasEnergy) {
  const float x = MyGun().Position().x;
  MyGun().AimAt({x, 700});
  Ref<SkillBullet> torpedo = SkillBullet::Launch(SKILL_KIND_TORPEDO, MyGun(), 43, 10, false);
  ASSERT_TRUE(torpedo);
  // Walks the scene afresh on each call, so wakes that have been destroyed drop out and new ones
  // appear.
  const auto wakes = [&] {
    std::vector<Ref<TrailTorpedo>> found;
    world.scene().Walk([&](Node& each) {
      if (const Ref<TrailTorpedo> wake = each.Get<TrailTorpedo>()) found.push_back(wake);
    });
    return found;
  };
  world.Run(0.1);
  ASSERT_EQ(wakes().size(), 1u);
  const Ref<TrailTorpedo> first = wakes().front();
  // Long enough to reach the top edge and turn once, but not to bounce a second time, which would
  // add a third wake.
  world.Run(1.5);
  EXPECT_EQ(wakes().size(), 2u) << "a new one at the top edge";
  EXPECT_GT(first->node().position().y, kScreenHeight) << "the first runs on straight past the edge";
  EXPECT_LT(glm::distance(Vec2(wakes().back()->node().position()), Vec2(torpedo->node().position())), 40)
      << "the new one runs under the torpedo";
  world.Run(10);
  EXPECT_FALSE(first) << "gone far beyond the screen";
}

TEST_F(BulletRoom, AnotherSeatsTorpedoBurstsWhereItIsAndLeavesNothingBehind) {
  const float x = MyGun().Position().x;
  MyGun().AimAt({x + 300, 700});
  Ref<SkillBullet> torpedo = SkillBullet::Launch(SKILL_KIND_TORPEDO, MyGun(), 42, 10, false);
  ASSERT_TRUE(torpedo);
  // Stops 0.05 s short of the fifteen seconds to note the last position; the torpedo still moves a
  // little before it bursts, hence the tolerance of 30 pixels below.
  world.Run(14.95);
  ASSERT_TRUE(torpedo);
  const Vec2 last(torpedo->node().position());
  // 14.95 + 0.2 = 15.15 s, past the burst, while the blast is still there to be found.
  world.Run(0.2);
  EXPECT_FALSE(torpedo);
  const Ref<Node> blast = world.Find("SkillBombBlast");
  ASSERT_TRUE(blast);
  EXPECT_LT(glm::distance(Vec2(blast->position()), last), 30) << "placed where the torpedo burst, as for the own seat";
  world.Run(1);
  EXPECT_FALSE(world.Find("SkillBombBlast")) << "and gone";
}

TEST_F(BulletRoom, TheCerberusProbeGathersWhatLiesAcrossItsPathAndEndsBeyondTheScreen) {
  const float x = MyGun().Position().x;
  // Fish 21 stands 100 to the side of the path and is within reach; fish 22, at 400, is not.
  HoldFish({{20, {x, 300}}, {21, {x + 100, 200}}, {22, {x + 400, 300}}});
  MyGun().AimAt({x, 700});
  Ref<SkillBullet> probe = SkillBullet::Launch(GUN_SKILL_CERBERUS, MyGun(), 41, 10, true);
  ASSERT_TRUE(probe);
  const Ref<Node> trail = world.Find("CerberusTrail");
  ASSERT_TRUE(trail);
  world.Run(1.5);
  // In the order met: fish 21 at height 200 comes before fish 20 at 300, as the probe rises from
  // below.
  EXPECT_EQ(probe->met(), (std::vector<int>{21, 20})) << "within its five probes, never the far one";
  EXPECT_EQ(Vec2(trail->position()), Vec2(probe->node().position())) << "its trail of fire follows it";
  world.Run(2);
  EXPECT_FALSE(probe) << "gone once well past the edge";
  // The trail outlives its probe for a moment, so it is checked only after a further wait.
  world.Run(0.6);
  EXPECT_FALSE(trail) << "and its trail dies down";
}

TEST_F(BulletRoom, TheOwnBeamHoldsOnItsFishAfterTheFingerAndOpenWaterEndsIt) {
  HoldFish({{30, {640, 400}}});
  // The server's announcement makes the gun available; without it the shot would not count as
  // special, as the second beam below shows.
  sink().dealListSpecialGunsInfoDetail({.userID = kMe, .guns = {{.idGun = 106, .typeGun = 106, .isAvaliable = true}}});
  BossGuns& guns = *BossGuns::Instance();
  guns.SetGun(0, GUN_SKILL_LIGHTNING);
  ASSERT_TRUE(guns.FireByTouch({640, 400}));
  BulletLightning& beam = guns.LightningOf(0);
  EXPECT_EQ(beam.target(), 30);
  EXPECT_EQ(beam.state(), StateBulletLightning::Fire);
  EXPECT_TRUE(beam.special()) << "the ready gun's announced shot";
  EXPECT_FALSE(guns.IsReady(0, GUN_SKILL_LIGHTNING));
  world.Run(1);
  EXPECT_EQ(beam.target(), 30) << "it holds with no finger on the sea";
  EXPECT_EQ(GameTableUI::Instance()->Me()->LockFishId, 30);
  // No fish is near this point, the only one being at {640, 400}, so the touch releases the target
  // instead of changing it.
  guns.FireByTouch({200, 200});
  EXPECT_EQ(beam.target(), 0) << "open water ends it";
  EXPECT_EQ(beam.state(), StateBulletLightning::WaitingTarget) << "and the beam waits for the finger again";
  EXPECT_EQ(GameTableUI::Instance()->Me()->LockFishId, 0);
  // The same fish again, but the announced gun was used up by the first beam.
  guns.FireByTouch({640, 400});
  EXPECT_FALSE(beam.special()) << "a spent gun's beam is plain shots";
  guns.SetGun(0, 0);
  // The change of gun is given a short run of the world before the target is read.
  world.Run(0.1);
  EXPECT_EQ(beam.target(), 0) << "it ends with the gun";
}

}  // namespace
}  // namespace ZUVI
