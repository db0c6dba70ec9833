// The bosses of the CC2D room: their visits, their deaths and what they leave behind.
#include <gtest/gtest.h>

#include <array>
#include <numeric>

#include "engine/anim/animator.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "fish/bosses/boss_hp.h"
#include "fish/bosses/cc_boss.h"
#include "fish/objects/base_object.h"
#include "fish/objects/fish_manager.h"
#include "fish/objects/spawn_manager.h"
#include "fish/room/battle_manager.h"
#include "fish/room/game_player.h"
#include "fish/room/game_table_ui.h"
#include "fish/room/idle_exit.h"
#include "net/game_callback.h"
#include "net/gamer_manager.h"
#include "tests/fish/cc_room_fixture.h"

namespace ZUVI {
namespace {

// Drives boss visits through the room's server callbacks and a stepped world: a test sends a
// notice with dealAddBossFishInfo, runs past the five-second wait, then reads the boss, its fish
// in FishManager, the sea's pace or the health bar. Deaths arrive the same way, through
// dealBossFishDie, and what follows is money, a fading body and a clean room. Times add up from
// one run to the next, so a changed wait early in a test shifts the checks after it. The step
// lists are tested apart, without a room.
constexpr std::int32_t kMe = 701;

// The seed has to be 0.0f: std::accumulate keeps its sum in the type of the seed, so a plain 0
// would cut off the fraction of a wait at each addition.
float Stay(const std::vector<CCBoss::Step>& steps) {
  return std::accumulate(steps.begin(), steps.end(), 0.0f,
                         [](float sum, const CCBoss::Step& step) { return sum + step.wait; });
}

TEST(CCBossSteps, EachDesignCrossesTwiceAndStaysItsTime) {
  // The points below are worked out from this size: the centaur starts one width left of the
  // screen, at -300, and ends one width beyond the right edge, at 1440 + 300.
  const Vec2 size(300, 260);
  const auto centaur = CCBoss::StepsOf(CCBoss::Design::Centaur, size, 1440);
  EXPECT_EQ(centaur.front().point, Vec2(-300, 360));
  EXPECT_EQ(centaur[1].point, Vec2(720, 360)) << "it stops in the middle of a wide screen";
  EXPECT_EQ(centaur[3].point, Vec2(1440 + 300, 360));
  EXPECT_EQ(std::ranges::count(centaur, CCBoss::Act::Attack, &CCBoss::Step::act), 2);
  EXPECT_EQ(Stay(CCBoss::StepsOf(CCBoss::Design::DatVuong, size, 1280)), 66);
  EXPECT_EQ(std::ranges::count(CCBoss::StepsOf(CCBoss::Design::DatVuong, size, 1280), CCBoss::Act::Attack,
                               &CCBoss::Step::act),
            0);
  const auto tiennu = CCBoss::StepsOf(CCBoss::Design::TienNu, size, 1280);
  EXPECT_EQ(tiennu.front().point, Vec2(-330, 260 + 750)) << "above the top-left corner";
  EXPECT_EQ(tiennu.back().act, CCBoss::Act::End);
}

struct Bosses : CCRoom {
  Bosses() : CCRoom(kMe) {
    // A visit is longer than a quiet player may stay.
    world.FindComponent<IdleExit>()->SetSuspended(true);
  }
  // Looks the component up afresh on each call, so a test gets an empty Ref once the boss has gone
  // instead of holding on to an old one.
  Ref<CCBoss> Boss() const { return world.FindComponent<CCBoss>(); }
};

TEST_F(Bosses, ABossComesFiveSecondsAfterItsNoticeAndFallsToTheServersWord) {
  sink().dealAddBossFishInfo({.bossType = FISH_BOSS_KIND_102, .bossID = 900, .pathID = BOS_BEGIN_LEFT_SIDE});
  // 4.8 s and then 5.2 s bracket the five-second wait, with room on both sides for the length of a
  // frame.
  world.Run(4.8);
  EXPECT_FALSE(Boss());
  world.Run(0.4);
  ASSERT_TRUE(Boss());
  EXPECT_TRUE(SpawnManager::current()->isPlayingBoss);
  // The notice's bossID becomes the fish's id, which is how hits and the later death find it.
  ASSERT_TRUE(FishManager::Instance().Find(900));
  EXPECT_EQ(FishManager::Instance().Find(900)->kind(), FISH_BOSS_KIND_102);
  world.Run(21);
  EXPECT_NEAR(Boss()->node().position().x, 640, 1) << "in the middle for its attack";

  // userFishScore is the balance after the payout: the player enters with 10'000, and 4'000 for
  // the boss makes 14'000.
  sink().dealBossFishDie({.bossID = 900, .userID = kMe, .fishScore = 4000, .userFishScore = 14'000});
  EXPECT_EQ(GameTableUI::Instance()->Me()->money(), 14'000);
  EXPECT_EQ(BattleManager::Instance().CurrentMoney, 14'000) << "the visit's summary shows it";
  EXPECT_EQ(GamerManager::Instance().UserInfo.i64Money, 14'000) << "and so does the lobby";
  // The fish leaves FishManager in the same call as the death, while the boss component lives on
  // to play its dying; the two ends must be checked apart.
  EXPECT_FALSE(FishManager::Instance().Find(900)) << "no more hits";
  const float x = Boss()->node().position().x;
  world.Run(2);
  ASSERT_TRUE(Boss());
  EXPECT_EQ(Boss()->node().position().x, x) << "it dies where it stands";
  world.Run(3);
  EXPECT_FALSE(Boss());
  EXPECT_FALSE(SpawnManager::current()->isPlayingBoss);
}

TEST_F(Bosses, ABossComesFiveSecondsOfRealTimeAfterItsNoticeInATidesRushTooAndEveryNoticeRushes) {
  // A tide runs the sea three times as fast: the boss still waits five seconds of the player's time.
  TheClock().SetTimeScale(3);
  sink().dealAddBossFishInfo({.bossType = FISH_BOSS_KIND_102, .bossID = 907, .pathID = BOS_BEGIN_LEFT_SIDE});
  // The rush has a scale of its own beside the tide's 3. A wait counted in tide time would be over
  // after 5 / 3, about 1.7 s, and the check at 4.8 s would already find a boss.
  EXPECT_FLOAT_EQ(TweenTimeScale(), 4);
  world.Run(4.8);
  EXPECT_FALSE(Boss());
  world.Run(0.4);
  EXPECT_TRUE(Boss());
  EXPECT_FLOAT_EQ(TweenTimeScale(), 1);
  // Just the tide's pace needs putting back by hand; the rush has returned to 1 by itself.
  TheClock().SetTimeScale(1);
  // A notice of a boss that the view does not show rushes the sea all the same, for as long.
  sink().dealAddBossFishInfo({.bossType = FISH_BOSS_KIND_59, .bossID = 908});
  EXPECT_FLOAT_EQ(TweenTimeScale(), 4);
  world.Run(5.2);
  EXPECT_FLOAT_EQ(TweenTimeScale(), 1);
}

TEST_F(Bosses, TheCentaursStormDimsTheSeaToHalfForThreeSecondsAndAFifth) {
  sink().dealAddBossFishInfo({.bossType = FISH_BOSS_KIND_102, .bossID = 904, .pathID = BOS_BEGIN_LEFT_SIDE});
  Ref<Node> veil;
  // Steps frame by frame to catch the veil as it appears, since the times below count from that
  // moment. The cap of 2400 frames ends the search if no storm breaks.
  for (int frame = 0; frame < 40 * 60 && !veil; ++frame) {
    world.Step();
    veil = world.Find("SkillDim");
  }
  ASSERT_TRUE(veil) << "the storm breaks in the middle of the sea";
  // The veil takes 0.5 s to darken, holds until 3.2 s and takes 0.5 s to clear. The checks fall at
  // 0.25, 0.6, 3.15, 3.45 and 3.75 s, so the last comes just after the end at 3.7 s.
  world.Run(0.25);
  EXPECT_NEAR(veil->opacity(), 0.5f, 0.05f) << "halfway to its darkest";
  world.Run(0.35);
  EXPECT_FLOAT_EQ(veil->opacity(), 1);
  world.Run(2.55);
  EXPECT_FLOAT_EQ(veil->opacity(), 1) << "dark until 3.2 s";
  world.Run(0.3);
  EXPECT_LT(veil->opacity(), 0.8f);
  world.Run(0.3);
  EXPECT_FALSE(veil) << "and bright again half a second later";
}

TEST_F(Bosses, AnUnkilledBossLeavesOnTimeAndUnknownKindsAreIgnored) {
  sink().dealAddBossFishInfo({.bossType = 7, .bossID = 901});
  sink().dealAddBossFishInfo({.bossType = FISH_BOSS_KIND_59, .bossID = 902});
  // A second longer than the wait, so a boss that was merely late would be seen.
  world.Run(6);
  EXPECT_FALSE(Boss()) << "no boss of those kinds in the CC2D view";

  sink().dealAddBossFishInfo({.bossType = FISH_BOSS_KIND_51, .bossID = 903});
  world.Run(5.5);
  ASSERT_TRUE(Boss());
  // The visit began about 0.5 s before this run, so the checks stand at about 64.5 s and 67.5 s
  // and the leaving must fall between them.
  world.Run(64);
  EXPECT_TRUE(FishManager::Instance().Find(903));
  world.Run(3);
  EXPECT_FALSE(FishManager::Instance().Contains(903)) << "let go as not dead";
  EXPECT_FALSE(Boss());
  // The id is no longer held, so the balance of 1 in this message must not replace the player's
  // 10'000.
  sink().dealBossFishDie({.bossID = 903, .userID = kMe, .fishScore = 1, .userFishScore = 1});
  EXPECT_EQ(GameTableUI::Instance()->Me()->money(), 10'000) << "a late death of a gone boss pays nothing here";
}

TEST_F(Bosses, TheHoundStandsBetweenFourWallsOfFireUntilItFallsAndEachBossPlaysItsStates) {
  sink().dealAddBossFishInfo({.bossType = FISH_BOSS_KIND_105, .bossID = 905});
  world.Run(5.2);
  ASSERT_TRUE(Boss());
  // Taken by value, so the Refs can still be asked after the boss is gone; a Ref to a destroyed
  // node tests false.
  const auto walls = Boss()->firewalls();
  ASSERT_EQ(walls.size(), 4u);
  // The middles of the four sides of the 1280 x 720 room, in the order bottom, right, top, left,
  // as y grows upwards.
  const std::array<Vec2, 4> edges{{{640, 0}, {1280, 360}, {640, 720}, {0, 360}}};
  for (std::size_t i = 0; i < walls.size(); ++i) {
    ASSERT_TRUE(walls[i]);
    EXPECT_EQ(Vec2(walls[i]->position()), edges[i]) << i;
  }
  const Animator& body = Boss()->node().Find("Look")->Need<Animator>();
  EXPECT_EQ(body.CurrentState(), "CerberusWalk");
  world.Run(15.2);
  EXPECT_EQ(body.CurrentState(), "CerberusAtk") << "it attacks in the middle";
  world.Run(4);
  EXPECT_EQ(body.CurrentState(), "CerberusWalk") << "and walks on";
  sink().dealBossFishDie({.bossID = 905, .userID = kMe, .fishScore = 1, .userFishScore = 10'001});
  world.Run(0.1);
  EXPECT_EQ(body.CurrentState(), "CerberusDie");
  // Stands 6.6 s after the death, and the next check 7.2 s after it: 2.5 s of lying and 4.5 s of
  // fading end between them, at 7 s.
  world.Run(6.5);
  ASSERT_TRUE(Boss()) << "it lies, then fades";
  world.Run(0.6);
  EXPECT_FALSE(Boss());
  for (const Ref<Node>& wall : walls) EXPECT_FALSE(wall) << "the walls go with it";
}

TEST_F(Bosses, TheEarthKingsBaseWhirlsFastForThreeSecondsAfterTheFirstOfARunOfHits) {
  sink().dealAddBossFishInfo({.bossType = FISH_BOSS_KIND_51, .bossID = 906});
  world.Run(5.2);
  ASSERT_TRUE(Boss());
  const Animator& base = Boss()->node().Find("Look/Base")->Need<Animator>();
  EXPECT_EQ(base.speed(), 0.5f);
  BaseObject& body = *FishManager::Instance().Find(906);
  body.Hurt();
  world.Run(0.1);
  EXPECT_EQ(base.speed(), 1);
  world.Run(2);
  // This hit comes 2.1 s after the first. If it started the three seconds anew, the base would
  // still whirl at speed 1 at the next check, 3.1 s after the first hit.
  body.Hurt();
  world.Run(1);
  EXPECT_EQ(base.speed(), 0.5f) << "a later hit does not lengthen the run";
  EXPECT_FALSE(Boss()->hasCheckNormalbase());
}

TEST_F(Bosses, TheHealthBarFollowsTheServersBloodInThreeColours) {
  // Green holds from 50 up, yellow from 20 to 49 and red below 20. The clamp brings 150 and -5
  // into the range first, so PictureOf is asked about 100 and 0.
  for (const auto& [percent, picture] : std::vector<std::pair<int, std::string>>{{150, "boss_hp_green"},
                                                                                 {50, "boss_hp_green"},
                                                                                 {49, "boss_hp_yellow"},
                                                                                 {20, "boss_hp_yellow"},
                                                                                 {19, "boss_hp_red"},
                                                                                 {-5, "boss_hp_red"}})
    EXPECT_EQ(BossHP::PictureOf(std::clamp(percent, 0, 100)), picture) << percent;
  sink().dealAddBossFishInfo({.bossType = FISH_BOSS_KIND_105, .bossID = 904});
  world.Run(5.2);
  BossHP* bar = BossHP::Current();
  ASSERT_TRUE(bar);
  EXPECT_TRUE(bar->node().IsActive());
  // 30 of 200 is 15 percent. The report names no boss, so it goes to the current bar.
  sink().updateBossFish({.iCurrentBlood = 30, .iFullBlood = 200});
  EXPECT_EQ(bar->percent(), 15);
  EXPECT_EQ(world.Find("BossHealthBar/Text")->Need<Text>().GetText(), "15 %");
  sink().updateBossFish({.iCurrentBlood = 300, .iFullBlood = 200});
  EXPECT_EQ(bar->percent(), 100);
  // A full blood of 0 would mean a division by zero, so the bar keeps its last value.
  sink().updateBossFish({.iCurrentBlood = 5, .iFullBlood = 0});
  EXPECT_EQ(bar->percent(), 100) << "a report without a full blood is dropped";
  sink().dealBossFishDie({.bossID = 904, .userID = kMe, .fishScore = 1, .userFishScore = 10'001});
  // The hound lies 2.5 s, then fades for 4.5 s.
  world.Run(7.2);
  // The bar is reached here through a plain pointer after the boss has gone, so it has to be
  // hidden and not destroyed.
  EXPECT_FALSE(bar->node().IsActive());
}

}  // namespace
}  // namespace ZUVI
