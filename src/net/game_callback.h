// Where the game server's notices go. The fish room derives from this, and the records have been checked by then.
#pragma once

#include <span>

#include "engine/scene/world.h"
#include "net/wire/records/bonus.h"
#include "net/wire/records/catches.h"
#include "net/wire/records/connection.h"
#include "net/wire/records/equipment.h"
#include "net/wire/records/fish.h"
#include "net/wire/records/room.h"
#include "net/wire/records/room_control.h"
#include "net/wire/records/shots.h"

namespace ZUVI {

/// A service: `world.Provide<IGameCallback>(...)`. Until then, and for what is not overridden, a notice has no effect.
/// Records and lists are valid only during the call.
class IGameCallback : public Object {
 public:
  /// Set for good by the first template notice of a game server: fish-trace templates are in use.
  static inline bool enableContextFishTemplate = false;

  // Entering and reconnecting.
  virtual void dealSetSceneStyle(SceneStyle) {}
  virtual void dealSetUserCannonNum(int /*seatNo*/, int /*value*/) {}
  virtual void dealReceiveUserInfoWhenReconnect(const InfoPlayersInRoomWhenReconnect&) {}

  // The room's play.
  virtual void dealAddFishInfo(std::span<const CMD_S_FishTrace>) {}
  virtual void dealAddChildFishInfo(int /*parentId*/, std::span<const CMD_S_ChildFishTrace>) {}
  virtual void dealGameFire(const CMD_S_UserFire&, bool /*bMeFire*/) {}
  virtual void dealGameSkillFire(const CMD_C_Skill_UserFire&, bool /*bMeFire*/) {}
  virtual void dealSpecialSkillCatchFish(const CMD_S_SpecialSkillCatchFishResult&) {}
  virtual void dealLockFishTimeOut() {}
  virtual void dealEndScene() {}
  virtual void dealSetGameConfig(const CMD_S_GameConfig&) {}
  virtual void dealStockOperateResult(const CMD_S_StockOperateResult&) {}
  virtual void dealUpdateContorlList(const S_C_UPDATE_CONTROL_INFO&) {}
  virtual void dealUpdateSpecialList(const S_C_UPDATE_SPECIAL_INFO&) {}
  virtual void dealSetSwitchInfo(const S_C_SWITCH_INFO&) {}
  virtual void kickUser(const DL_GM_KickUser&) {}
  virtual void dealAddGroupFishInfo(const CMD_S_GroupFishTrace&) {}
  virtual void dealAddRedFishInfo(const CMD_S_RedFishTrace&) {}
  virtual void dealAddBossFishInfo(const CMD_S_BossFishTrace&) {}
  virtual void dealAddFishSpecial(const CMD_S_AddFishSpecial&) {}
  virtual void dealSwitchScene(const CMD_S_SwitchScene&) {}
  virtual void updateBossFish(const CMD_S_InfoHitBoss&) {}
  virtual void dealBossFishDie(const CMD_S_BossFishDie&) {}
  virtual void dealBulletTimeOut(const CMD_S_BulletIonTimeout&) {}
  virtual void dealTimeOutFreeBullet(const CMD_S_Time_Out_Free_Bullet_info&) {}
  virtual void dealUserUseDragonSkill(const CMD_S_ReceiveSpecialDragonBullet&) {}
  virtual void dealCatchFishSkill(const CMD_S_CatchFish_Skill&) {}
  virtual void dealFreeAward(const CMD_S_CatchFish_Skill&) {}
  virtual void dealCatchSpecialFish(const CMD_S_CatchRedFishResult&) {}
  virtual void dealCatchFishSpecial(const CMD_S_CatchFishSpecial&) {}
  virtual void dealCatchSweepFish(const CMD_S_CatchSweepFish&) {}
  virtual void dealCatchSweepFishResult(const CMD_S_CatchSweepFishResult&) {}
  virtual void dealCatchSweepFishResultEx(const CMD_S_CatchSweepFishResultEx&) {}
  virtual void dealUpdateUserCoin(const CMD_S_UpdateUserCoinIngame&) {}
  virtual void dealLevelUpAward(const CMD_S_LevelUp&) {}
  virtual void onReceiveSkillInfo(const CMD_S_Skill_GetInfo&) {}
  virtual void dealListSpecialGunsInfo(const CMD_S_ListSpecialGunInfo&) {}
  virtual void dealListSpecialGunsInfoDetail(const CMD_S_ListSpecialGunInfoDetail&) {}
  virtual void dealUserUseSkillGunBoss(const CMD_S_UseSkillGunBossSpecial&) {}
  virtual void dealUserUseDragonGun(const CMD_S_NormalDragonBulletUse&) {}

  // Bonus games.
  virtual void dealMiniGameDetail(const CMD_S_MiniGame_Header&) {}
  virtual void dealXocRuaDetail(const CMD_S_XocRuaBonus&) {}
  virtual void dealXocRuaResult(const CMD_S_XocRuaBonusResult&) {}
  virtual void dealAreaBonusDetail(const CMD_S_AreaBegin&) {}
  virtual void dealAreaBonusEnd(const CMD_S_AreaEnd&) {}
  virtual void dealMiniGameOpenImage(const CMD_S_BonusGameInfo&) {}
  virtual void dealBonusGameBegin(const CMD_S_BonusGameBegin&) {}
  virtual void dealMiniGameOpenImageResult(const CMD_S_OpenImageResult&) {}
  virtual void dealBonusGameThanTaiResult(const CMD_S_BonusGameThanTaiResult&) {}
  virtual void dealBonusGameZuvIzovResult(const CMD_S_BonusGameZuvIzovResult&) {}

  // Items, of the types that this client supports; gems, awards and missions.
  virtual void dealUserUseItem(const CMD_S_UserUseItem&) {}
  virtual void dealUserUseItemWithTarget(const CMD_S_UserUseItemWithTarget&) {}
  virtual void dealUserReceiveItem(const CMD_S_ReceiveItem&) {}
  /// From either server, and never empty.
  virtual void dealUserReceiveAwardCommon(const CMD_S_UserReceiveAward&) {}
  virtual void dealGemUp(const CMD_S_GemUp&) {}
  virtual void dealGemLeaveRoom(const CMD_S_GemLeaveRoom&) {}
  virtual void dealReceiveMissionInfo(const CMD_S_MissionInfo&) {}
  virtual void dealReceiveMissionReward(const CMD_S_MissionRewardInfo&) {}
  virtual void dealUpdateMissionInfo(const CMD_S_UpdateMissionInfo&) {}
  virtual void dealUpdateDailyMissionInfo(const CMD_S_UpdateDailyMissionInfo&) {}

  // Fish contexts. Either template notice also means that this room uses templates.
  virtual void dealContextSetup(const CMD_S_ContentSetup&) {}
  virtual void dealContextFishTrace(const CMD_S_ContentFishTrace&) {}
  virtual void dealListContextTemplate(const CMD_S_ListContextTemplate&) {}
  virtual void dealCurrentContextTemplate(const CMD_S_CurrentContextTemplate&) {}
};

}  // namespace ZUVI
