// Where the game server's fish-room notices arrive: it lets them through to the table while a room is loaded.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "net/game_callback.h"

namespace ZUVI {

// Takes the room's notices through the `IGameCallback` interface, so a caller needs only the
// installed service and not this class. The server is not the sole source: the tutorial calls the
// same methods with messages it makes up, so its practice sea runs through the handlers a real
// room uses. The public fields carry what came too early for the table: plain values in `config`
// and `cannons`, whole calls in `heldRounds`. The table takes them up after it stands, which makes
// the order of arrival part of the contract.
class FishRoomSink : public IGameCallback {
 public:
  // The span only borrows the traces, so whatever outlives the call must be copied out. The
  // tutorial passes a span of one over a local variable of its spawn task.
  void dealAddFishInfo(std::span<const CMD_S_FishTrace> traces) override;
  void dealListContextTemplate(const CMD_S_ListContextTemplate& list) override;
  void dealCurrentContextTemplate(const CMD_S_CurrentContextTemplate& current) override;
  void dealGameFire(const CMD_S_UserFire& shot, bool bMeFire) override;
  // `fish_score` is the win alone, while the tutorial fills `i64UserFishScore_` with the balance
  // after it. A kill at bet 100 that wins 2500 first costs 5 x 100 = 500, so the balance sent is
  // 2000 higher than before.
  void dealCatchFishSkill(const CMD_S_CatchFish_Skill& caught) override;
  void dealCatchSpecialFish(const CMD_S_CatchRedFishResult& result) override;
  // The tutorial calls this once its overlay is up, with a list of one skill and the score that
  // earns it.
  void onReceiveSkillInfo(const CMD_S_Skill_GetInfo& info) override;
  void dealSwitchScene(const CMD_S_SwitchScene& tide) override;
  void dealGameSkillFire(const CMD_C_Skill_UserFire& shot, bool bMeFire) override;
  void dealAddRedFishInfo(const CMD_S_RedFishTrace& trace) override;
  void dealAddBossFishInfo(const CMD_S_BossFishTrace& boss) override;
  // As with `dealAddFishInfo`, the children are borrowed for the length of the call.
  void dealAddChildFishInfo(int parentId, std::span<const CMD_S_ChildFishTrace> children) override;
  void dealBossFishDie(const CMD_S_BossFishDie& death) override;
  void updateBossFish(const CMD_S_InfoHitBoss& blood) override;
  void dealListSpecialGunsInfoDetail(const CMD_S_ListSpecialGunInfoDetail& list) override;
  void dealUserUseDragonGun(const CMD_S_NormalDragonBulletUse& info) override;
  void dealUserUseDragonSkill(const CMD_S_ReceiveSpecialDragonBullet& shot) override;
  void dealSpecialSkillCatchFish(const CMD_S_SpecialSkillCatchFishResult& result) override;
  void dealUserUseSkillGunBoss(const CMD_S_UseSkillGunBossSpecial& result) override;
  void dealMiniGameOpenImage(const CMD_S_BonusGameInfo& info) override;
  void dealBonusGameBegin(const CMD_S_BonusGameBegin& begin) override;
  void dealXocRuaDetail(const CMD_S_XocRuaBonus& start) override;
  void dealXocRuaResult(const CMD_S_XocRuaBonusResult& result) override;
  void dealMiniGameDetail(const CMD_S_MiniGame_Header& header) override;
  void dealBonusGameThanTaiResult(const CMD_S_BonusGameThanTaiResult& result) override;
  void dealMiniGameOpenImageResult(const CMD_S_OpenImageResult& result) override;
  void dealBonusGameZuvIzovResult(const CMD_S_BonusGameZuvIzovResult& result) override;
  void dealSetUserCannonNum(int seatNo, int value) override;
  void dealSetGameConfig(const CMD_S_GameConfig& config) override;
  void dealUpdateUserCoin(const CMD_S_UpdateUserCoinIngame& coins) override;
  // Takes the same message type as `dealCatchFishSkill`, so the compiler cannot tell a mix-up of
  // the two.
  void dealFreeAward(const CMD_S_CatchFish_Skill& award) override;
  void dealTimeOutFreeBullet(const CMD_S_Time_Out_Free_Bullet_info& info) override;
  void kickUser(const DL_GM_KickUser& kick) override;
  void dealReceiveUserInfoWhenReconnect(const InfoPlayersInRoomWhenReconnect& info) override;
  void dealUserUseItem(const CMD_S_UserUseItem& item) override;
  void dealUserUseItemWithTarget(const CMD_S_UserUseItemWithTarget& item) override;
  void dealUserReceiveItem(const CMD_S_ReceiveItem& item) override;
  void dealLevelUpAward(const CMD_S_LevelUp& info) override;
  void dealUserReceiveAwardCommon(const CMD_S_UserReceiveAward& awards) override;
  void dealAreaBonusDetail(const CMD_S_AreaBegin& begin) override;
  void dealAreaBonusEnd(const CMD_S_AreaEnd& end) override;
  void dealAddFishSpecial(const CMD_S_AddFishSpecial& fish) override;
  void dealCatchFishSpecial(const CMD_S_CatchFishSpecial& fish) override;
  void dealGemUp(const CMD_S_GemUp& gems) override;
  void dealGemLeaveRoom(const CMD_S_GemLeaveRoom& gems) override;
  void dealReceiveMissionInfo(const CMD_S_MissionInfo& list) override;
  void dealReceiveMissionReward(const CMD_S_MissionRewardInfo& reward) override;
  void dealUpdateMissionInfo(const CMD_S_UpdateMissionInfo& update) override;
  void dealUpdateDailyMissionInfo(const CMD_S_UpdateDailyMissionInfo& update) override;

  /// What the room was told before its scene had loaded, for the table to start from.
  std::optional<CMD_S_GameConfig> config;
  // The braces start all six at 0. Valid indexes are 0 to 5, and `operator[]` does not check them.
  std::array<int, 6> cannons{};
  /// The desk's rounds (a lucky spin, a dish game, an arena's start and end) that came before the room's table
  /// stood, oldest first: the table plays them once it is up.
  std::vector<std::function<void()>> heldRounds;
  // Needs the table to stand, since the held calls act on it. Their order matters: an arena's end
  // must not run before its start. A held call runs after its handler has returned, so it must own
  // a copy of the message and not a reference.
  void PlayHeldRounds();
};

/// Makes the sink the world's `IGameCallback`.
void InstallFishRoom(World& world);
/// The installed sink, or null.
FishRoomSink* TheFishRoomSink();

}  // namespace ZUVI
