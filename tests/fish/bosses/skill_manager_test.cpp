// Skill shots in the CC2D room: what they draw, how long they keep the own cannon quiet, and whom they take.
#include <gtest/gtest.h>

#include <map>

#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "fish/bosses/skill_manager.h"
#include "fish/objects/base_object.h"
#include "fish/objects/fish_manager.h"
#include "fish/room/battle_manager.h"
#include "fish/room/game_player.h"
#include "fish/room/game_table_ui.h"
#include "fish/weapons/gun.h"
#include "net/game_callback.h"
#include "net/gamer_manager.h"
#include "tests/fish/cc_room_fixture.h"

namespace ZUVI {
namespace {

constexpr std::int32_t kMe = 601, kOther = 602;

CMD_S_FishTrace Trace(FishKind kind, int id, FPoint from, FPoint via, FPoint to) {
  return {.init_pos = {from, via, to}, .init_count = 3, .fish_kind = kind, .fish_id = id};
}

struct Skills : CCRoom {
  Skills() : CCRoom(kMe, {{kOther, 3}}) {}
  SkillManager& skills() { return *SkillManager::Instance(); }
  Gun& MyGun() { return *GameTableUI::Instance()->Me()->gun(); }
};

TEST_F(Skills, AnOwnLaserKeepsTheCannonQuietAndEndsOnceWhileOtherSeatsShotsAreDrawnOverIt) {
  int mine = 0, theirs = 0;
  ASSERT_TRUE(skills().PlaySkillEffect(0, SKILL_KIND_LAZER, {640, 500}, [&] { ++mine; }));
  world.Run(0.1);
  EXPECT_TRUE(world.Find("SkillLaser"));
  EXPECT_TRUE(skills().IsPlayingEffect());
  EXPECT_EQ(MyGun().Shoot({640, 400}, 50'000), Gun::Refusal::Silenced);
  EXPECT_FALSE(skills().PlaySkillEffect(0, SKILL_KIND_BOMB, {640, 300}, [&] { ++mine; })) << "one own effect at a time";
  EXPECT_TRUE(skills().PlaySkillEffect(3, SKILL_KIND_BOMB, {640, 300}, [&] { ++theirs; })) << "another seat's is drawn";
  world.Run(0.1);
  EXPECT_TRUE(world.Find("SkillLaser")) << "the own beam goes on";

  world.Run(0.85);
  EXPECT_EQ(mine, 1) << "the effect is over after a second";
  EXPECT_TRUE(skills().IsPlayingEffect()) << "the CC2D laser holds the cannon for 1.1 s";
  world.Run(0.1);
  EXPECT_FALSE(skills().IsPlayingEffect());
  EXPECT_EQ(MyGun().Shoot({640, 400}, 50'000), Gun::Refusal::None);

  // Another seat's shot only draws: the own cannon goes on firing, and the first shot's ending does not run again.
  ASSERT_TRUE(skills().PlaySkillEffect(3, SKILL_KIND_BOMB, {640, 300}, [&] { ++theirs; }));
  EXPECT_FALSE(skills().IsPlayingEffect());
  world.Run(1.2);
  EXPECT_EQ(mine, 1);
  EXPECT_EQ(theirs, 2);
  EXPECT_FALSE(world.Find("SkillLaser")) << "the beam is gone";
}

TEST_F(Skills, TheReleaseOfEachKindAndView) {
  EXPECT_FLOAT_EQ(SkillManager::TimingOf(SKILL_KIND_LAZER, true).gunRelease, 1.1f);
  EXPECT_FLOAT_EQ(SkillManager::TimingOf(SKILL_KIND_LAZER, false).gunRelease, 2.0f);
  EXPECT_FLOAT_EQ(SkillManager::TimingOf(SKILL_KIND_SOUND_WAVE, false).gunRelease, 2.0f);
  EXPECT_FLOAT_EQ(SkillManager::TimingOf(SKILL_KIND_TORPEDO, true).gunRelease, 0.1f);
  // Each effect ends a second after it began; the Centaur's once its splits have landed, the dragon's after half of
  // one.
  for (const SkillKind kind : {SKILL_KIND_LAZER, SKILL_KIND_BOMB, SKILL_UNKNOW, static_cast<SkillKind>(6)})
    EXPECT_FLOAT_EQ(SkillManager::TimingOf(kind, true).completion, 1.0f) << kind;
  for (const bool cc2d : {true, false})
    EXPECT_FLOAT_EQ(SkillManager::TimingOf(static_cast<SkillKind>(GUN_SKILL_CENTAUR), cc2d).completion, 0.875f);
  EXPECT_FLOAT_EQ(SkillManager::TimingOf(static_cast<SkillKind>(GUN_SKILL_DRAGON), true).completion, 0.5f);
}

TEST_F(Skills, TheBeamsAndTheWaveTakeTheFishOfTheirConesAndTheBombThoseNearIt) {
  const std::map<int, Vec2> places{{10, {640, 300}}, {11, {640, 600}}, {12, {1000, 300}},
                                   {13, {200, 650}}, {14, {640, 450}}, {15, {800, 600}}};
  std::vector<CMD_S_FishTrace> traces;
  for (const auto& [id, at] : places)
    traces.push_back(Trace(id == 14 ? FISH_BOSS_KIND_36 : FISH_KIND_3, id, {-100, 360}, {640, 360}, {1380, 360}));
  sink().dealAddFishInfo(traces);
  world.Run(0.5);
  // Held still where the case wants them.
  for (BaseObject* fish : FishManager::Instance().Living()) {
    fish->Pause();
    fish->node().SetPosition(places.at(fish->id()));
  }
  auto ids = [](const std::vector<BaseObject*>& fish) {
    std::vector<int> taken;
    for (const BaseObject* each : fish) taken.push_back(each->id());
    return taken;
  };
  // From a cannon at the bottom centre. Fish 15 lies 160 px beside the upward aim, but within the beam's cone; fish 12
  // and 13 lie outside it, and 13 inside the wave's. The boss is never taken.
  struct Case {
    SkillKind kind;
    Vec2 touch;
    std::vector<int> taken;
  };
  const Case cases[] = {
      {SKILL_KIND_LAZER, {640, 400}, {10, 11, 15}},
      {SKILL_KIND_LAZER, {200, 80}, {}},
      {GUN_SKILL_MERMAID, {640, 400}, {10, 11, 15}},
      // A cone of a wider angle, reaching half a screen from the touch.
      {SKILL_KIND_SOUND_WAVE, {640, 400}, {10, 11, 13, 15}},
      {SKILL_KIND_SOUND_WAVE, {900, 300}, {12, 15}},
      {SKILL_KIND_LAZER, {800, 300}, {12, 15}},
      {SKILL_KIND_SOUND_WAVE, {800, 300}, {10, 11, 12, 15}},
      // A bomb reaches 252 px round where it lands.
      {SKILL_KIND_BOMB, {1000, 545}, {12, 15}},
      {SKILL_KIND_BOMB, {1200, 80}, {}},
      {SKILL_KIND_TORPEDO, {640, 400}, {}},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(ids(SkillManager::HitFish(each.kind, {640, 80}, each.touch)), each.taken)
        << "skill " << static_cast<int>(each.kind) << " at " << each.touch.x << "," << each.touch.y;
  }
}

}  // namespace
}  // namespace ZUVI

#include "fish/bosses/cc_caustic.h"

namespace ZUVI {
namespace {

struct Caustic : CCRoom {
  Caustic() : CCRoom(kMe) {}
};

TEST_F(Caustic, TheLightOverTheSeaCyclesItsEightFramesTwentyTimesASecond) {
  const Ref<CCCaustic> caustic = world.FindComponent<CCCaustic>();
  ASSERT_TRUE(caustic);
  const int now = caustic->frameIndex();
  world.Run(0.05 * 4 + 0.01);
  EXPECT_EQ(caustic->frameIndex(), (now + 4) % 8);
  world.Run(0.05 * 4);
  EXPECT_EQ(caustic->frameIndex(), now) << "and starts again at the first";
}

}  // namespace
}  // namespace ZUVI
