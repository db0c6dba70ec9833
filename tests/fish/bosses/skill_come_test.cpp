// The banner of a charged skill: the laser's emblem slides in, sways beside the middle and slides out; the wave's
// and the bomb's shrink in, pulse and go; a hundred streaks wait a second behind the first hundred.
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "fish/bosses/skill_come.h"
#include "fish/room/pos_converter.h"
#include "tests/fish/cc_room_fixture.h"

namespace ZUVI {
namespace {

struct Banner : CCRoom {
  Banner() : CCRoom(1001) {}
  Ref<Node> Emblem(SkillKind kind) const {
    return EffectLayer().Find("SkillCome" + std::to_string(static_cast<int>(kind)));
  }
};

TEST_F(Banner, TheLaserEmblemSwaysBesideTheMiddleAndLeavesAtOneAndAHalfSeconds) {
  SkillCome::PlaySkillComeEffect(SKILL_KIND_LAZER);
  world.Step();
  const Ref<Node> emblem = Emblem(SKILL_KIND_LAZER);
  ASSERT_TRUE(emblem);
  world.Run(0.76);
  EXPECT_NEAR(emblem->position().x, 640, 4) << "in the middle";
  float least = 640;
  for (int i = 0; i < 40; ++i) {
    world.Run(0.018);
    least = std::min(least, emblem->position().x);
    EXPECT_LE(emblem->position().x, 641) << "it sways to the left of the middle only";
  }
  EXPECT_LT(least, 615);
  world.Run(0.8);
  EXPECT_LT(emblem->position().x, 0) << "out to the left";
  world.Run(0.3);
  EXPECT_FALSE(emblem);
}

TEST_F(Banner, TheWaveAndBombEmblemsPulseAndGoAtThreeAndAQuarterSeconds) {
  for (const SkillKind kind : {SKILL_KIND_SOUND_WAVE, SKILL_KIND_BOMB}) {
    SkillCome::PlaySkillComeEffect(kind);
    world.Step();
    const Ref<Node> emblem = Emblem(kind);
    ASSERT_TRUE(emblem);
    world.Run(1.1);
    EXPECT_GT(emblem->scale().x, 1.05f) << "pulsing";
    // A quarter of a second into its leaving the wave fades, while the bomb, faded in past full, is still whole.
    world.Run(1.4);
    EXPECT_EQ(emblem->opacity() == 1, kind == SKILL_KIND_BOMB);
    world.Run(0.5);
    EXPECT_TRUE(emblem);
    EXPECT_EQ(emblem->scale().x > 2, kind == SKILL_KIND_SOUND_WAVE) << "the wave grows away, the bomb shrinks";
    world.Run(0.3);
    EXPECT_FALSE(emblem);
  }
}

}  // namespace
}  // namespace ZUVI
