// The bomb skill's bomb falls on its target and bursts there, and the own cannon waits until a moment after the
// blast; the look of the skill leaves the cannon with it.
#include <gtest/gtest.h>

#include "fish/bosses/boom_skill.h"
#include "fish/bosses/skill_manager.h"
#include "fish/room/game_player.h"
#include "fish/weapons/gun.h"
#include "tests/fish/cc_room_fixture.h"

namespace ZUVI {
namespace {

struct BombSkill : CCRoom {
  BombSkill() : CCRoom(1001) {}
};

TEST_F(BombSkill, FallsBurstsAndLetsTheCannonGoAMomentAfterTheBlast) {
  SkillManager& skills = *SkillManager::Instance();
  Gun& gun = *GameTableUI::Instance()->Me()->gun();
  // From the cannon at the bottom left to 360 pixels above it: 0.5 s of flight.
  const Vec2 target = SkillManager::MuzzleOf(gun) + Vec2(0, 360);
  ASSERT_TRUE(skills.PlaySkillEffect(0, SKILL_KIND_BOMB, target));
  const Ref<Node> bomb = world.Find("BoomBullet");
  ASSERT_TRUE(bomb);
  EXPECT_TRUE(gun.usingSkill);
  world.Run(0.45);
  EXPECT_FALSE(world.Find("BoomCCEffect")) << "still falling";
  world.Run(0.15);
  const Ref<Node> blast = world.Find("BoomCCEffect");
  ASSERT_TRUE(blast);
  EXPECT_NEAR(blast->WorldPosition().y, target.y, 2);
  EXPECT_FALSE(bomb->active()) << "the bomb hides as it bursts";
  world.Run(BoomSkill::kReleaseAfter - 0.2);
  EXPECT_TRUE(gun.usingSkill);
  EXPECT_TRUE(skills.IsPlayingEffect());
  world.Run(0.3);
  EXPECT_FALSE(gun.usingSkill);
  EXPECT_FALSE(skills.IsPlayingEffect());
  world.Run(BoomSkill::kBlastSeconds);
  EXPECT_FALSE(blast);
  EXPECT_FALSE(bomb);
}

}  // namespace
}  // namespace ZUVI
