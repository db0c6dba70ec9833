// What the Medusa does to the CC2D room: her arrows stone the fish on the side she looks at, and her gaze stones a
// row of cannons, which cannot fire until the stone ends ten seconds later.
#include <gtest/gtest.h>

#include <map>

#include "engine/scene/node.h"
#include "fish/bosses/boss_room_effects.h"
#include "fish/objects/base_object.h"
#include "fish/objects/fish_manager.h"
#include "fish/room/game_table_ui.h"
#include "fish/weapons/gun.h"
#include "tests/fish/cc_room_fixture.h"

namespace ZUVI {
namespace {

constexpr std::int32_t kMe = 1001, kOther = 1002;

struct MedusaRoom : CCRoom {
  MedusaRoom() : CCRoom(kMe, {{kOther, 3}}) {}
};

TEST_F(MedusaRoom, HerArrowsStoneTheFishOnTheSideSheLooksAtAndHerGazeARowOfCannons) {
  HoldFish({{10, {900, 360}}, {11, {300, 360}}, {12, {700, 650}}});
  BossRoomEffects& effects = *BossRoomEffects::Instance();
  effects.PlayFishTurnStonedEffectWhenShot({600, 360}, true);
  EXPECT_TRUE(FishManager::Instance().Find(10)->IsStone());
  EXPECT_FALSE(FishManager::Instance().Find(11)->IsStone()) << "behind her";
  EXPECT_FALSE(FishManager::Instance().Find(12)->IsStone()) << "outside the cone";

  effects.SetPlayerToStone(true, true);
  Gun& mine = *GameTableUI::Instance()->Me()->gun();
  EXPECT_TRUE(effects.IsStone(0));
  EXPECT_TRUE(GameTableUI::Instance()->Me()->StoneState);
  EXPECT_FALSE(effects.IsStone(3)) << "the top row is untouched";
  EXPECT_EQ(mine.Shoot({640, 400}, 50'000), Gun::Refusal::None) << "a stone cannon fires on, its aim mirrored";
  world.Run(10.1);
  EXPECT_FALSE(effects.IsStone(0));
  EXPECT_FALSE(FishManager::Instance().Find(10)->IsStone());
  EXPECT_EQ(mine.Shoot({640, 400}, 50'000), Gun::Refusal::None);
}

TEST_F(MedusaRoom, ASecondGazeKeepsTheFirstsTenSecondsAndTheGazeLetsGoOfTheLock) {
  GameTableUI& table = *GameTableUI::Instance();
  BossRoomEffects& effects = *BossRoomEffects::Instance();
  table.lockFishReady();
  ASSERT_TRUE(table.IsReadyLock());
  effects.SetPlayerToStone(true, true);
  EXPECT_FALSE(table.IsReadyLock()) << "no lock is being picked on a cannon of stone";
  world.Run(5);
  effects.SetPlayerToStone(true, true);
  world.Run(5.1);
  EXPECT_FALSE(effects.IsStone(0)) << "ten seconds after the first gaze";
}

}  // namespace
}  // namespace ZUVI
