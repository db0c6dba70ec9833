// Boss guns in the CC2D room: which a seat owns, how the own gun is armed and spent, what other seats' shots draw,
// and what the server's Medusa and Poseidon results do to the fish.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "engine/render/label.h"
#include "engine/scene/node.h"
#include "fish/bosses/boss_guns.h"
#include "fish/bosses/dragon_bullet.h"
#include "fish/bosses/skill_manager.h"
#include "fish/objects/base_object.h"
#include "fish/objects/fish_manager.h"
#include "fish/room/game_table_ui.h"
#include "fish/weapons/gun.h"
#include "tests/fish/cc_room_fixture.h"

namespace ZUVI {
namespace {

constexpr std::int32_t kMe = 701, kOther = 702;

CMD_S_SpecialGunInfoDetail Gun(int type, bool ready) {
  return {.idGun = type, .typeGun = type, .isAvaliable = ready, .bulletLeft = 1, .timeLeft = 60};
}

struct BossGunRoom : CCRoom {
  BossGunRoom() : CCRoom(kMe, {{kOther, 3}}) {}
  BossGuns& guns() { return *BossGuns::Instance(); }
  BaseObject& Find(int id) { return *FishManager::Instance().Find(id); }
};

TEST_F(BossGunRoom, TheServersListGivesAndTakesTheGunsAndTheCannonTakesOnlyAnOwnedOne) {
  sink().dealListSpecialGunsInfoDetail({.userID = kMe, .guns = {Gun(102, true), Gun(101, false), Gun(7, true)}});
  EXPECT_TRUE(guns().IsReady(0, 102));
  EXPECT_TRUE(guns().Has(0, 101));
  EXPECT_FALSE(guns().IsReady(0, 101));
  EXPECT_FALSE(guns().Has(0, 7)) << "not a boss gun";
  EXPECT_FALSE(guns().Has(3, 102)) << "another seat's list is its own";

  guns().SetGun(0, 105);
  EXPECT_EQ(guns().GunType(0), 0) << "a gun the seat does not own";
  guns().SetGun(0, 102);
  EXPECT_EQ(guns().GunType(0), 102);

  // The next list leaves the Centaur out: it is gone, and the cannon is the normal one again.
  sink().dealListSpecialGunsInfoDetail({.userID = kMe, .guns = {Gun(101, true)}});
  EXPECT_FALSE(guns().Has(0, 102));
  EXPECT_EQ(guns().GunType(0), 0);
}

TEST_F(BossGunRoom, AnArmedGunFiresOnceAndIsSpentWhileTheMedusaStaysReadyButBlocked) {
  sink().dealListSpecialGunsInfoDetail({.userID = kMe, .guns = {Gun(102, true), Gun(101, true)}});
  guns().SetGun(0, 102);
  ASSERT_TRUE(guns().FireByTouch({640, 400}));
  EXPECT_EQ(guns().armed(), 102);
  EXPECT_FALSE(guns().IsReady(0, 102)) << "the Centaur is spent when armed";
  EXPECT_FALSE(guns().FireByTouch({640, 400})) << "one shot at a time";
  world.Run(0.2);
  EXPECT_TRUE(world.Find("BulletCentaurMoving"));
  world.Run(1.0);
  EXPECT_EQ(guns().armed(), 0);
  // The server's next list says it is ready: within its block it stays spent.
  sink().dealListSpecialGunsInfoDetail({.userID = kMe, .guns = {Gun(102, true), Gun(101, true)}});
  EXPECT_FALSE(guns().IsReady(0, 102));
  world.Run(1.0);
  sink().dealListSpecialGunsInfoDetail({.userID = kMe, .guns = {Gun(102, true), Gun(101, true)}});
  EXPECT_TRUE(guns().IsReady(0, 102)) << "two seconds later it may fire again";

  guns().SetGun(0, 101);
  ASSERT_TRUE(guns().FireByTouch({640, 400}));
  EXPECT_TRUE(guns().IsReady(0, 101)) << "the Medusa stays ready until its bullet hits";
  world.Run(0.5);
  EXPECT_FALSE(guns().FireByTouch({640, 400})) << "but not within its block";
  world.Run(2);
  EXPECT_TRUE(guns().FireByTouch({640, 400}));
}

TEST_F(BossGunRoom, TheMedusaStonesEveryListedFishForTenSecondsAndThePoseidonChainsThemInTurn) {
  HoldFish(std::map<int, std::pair<FishKind, Vec2>>{{10, {FISH_KIND_3, {400, 300}}},
                                                    {11, {FISH_KIND_5, {800, 300}}},
                                                    {12, {FISH_KIND_23, {900, 500}}},
                                                    {13, {FISH_BOSS_KIND_36, {300, 500}}}});
  sink().dealUserUseSkillGunBoss({.chair_id = 3, .bullet_id = 5, .bullet_type = 101, .fishIds = {10, 12, 13, 99}});
  EXPECT_TRUE(Find(10).IsStone());
  EXPECT_TRUE(Find(12).IsStone()) << "the server chose it: the bomb fish too";
  EXPECT_FALSE(Find(13).IsStone()) << "a boss takes no state of any kind";
  world.Run(9.5);
  EXPECT_TRUE(Find(10).IsStone());
  world.Run(0.6);
  EXPECT_FALSE(Find(10).IsStone());

  // Freed, the first fish has swum beyond the screen's inner part: the chain does not reach it, and the next keeps
  // its own turn, a fifth of a second on.
  sink().dealUserUseSkillGunBoss({.chair_id = 3, .bullet_id = 6, .bullet_type = 103, .fishIds = {10, 11}});
  world.Run(0.05);
  EXPECT_FALSE(Find(10).IsStunned());
  EXPECT_FALSE(Find(11).IsStunned());
  world.Run(0.2);
  EXPECT_TRUE(Find(11).IsStunned()) << "its place in the list sets its time";
  Find(11).EndStun();
  ASSERT_TRUE(FishManager::Instance().Find(10));
  for (const auto& [id, at] : {std::pair{10, Vec2(400, 300)}, {11, Vec2(800, 300)}}) {
    Find(id).Pause();
    Find(id).node().SetPosition(Vec3(at, Find(id).node().position().z));
  }

  // The chain leaps from seat 3's cannon to each fish in turn, a fifth of a second apart, and stuns it in CC2D.
  sink().dealUserUseSkillGunBoss({.chair_id = 3, .bullet_id = 7, .bullet_type = 103, .fishIds = {10, 11}});
  world.Run(0.05);
  EXPECT_TRUE(Find(10).IsStunned());
  EXPECT_FALSE(Find(10).IsFrozen()) << "stunned, not iced";
  EXPECT_FALSE(Find(11).IsStunned());
  EXPECT_TRUE(world.Find("PoseidonChain"));
  EXPECT_TRUE(world.Find("Effect_DebuffStun")) << "stars over its head";
  world.Run(0.2);
  EXPECT_TRUE(Find(11).IsStunned());
  Find(11).Die();
  world.Run(BossGuns::kStateSeconds);
  EXPECT_FALSE(Find(10).IsStunned());
  const Ref<Node> stars = world.Find("Effect_DebuffStun");
  EXPECT_TRUE(!stars || !stars->IsActive()) << "the stars go with the stun, or with the fish";

  // A fish gone from the list's second place leaves a gap in the times: the links come after 0, 0.4 and 0.6 s.
  HoldFish({{30, {400, 300}}, {31, {800, 300}}, {32, {600, 400}}});
  sink().dealUserUseSkillGunBoss({.chair_id = 3, .bullet_id = 8, .bullet_type = 103, .fishIds = {30, 98, 31, 32}});
  world.Run(0.05);
  EXPECT_TRUE(Find(30).IsStunned());
  world.Run(0.3);
  EXPECT_FALSE(Find(31).IsStunned());
  world.Run(0.1);
  EXPECT_TRUE(Find(31).IsStunned());
  EXPECT_FALSE(Find(32).IsStunned());
  world.Run(0.2);
  EXPECT_TRUE(Find(32).IsStunned());

  // An empty result changes nothing.
  sink().dealUserUseSkillGunBoss({.chair_id = 3, .bullet_id = 7, .bullet_type = 101});
}

TEST_F(BossGunRoom, AnotherSeatsShotDrawsWithItsGunAndLeavesTheOwnTargetsAlone) {
  HoldFish(std::map<int, std::pair<FishKind, Vec2>>{{20, {FISH_KIND_3, {640, 420}}}, {21, {FISH_KIND_4, {700, 380}}}});
  sink().dealGameSkillFire({.chair_id = 3, .bullet_id = 9, .skillKind = GUN_SKILL_CENTAUR, .posX = 640, .posY = 400},
                           false);
  EXPECT_EQ(guns().GunType(3), 102) << "the seat takes the gun it fires";
  world.Run(0.2);
  EXPECT_TRUE(world.Find("BulletCentaurMoving"));
  world.Run(0.4);
  EXPECT_TRUE(SkillManager::Instance()->deadFishListOfCentaur.empty());
  EXPECT_FALSE(SkillManager::Instance()->IsPlayingEffect());

  sink().dealGameSkillFire({.chair_id = 3, .bullet_id = 10, .skillKind = GUN_SKILL_MERMAID, .posX = 640, .posY = 300},
                           false);
  world.Run(0.3);
  EXPECT_TRUE(world.Find("MermaidSpecialEffect"));
  EXPECT_EQ(guns().GunType(3), 104);
}

}  // namespace
}  // namespace ZUVI

namespace ZUVI {
namespace {

TEST_F(BossGunRoom, TheDragonGunShowsItsChargeWhileInHandAndFansItsAllowance) {
  sink().dealUserUseDragonGun(
      {.UserID = kMe, .Count = 3, .Target = 4, .CurrentLevel = 2, .IsAvailable = true, .LimitBullet = 3});
  EXPECT_TRUE(guns().IsReady(0, GUN_SKILL_DRAGON));
  guns().SetGun(0, GUN_SKILL_DRAGON);
  world.Run(0.4);
  const Ref<Node> view = world.Find("DragonGunProgress");
  ASSERT_TRUE(view);
  EXPECT_EQ(view->Find<Label>("Level")->text(), "Dragon gun · level 2");
  // Three quarters of the way through the third level: its bar spans all three, with two glows lit.
  EXPECT_NEAR(view->Find("Fill")->scale().x, (2 + 0.75f) / 3, 0.01f);
  EXPECT_TRUE(view->Find("Glow1")->active());
  EXPECT_FALSE(view->Find("Glow2")->active());

  ASSERT_TRUE(guns().FireByTouch({640, 400}));
  world.Run(0.3);
  int bullets = 0;
  world.scene().Walk([&](Node& node) { bullets += node.Peek<BulletDragon>() != nullptr; });
  EXPECT_EQ(bullets, 3);
  EXPECT_TRUE(guns().IsReady(0, GUN_SKILL_DRAGON)) << "ready until the server says its bullets are gone";
  sink().dealUserUseDragonSkill({.ChairID = 0, .SkillKind = 107, .RemainQuantity = 0, .BulletID = {1, 2, 3}});
  EXPECT_FALSE(guns().IsReady(0, GUN_SKILL_DRAGON));
}

TEST(DragonFan, TurnsItsBulletsAroundTheAimByTheSpreadOverOneLess) {
  // count -> the turn of each bullet
  const std::vector<std::pair<int, std::vector<float>>> fans{
      {1, {0}}, {2, {0, 0}}, {3, {0, -60, 60}}, {4, {0, 0, 40, -40}}, {5, {0, -30, 30, -60, 60}}};
  for (const auto& [count, turns] : fans) {
    for (int i = 0; i < count; ++i) EXPECT_FLOAT_EQ(BulletDragon::TurnOf(i, count), turns[i]) << count << " " << i;
  }
  // However wide, a fan keeps inside its 120 degrees.
  for (int count = 1; count <= 15; ++count) {
    for (int i = 0; i < count; ++i)
      EXPECT_LE(std::abs(BulletDragon::TurnOf(i, count)), BulletDragon::kSpread / 2 + 1e-3f) << count;
  }
  EXPECT_EQ(BossGuns::DragonBullets(0), 0) << "a limit of nothing fires nothing";
  EXPECT_EQ(BossGuns::DragonBullets(40), 15) << "and no more than the record holds";
}

}  // namespace
}  // namespace ZUVI
