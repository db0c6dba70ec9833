// The bosses that walk the 3D sea and the sea seen from above: their walk, their attacks, their deaths, the fish they
// carry and the gold bars of the god of wealth.
#include <gtest/gtest.h>

#include <set>

#include "engine/render/mesh_view.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "fish/bosses/boss_walk.h"
#include "fish/bosses/skill_manager.h"
#include "fish/bosses/walking_boss.h"
#include "fish/objects/base_object.h"
#include "fish/objects/fish_manager.h"
#include "fish/objects/gold_bar.h"
#include "fish/objects/spawn_manager.h"
#include "fish/room/game_player.h"
#include "fish/room/game_table_ui.h"
#include "fish/room/idle_exit.h"
#include "fish/room/pos_converter.h"
#include "fish/room/table_background.h"
#include "framework/sound/sound_manager.h"
#include "tests/fish/cc_room_fixture.h"

namespace ZUVI {
namespace {

// Plays the server's messages into a room through sink(), lets the world run for measured times
// and compares the boss, the fish and the room's state with the expected timetable. Announce()
// sends the notice of a boss and waits it out, so the times that follow it count roughly from the
// boss's entry. The tables of points, angles and stays are checked first, without a room. GoldBars
// builds on Walkers and runs one shared scenario in the 3D view and again in the view from above.
constexpr std::int32_t kMe = 702;
using Design = WalkingBoss::Design;

TEST(WalkingBossTables, EachBossWalksItsOwnPointsAndTimes) {
  EXPECT_EQ(WalkingBoss::StayOf(Design::Centaur), 71);
  EXPECT_EQ(WalkingBoss::StayOf(Design::TienNu), 81);
  EXPECT_EQ(WalkingBoss::StayOf(Design::ThanTai), 65);
  const auto centaur = WalkingBoss::WalkOf(Design::Centaur, false);
  EXPECT_EQ(centaur.posCenter, Vec3(0, 0.5f, 3));
  EXPECT_EQ(centaur.posOutRight, Vec3(18, 0.5f, 10));
  EXPECT_EQ(WalkingBoss::WalkOf(Design::ThanTai, false).posCenter, Vec3(0, 0, 3));
  const auto flat = WalkingBoss::WalkOf(Design::Centaur, true);
  EXPECT_EQ(flat.posInLeft, flat.posOutLeft) << "seen from above a side's two points are one";
  EXPECT_EQ(flat.posInLeft, Vec3(-10, -2, 0));
  EXPECT_EQ(WalkingBoss::WalkOf(Design::TienNu, true).scale, 0.7f);
  EXPECT_FALSE(WalkingBoss::WalkOf(Design::ThanTai, true).tweenTurns);

  // From the left the first walk-out ends at the right's inner point, the second at the left's outer one.
  EXPECT_EQ(WalkingBoss::WalkOutTarget(centaur, true, false), centaur.posInRight);
  EXPECT_EQ(WalkingBoss::WalkOutTarget(centaur, false, true), centaur.posOutLeft);
  // In the 3D view: by the move and the side the boss stands on.
  EXPECT_EQ(WalkingBoss::AnglesOf(WalkingBoss::Move::In, true), Vec3(0, 135, 0));
  // The right side's angle is the left's with its sign turned, 135 against -135.
  EXPECT_EQ(WalkingBoss::AnglesOf(WalkingBoss::Move::In, false), Vec3(0, -135, 0));
  EXPECT_EQ(WalkingBoss::AnglesOf(WalkingBoss::Move::Out, false), Vec3(0, -45, 0));
  EXPECT_EQ(WalkingBoss::AnglesOf(WalkingBoss::Move::Attack, true), Vec3(0, 180, 0));
  // A bar lands 2 units to the side and half a unit up or down from its start, both multiplied by
  // the last argument. Index 0 goes right and up, 1 left and down, 3 left and up: from the origin
  // with a factor of 10, index 3 gives (-20, 5, 0).
  EXPECT_EQ(ThanTai::BarEnd(Vec3(1, 1, 3), 0, 1), Vec3(3, 1.5f, 3));
  EXPECT_EQ(ThanTai::BarEnd(Vec3(1, 1, 3), 1, 1), Vec3(-1, 0.5f, 3));
  EXPECT_EQ(ThanTai::BarEnd(Vec3(0), 3, 10), Vec3(-20, 5, 0));
}

struct Walkers : CCRoom {
  explicit Walkers(const char* scene = GameTableUI::kScene3D) : CCRoom(kMe, {}, scene) {
    // The tests run for more than a minute of room time without any input from the player, so the
    // idle exit must not cut in.
    world.FindComponent<IdleExit>()->SetSuspended(true);
  }
  Ref<WalkingBoss> Boss() const { return world.FindComponent<WalkingBoss>(); }
  // The notice lasts about five seconds, and the boss exists only after it; 5.1 s ends just past
  // its entry. A test that has to look at the room during the notice must send the message itself
  // instead of calling this.
  void Announce(FishKind kind, int id, BossTraceType side = BOS_BEGIN_LEFT_SIDE) {
    sink().dealAddBossFishInfo({.bossType = kind, .bossID = id, .pathID = side});
    world.Run(5.1);
  }
  /// Fish of the server's release, in any view.
  void Swim(int firstId, int count) {
    std::vector<CMD_S_FishTrace> traces;
    for (int i = 0; i < count; ++i)
      traces.push_back({.init_pos = {{{-100, 200}, {640, 200}, {1380, 200}}},
                        .init_count = 3,
                        .fish_kind = FISH_KIND_4,
                        .fish_id = firstId + i});
    sink().dealAddFishInfo(traces);
  }
  // Counts over all living fish, not just those a test has released, so an expected number also
  // rules out that some other fish was stunned.
  int Stunned() const {
    int stunned = 0;
    for (BaseObject* fish : FishManager::Instance().Living()) stunned += fish->IsStunned();
    return stunned;
  }
};

TEST_F(Walkers, EveryWalkerRunsItsWholeStayInBothViewsAndLeavesTheRoomAsItWas) {
  // kind, view, stay, when the first attack stuns every fish (the god of wealth rains gold instead)
  const std::tuple<FishKind, const char*, float, float> cases[] = {
      {FISH_BOSS_KIND_102, GameTableUI::kScene3D, 71, 13.5f}, {FISH_BOSS_KIND_52, GameTableUI::kScene3D, 81, 19.5f},
      {FISH_BOSS_KIND_59, GameTableUI::kScene3D, 65, 0},      {FISH_BOSS_KIND_102, GameTableUI::kScene2D, 71, 13.5f},
      {FISH_BOSS_KIND_34, GameTableUI::kScene2D, 81, 19.5f},  {FISH_BOSS_KIND_59, GameTableUI::kScene2D, 65, 0}};
  int id = 900;
  for (const auto& [kind, scene, stay, stunAt] : cases) {
    SCOPED_TRACE(std::string(scene) + " " + std::to_string(kind));
    // Each case loads its scene anew. The fixture suspended the idle exit of its first room only,
    // so it is done again for the room just loaded.
    Service<Scenes>().Load(scene);
    world.Run(0.3);
    world.FindComponent<IdleExit>()->SetSuspended(true);
    Announce(kind, ++id);
    ASSERT_TRUE(Boss());
    const bool flat = Boss()->fromAbove();
    EXPECT_EQ(flat, scene == std::string(GameTableUI::kScene2D));
    EXPECT_TRUE(SpawnManager::current()->isPlayingBoss);
    EXPECT_EQ(SoundManager::Instance().GetBGMVolume(), 1);
    const WalkingBoss::Walk& walk = Boss()->walk();
    // The walk's points are in the boss's own units and ScenePoint() turns them into scene
    // positions. Seen from above one such unit is kTopViewStep long, so the tolerances below have
    // to grow with it.
    const float unit = flat ? BossWalk::kTopViewStep : 1;
    EXPECT_NEAR(Boss()->node().position().x, Boss()->ScenePoint(walk.posOutLeft).x, unit / 2)
        << "it enters from the left";
    // Stops 0.3 s short of the first stun. The god of wealth has none, so 13 s is simply a moment
    // after his ten-second walk in.
    world.Run(stunAt > 0 ? stunAt - 0.3f : 13);
    BaseObject* body = FishManager::Instance().Find(id);
    ASSERT_TRUE(body);
    EXPECT_EQ(PosConverter::FishAt(PosConverter::ScreenOf(*body)), body)
        << "a shot finds it " << PosConverter::FishAt(PosConverter::ScreenOf(*body))->id() << " "
        << PosConverter::ScreenOf(*PosConverter::FishAt(PosConverter::ScreenOf(*body))).x << ","
        << PosConverter::ScreenOf(*PosConverter::FishAt(PosConverter::ScreenOf(*body))).y << " "
        << PosConverter::FishAt(PosConverter::ScreenOf(*body))->node().WorldPosition().z << " at "
        << PosConverter::ScreenOf(*body).x << "," << PosConverter::ScreenOf(*body).y;
    // Released only now, so that the fish are still unstunned at the check below and living when
    // the attack comes. Ten times the boss's id, 9010 and 9011 for boss 901, keeps their ids clear
    // of the bosses' 901 to 906.
    Swim(id * 10, 2);
    EXPECT_EQ(Stunned(), 0);
    world.Run(0.5f);
    if (stunAt > 0) EXPECT_EQ(Stunned(), 2) << "the attack stuns every fish";
    // Brings the time since the notice to just under the stay. For the centaur 13.2 + 0.5 + 55.8 =
    // 69.5 s of 71, for the god of wealth 13 + 0.5 + 50.3 = 63.8 s of 65. The boss is still
    // walking then, hence the wide tolerance on its position, and the 3 s that follow carry it
    // past its end.
    world.Run(stay - 0.2f - (stunAt > 0 ? stunAt : 13) - 1.5f);
    ASSERT_TRUE(Boss());
    EXPECT_TRUE(FishManager::Instance().Find(id)) << "still there just before its time";
    EXPECT_NEAR(Boss()->node().position().x, Boss()->ScenePoint(walk.posOutLeft).x, 2.5f * unit)
        << "it walks off on the side it came from";
    world.Run(3);
    EXPECT_FALSE(FishManager::Instance().Contains(id)) << "let go as not dead";
    EXPECT_FALSE(Boss());
    EXPECT_FALSE(SpawnManager::current()->isPlayingBoss);
    EXPECT_FALSE(SpawnManager::current()->isCollectingFishForGoldBar);
    EXPECT_FLOAT_EQ(SoundManager::Instance().GetBGMVolume(), 0.6f);
    world.Run(3);
    EXPECT_FALSE(TableBackground::Instance()->isBackgroundDark) << "the sea is light again";
  }
}

TEST_F(Walkers, TheSeaClearsFourTimesAsFastWhileABossIsAnnouncedAndNotAfterTheRoomHasGone) {
  // Sent without Announce(), which would return only after the rush is over.
  sink().dealAddBossFishInfo({.bossType = FISH_BOSS_KIND_102, .bossID = 905});
  EXPECT_EQ(TweenTimeScale(), 4);
  world.Run(5.1);
  EXPECT_EQ(TweenTimeScale(), 1);
  sink().dealAddBossFishInfo({.bossType = FISH_BOSS_KIND_59, .bossID = 906});
  world.Run(1);
  // The tween time scale is not a part of the room, so leaving in the middle of a notice does not
  // reset it by itself; left at 4, it would speed up the tweens of the next room as well.
  Service<Scenes>().Load(GameTableUI::kSceneCC);
  world.Run(0.3);
  EXPECT_EQ(TweenTimeScale(), 1) << "a room left during the rush leaves no rush behind";
}

TEST_F(Walkers, AFairyKilledMidAttackFallsAtHerDeathPointBlinksRedAndLightsTheSea) {
  Announce(FISH_BOSS_KIND_34, 910, BOSS_BEGIN_RIGHT_SIDE);
  ASSERT_TRUE(Boss());
  EXPECT_EQ(Boss()->node().position(), Vec3(18, 0.5f, 10)) << "from the right";
  world.Run(2);
  EXPECT_TRUE(TableBackground::Instance()->isBackgroundDark) << "she darkens the sea for her visit";
  // Walk-in 11 s; 8 s into her attack her second dance shows.
  world.Run(9 + 8);
  // Together with the 2 s above this is 19 s after the notice, half a second before the 19.5 s at
  // which the fairy's attack stuns in the table of the whole-stay test.
  const Ref<Node> second = world.Find("TienNuSkill2");
  ASSERT_TRUE(second);
  EXPECT_TRUE(second->active());
  sink().dealBossFishDie({.bossID = 910, .userID = kMe, .fishScore = 5000, .userFishScore = 15'000});
  // userFishScore is the player's balance after the prize, not the prize: 5000 were won, and the
  // seat now shows 15,000.
  EXPECT_EQ(GameTableUI::Instance()->Me()->money(), 15'000);
  ASSERT_TRUE(Boss());
  EXPECT_TRUE(Boss()->dead());
  // Read without a step in between, so the jump to the death point has to happen while the message
  // is handled.
  EXPECT_EQ(Boss()->node().position(), Vec3(2, 0, 6));
  const Ref<MeshView> mesh = Boss()->node().GetBelow<MeshView>();
  ASSERT_TRUE(mesh);
  world.Run(0.02);
  EXPECT_EQ(mesh->color().r, WalkingBoss::kDeadRed) << "the blink starts on the dead look";
  world.Run(0.6);
  EXPECT_LT(mesh->color().r, 2) << "then the normal look";
  world.Run(3);
  EXPECT_EQ(Stunned(), 0) << "a dead fairy stuns nothing more";
  world.Run(3);
  EXPECT_FALSE(Boss());
  EXPECT_FALSE(world.Find("TienNuSkill2")) << "her effects go with her";
  EXPECT_FALSE(SpawnManager::current()->isPlayingBoss);
  world.Run(3);
  EXPECT_FALSE(TableBackground::Instance()->isBackgroundDark);
}

TEST_F(Walkers, TheCarriedFishWaitOutOfSightAndGoWithTheirBoss) {
  const CMD_S_ChildFishTrace children[] = {{.init_count = 3, .fish_kind = FISH_KIND_4, .fish_id = 951},
                                           {.init_count = 3, .fish_kind = FISH_KIND_5, .fish_id = 952}};
  // Children that arrive before their parent are dropped, not kept for later, which is why the
  // same message is sent again once the boss is there.
  sink().dealAddChildFishInfo(920, children);
  EXPECT_FALSE(FishManager::Instance().Contains(951)) << "no parent yet";
  Announce(FISH_BOSS_KIND_102, 920);
  sink().dealAddChildFishInfo(920, children);
  std::set<int> named;
  // The pick is random. If both fish are equally likely, 40 draws miss one of them about twice in
  // 2 to the power of 40, so the test does not fail by chance.
  for (int hit = 0; hit < 40; ++hit) named.insert(FishManager::Instance().RandomChildOf(920));
  EXPECT_EQ(named, (std::set<int>{951, 952})) << "a hit on the boss may name any of its fish, the last one too";
  EXPECT_GT(FishManager::Instance().Find(951)->node().position().z, 50) << "parked far behind the sea";
  // Killed, the centaur takes them along.
  sink().dealBossFishDie({.bossID = 920, .userID = kMe, .fishScore = 1, .userFishScore = 10'001});
  world.Run(6);
  EXPECT_TRUE(FishManager::Instance().ChildrenOf(920).empty());
  // With no children left the answer is 0, which stands for no fish.
  EXPECT_EQ(FishManager::Instance().RandomChildOf(920), 0);
  EXPECT_FALSE(FishManager::Instance().Find(951));
}

struct SeatsIn3D : CCRoom {
  SeatsIn3D() : CCRoom(kMe, {{703, 3}}, GameTableUI::kScene3D) {}
};

TEST_F(SeatsIn3D, OnlyTheOwnCentaurShotFillsTheOwnTargetsAndHoldsTheCannon) {
  HoldFish({{30, Vec2(0)}, {31, Vec2(0)}});
  // In the sea, under the screen points where the arrows land.
  FishManager::Instance().Find(30)->node().SetPosition(PosConverter::WorldOf(Vec2(640, 400), 6));
  FishManager::Instance().Find(31)->node().SetPosition(PosConverter::WorldOf(Vec2(700, 380), 6));
  SkillManager& skills = *SkillManager::Instance();
  // The other seat's shot has to come first: the list of targets is empty only until the own shot
  // fills it. The 1 s that follows is longer than the 0.875 s the effect takes, so its splits have
  // landed when the list is looked at.
  ASSERT_TRUE(skills.PlaySkillEffect(3, GUN_SKILL_CENTAUR, {640, 400}, {}));
  world.Run(1);
  EXPECT_TRUE(skills.deadFishListOfCentaur.empty()) << "another seat's arrow only draws";
  EXPECT_FALSE(skills.IsPlayingEffect());
  ASSERT_TRUE(skills.PlaySkillEffect(0, GUN_SKILL_CENTAUR, {640, 400}, {}));
  EXPECT_TRUE(skills.IsPlayingEffect());
  // Just past the 0.875 s after which the splits have landed; looked at earlier, the list could
  // still be short.
  world.Run(0.9);
  EXPECT_EQ(skills.deadFishListOfCentaur.size(), 2u) << "the own arrow splits onto the fish around it";
}

std::vector<CMD_S_FishTrace> Small(int firstId, int count, FishKind kind) {
  std::vector<CMD_S_FishTrace> traces;
  for (int i = 0; i < count; ++i)
    traces.push_back({.init_pos = {{{-100, 360}, {640, 360}, {1380, 360}}},
                      .init_count = 3,
                      .fish_kind = kind,
                      .fish_id = firstId + i});
  return traces;
}

struct GoldBars : Walkers {
  explicit GoldBars(const char* scene = GameTableUI::kScene3D) : Walkers(scene) {}
  int Bars() const {
    int bars = 0;
    // A bar is an ordinary registered fish whose node also carries a GoldBar, so flying and landed
    // bars are both counted until they leave the sea.
    for (BaseObject* fish : FishManager::Instance().Living()) bars += fish->node().Peek<GoldBar>() != nullptr;
    return bars;
  }
  // The whole visit of the god of wealth, kept free of anything that depends on the view so that
  // both fixtures can run it. The times build on one another, so a changed wait shifts all the
  // checks after it.
  void RainsTurnKeptFishIntoBars() {
    sink().dealAddBossFishInfo({.bossType = FISH_BOSS_KIND_59, .bossID = 930});
    SpawnManager& spawner = *SpawnManager::current();
    EXPECT_TRUE(spawner.isCollectingFishForGoldBar) << "from the notice on";
    sink().dealAddFishInfo(Small(1000, 12, FISH_KIND_2));
    sink().dealAddFishInfo(Small(1100, 5, FISH_KIND_3));
    sink().dealAddFishInfo(Small(1200, 3, FISH_KIND_9));
    world.Run(0.2);
    // Of the 17 small fish sent, the first fifteen are kept: 1000 to 1011 and 1100 to 1102. So
    // 1103 is the first of its kind to swim, and the three of kind 9 are not kept at all.
    EXPECT_EQ(spawner.listFishBecomeGoldBar.size(), 15u);
    EXPECT_FALSE(FishManager::Instance().Contains(1000)) << "kept, not shown";
    EXPECT_TRUE(FishManager::Instance().Contains(1103)) << "beyond fifteen they swim";
    EXPECT_TRUE(FishManager::Instance().Contains(1200)) << "bigger fish swim";
    world.Run(5);
    ASSERT_TRUE(Boss());
    // The walk in takes ten seconds; the first rain of three waves asks for ten bars over 4.5 s.
    world.Run(9.7);
    // At 0.2 + 5 + 9.7 = 14.9 s after the notice the walk in is all but over. The next 5 s cover
    // the 4.5 s of the first rain, which takes ten of the fifteen kept fish and leaves five.
    EXPECT_EQ(Bars(), 0);
    world.Run(5);
    EXPECT_EQ(Bars(), 10);
    EXPECT_EQ(spawner.listFishBecomeGoldBar.size(), 5u);
    BaseObject* bar = FishManager::Instance().Find(1000);
    ASSERT_TRUE(bar) << "a bar is registered as its fish";
    EXPECT_EQ(bar->kind(), FISH_KIND_2);
    EXPECT_FALSE(bar->node().Need<GoldBar>().flying()) << "it has landed and swims away";
    // The second rain begins half a minute later, out of the five fish left; killed in it, he rains no more.
    world.Run(15 + 15 - 0.2f);
    EXPECT_EQ(Bars(), 0) << "the first rain's bars have swum away";
    world.Run(0.7f);
    // How many bars have come out by now is not fixed, only that it is between one and four. The
    // number is remembered, since an unstopped rain would go on to five.
    const int made = Bars();
    EXPECT_GT(made, 0);
    EXPECT_LT(made, 5) << "the rain is under way";
    sink().dealBossFishDie({.bossID = 930, .userID = kMe, .fishScore = 1, .userFishScore = 10'001});
    world.Run(2);
    EXPECT_EQ(Bars(), made) << "a rain stops where it is";
    world.Run(3.5);
    EXPECT_FALSE(spawner.isCollectingFishForGoldBar);
    EXPECT_TRUE(spawner.listFishBecomeGoldBar.empty()) << "what became no bar is forgotten";
    EXPECT_EQ(Bars(), made) << "the bars made swim on";
    world.Run(6);
    EXPECT_EQ(Bars(), 0) << "and leave at the end of their way";
  }
};

TEST_F(GoldBars, TheGodOfWealthKeepsSmallFishAndRainsThemOutAsBars) { RainsTurnKeptFishIntoBars(); }

TEST_F(GoldBars, AKeptFishThatTheServerSaysWasCaughtNeverComesOutAsABar) {
  // Another seat's catch or its lightning chain may take a fish that the god of wealth keeps here: a bar of it would
  // swim uncatchable, taking every bullet that met it.
  sink().dealAddBossFishInfo({.bossType = FISH_BOSS_KIND_59, .bossID = 930});
  SpawnManager& spawner = *SpawnManager::current();
  sink().dealAddFishInfo(Small(1000, 5, FISH_KIND_2));
  world.Run(0.2);
  ASSERT_EQ(spawner.listFishBecomeGoldBar.size(), 5u);
  CMD_S_CatchFish_Skill caught{.chair_id = 0, .fish_id = 1001, .fish_kind = FISH_KIND_2};
  caught.detail.fish_score = 20;
  caught.detail.i64UserFishScore_ = 10'020;
  // Neither fish is registered while it is kept, so both kinds of catch message have to take it
  // out of the list by its id. Each carries the balance after the catch, 10,020 and then 10,040.
  sink().dealCatchFishSkill(caught);
  sink().dealSpecialSkillCatchFish({.user_id = kMe,
                                    .fish_id = 1003,
                                    .fish_kind = FISH_KIND_2,
                                    .skill_kind = SKILL_KIND_LIGHTNING_CHAIN,
                                    .fish_score = 20,
                                    .user_score = 10'040});
  std::vector<int> kept;
  for (const auto& [id, kind] : spawner.listFishBecomeGoldBar) kept.push_back(id);
  // The rest keep their order when fish are taken out from between them.
  EXPECT_EQ(kept, (std::vector<int>{1000, 1002, 1004}));
  // The first rain asks for ten bars; only the three fish still kept come out.
  world.Run(5 + 9.7 + 5);
  // A rain that asks for more than the list holds gives what there is: three bars for ten asked,
  // with no fish used twice.
  EXPECT_EQ(Bars(), 3);
  EXPECT_FALSE(FishManager::Instance().Contains(1001));
  EXPECT_FALSE(FishManager::Instance().Contains(1003));
}

struct GoldBarsFromAbove : GoldBars {
  GoldBarsFromAbove() : GoldBars(GameTableUI::kScene2D) {}
};

TEST_F(GoldBarsFromAbove, TheRainFallsOnTheFlatSeaToo) { RainsTurnKeptFishIntoBars(); }

}  // namespace
}  // namespace ZUVI
