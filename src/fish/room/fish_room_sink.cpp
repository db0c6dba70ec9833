/*
 * Receives the game server's notices for a fish room and passes each to the part of the room that
 * plays it: the table, the bosses, the bonus games, the items, the missions or the arena. Nearly
 * every handler looks the table up afresh and drops the notice while the table's scene is not
 * loaded. The rounds that a whole desk shares are queued in heldRounds instead, and PlayHeldRounds
 * replays them in order of arrival. The cannon values, the game config, the own special guns and
 * the mission list are also kept when no table stands. The world owns the one sink, which is
 * registered under the IGameCallback interface.
 */
#include "fish/room/fish_room_sink.h"

#include "engine/scene/world.h"
#include "fish/bonus/bonus_progress.h"
#include "fish/bonus/lat_hinh.h"
#include "fish/bonus/spin_lucky.h"
#include "fish/bonus/than_tai_floors.h"
#include "fish/bonus/xoc_rua.h"
#include "fish/bonus/zuvizov_pick.h"
#include "fish/bosses/boss_guns.h"
#include "fish/bosses/boss_hp.h"
#include "fish/bosses/boss_spawner.h"
#include "fish/bosses/lightning_chain.h"
#include "fish/objects/context_fish_trace_manager.h"
#include "fish/objects/spawn_manager.h"
#include "fish/room/arena_layer.h"
#include "fish/room/battle_manager.h"
#include "fish/room/game_table_ui.h"
#include "fish/room/item_ingame_manager.h"
#include "fish/room/item_on_fish.h"
#include "fish/room/mission_manager.h"
#include "fish/room/reward_panel.h"
#include "fish/room/ui_mission_ingame.h"
#include "net/gamer_manager.h"

namespace ZUVI {
namespace {

// Null both when no table exists and when one exists whose scene is still loading, so a handler
// that gets a pointer may use the scene's nodes. The result is never stored, since the table can
// come and go between two notices.
GameTableUI* Table() {
  GameTableUI* table = GameTableUI::Instance();
  return table && table->sceneLoaded() ? table : nullptr;
}

/// How many of the desk's rounds are kept for a room that is not up yet; a server that sends more is dropped.
constexpr std::size_t kMostHeldRounds = 8;

}  // namespace

/// The rounds that every seat of a desk plays together (the lucky spin, the dish game, the arena) may begin while the
/// room is still loading: they are played at once once the room's table stands, and kept for it until then.
template <class Record, class Play>
void HoldOrPlay(std::vector<std::function<void()>>& held, const Record& record, Play play) {
  // Played directly, a round does not pass through the queue, so it would overtake rounds that are
  // still held. The order holds only if the queue is replayed as soon as the scene is loaded.
  if (GameTableUI* table = GameTableUI::Instance(); table && table->sceneLoaded()) return play(*table, record);
  // The limit is shared by all kinds of round, and the newest is the one that goes: with eight
  // held, a ninth is dropped and the first eight stay. A dish game's start and its result take two
  // of the eight places.
  if (held.size() >= kMostHeldRounds) return;
  // The record is captured by value, because the caller's reference need not outlive this notice
  // while the round may wait for the whole loading of the room.
  held.push_back([record, play] {
    // Only the table's existence is asked here, not whether its scene is loaded: choosing the
    // right moment is up to the caller of PlayHeldRounds.
    if (GameTableUI* table = GameTableUI::Instance()) play(*table, record);
  });
}

// To be called once the table's scene is loaded. The queue is emptied whether or not a table is
// found, so a call made too early loses the rounds.
void FishRoomSink::PlayHeldRounds() {
  // The list is swapped for an empty one before the loop, so a round that gets queued during the
  // replay goes into the new list and cannot invalidate the one being walked.
  for (const std::function<void()>& round : std::exchange(heldRounds, {})) round();
}

namespace {}  // namespace

void FishRoomSink::dealAddFishInfo(std::span<const CMD_S_FishTrace> traces) {
  if (GameTableUI* table = Table()) table->dealAddFishInfo(traces);
}
void FishRoomSink::dealListContextTemplate(const CMD_S_ListContextTemplate& list) {
  // Templates need a world but no table, so those that arrive while the room is still loading are
  // handled too.
  if (enableContextFishTemplate && World::Exists())
    ContextFishTraceManager::Instance().HandleListContextTemplate(list.FileNames.str());
}
void FishRoomSink::dealCurrentContextTemplate(const CMD_S_CurrentContextTemplate& current) {
  if (enableContextFishTemplate && World::Exists())
    ContextFishTraceManager::Instance().HandleCurrentContextTemplate(current);
}
void FishRoomSink::dealAddFishSpecial(const CMD_S_AddFishSpecial& fish) {
  GameTableUI* table = Table();
  // A fish that carries an item, told while the app is away, is not played: it is lost with its item.
  if (!table || !table->acceptsItemFish()) return;
  // The count must match the points filled in below: three points, indices 0 to 2, make the fish's
  // path. Fields not named here start at their defaults.
  CMD_S_FishTrace trace{.init_count = 3, .fish_kind = static_cast<FishKind>(fish.fishKind), .fish_id = fish.fishID};
  trace.init_pos[0] = {fish.x0, fish.y0};
  trace.init_pos[1] = {fish.x1, fish.y1};
  trace.init_pos[2] = {fish.x2, fish.y2};
  // The fish enters by the same way as an ordinary one, as a list of one. The span points at a
  // local, so it is valid only during this call.
  table->dealAddFishInfo(std::span(&trace, 1));
  // The item is attached after the fish has been handed to the table, under the same fish id, so
  // that the fish can already be there to carry it.
  if (ItemOnFish* items = ItemOnFish::Instance())
    items->AddItemToFish(fish.fishID, fish.fishKind, ItemOnFish::ItemIdOf(fish.more_info.raw()));
}
void FishRoomSink::dealCatchFishSpecial(const CMD_S_CatchFishSpecial& fish) {
  // Only type 3 is handled here; a notice of another type is ignored even when the table stands.
  if (!Table() || fish.Type != 3) return;
  if (ItemOnFish* items = ItemOnFish::Instance())
    items->dealCatchFishWithItem(fish, ItemOnFish::ItemIdOf(fish.more_info.raw()));
}
void FishRoomSink::dealGemUp(const CMD_S_GemUp& gems) {
  // The notice names a user, not a seat, so the seat is looked up first; a user who does not sit
  // at this table changes nothing.
  if (GameTableUI* table = Table())
    if (GamePlayer* seat = table->getPlayerFromUserId(gems.iUserID)) seat->SetGem(gems.iTotalGem);
}
void FishRoomSink::dealGemLeaveRoom(const CMD_S_GemLeaveRoom& gems) {
  GameTableUI* table = Table();
  const GamePlayer* mine = table ? table->Me() : nullptr;
  // Only the own user's total is recorded, and it replaces the earlier value instead of being
  // added to it. The notice for another player who leaves is ignored.
  if (mine && mine->UserID == gems.iUserID) BattleManager::Instance().GemGetWhenPlay = gems.iTotalGem;
}
void FishRoomSink::dealGameFire(const CMD_S_UserFire& shot, bool) {
  if (GameTableUI* table = Table()) table->dealGameFire(shot);
}
void FishRoomSink::dealCatchFishSkill(const CMD_S_CatchFish_Skill& caught) {
  if (GameTableUI* table = Table()) table->dealCatchFishSkill(caught);
}
void FishRoomSink::dealCatchSpecialFish(const CMD_S_CatchRedFishResult& result) {
  if (GameTableUI* table = Table()) table->dealCatchSpecialFish(result);
}
void FishRoomSink::dealAddRedFishInfo(const CMD_S_RedFishTrace& trace) {
  if (GameTableUI* table = Table()) table->dealAddRedFishInfo(trace);
}
void FishRoomSink::dealAddBossFishInfo(const CMD_S_BossFishTrace& boss) {
  if (Table()) BossSpawner::dealAddBossFishInfo(boss);
}
void FishRoomSink::dealAddChildFishInfo(int parentId, std::span<const CMD_S_ChildFishTrace> children) {
  const GameTableUI* table = Table();
  // The CC2D view gets no child fish: there the notice ends here, before the spawner is asked.
  if (!table || table->viewMode == EnumViewMode::ViewCC2D) return;
  if (SpawnManager* spawner = SpawnManager::current()) spawner->ReleaseChildFish(parentId, children);
}
void FishRoomSink::dealBossFishDie(const CMD_S_BossFishDie& death) {
  if (Table()) BossSpawner::dealBossFishDie(death);
}
void FishRoomSink::dealMiniGameOpenImage(const CMD_S_BonusGameInfo& info) {
  if (Table()) BonusProgress::ShowInfo(info);
}
void FishRoomSink::dealBonusGameBegin(const CMD_S_BonusGameBegin& begin) {
  if (Table()) BonusGames::dealBonusGameBegin(begin);
}
void FishRoomSink::dealXocRuaDetail(const CMD_S_XocRuaBonus& start) {
  // Start and result go through the same queue, so a result that arrives during loading is
  // replayed after its start, provided both found a place.
  HoldOrPlay(heldRounds, start,
             [](GameTableUI&, const CMD_S_XocRuaBonus& held) { BonusGames::dealXocRuaDetail(held); });
}
void FishRoomSink::dealXocRuaResult(const CMD_S_XocRuaBonusResult& result) {
  HoldOrPlay(heldRounds, result,
             [](GameTableUI&, const CMD_S_XocRuaBonusResult& held) { BonusGames::dealXocRuaResult(held); });
}
void FishRoomSink::dealMiniGameDetail(const CMD_S_MiniGame_Header& header) {
  HoldOrPlay(heldRounds, header,
             [](GameTableUI&, const CMD_S_MiniGame_Header& held) { BonusGames::dealMiniGameDetail(held); });
}
void FishRoomSink::dealBonusGameThanTaiResult(const CMD_S_BonusGameThanTaiResult& result) {
  if (Table()) BonusGames::dealBonusGameThanTaiResult(result);
}
void FishRoomSink::dealMiniGameOpenImageResult(const CMD_S_OpenImageResult& result) {
  if (Table()) BonusGames::dealMiniGameOpenImageResult(result);
}
void FishRoomSink::dealBonusGameZuvIzovResult(const CMD_S_BonusGameZuvIzovResult& result) {
  if (Table()) BonusGames::dealBonusGameZuvIzovResult(result);
}
void FishRoomSink::updateBossFish(const CMD_S_InfoHitBoss& blood) {
  if (Table()) BossHP::Show(blood);
}
void FishRoomSink::dealSwitchScene(const CMD_S_SwitchScene& tide) {
  if (GameTableUI* table = Table()) table->dealSwitchScene(tide);
}
void FishRoomSink::onReceiveSkillInfo(const CMD_S_Skill_GetInfo& info) {
  if (GameTableUI* table = Table()) table->onReceiveSkillInfo(info);
}
void FishRoomSink::dealGameSkillFire(const CMD_C_Skill_UserFire& shot, bool) {
  if (GameTableUI* table = Table()) table->dealGameSkillFire(shot);
}
void FishRoomSink::dealListSpecialGunsInfoDetail(const CMD_S_ListSpecialGunInfoDetail& list) {
  // The own guns may be listed before the room's scene is up: they are kept for the own seat's set-up.
  if (!Table() && list.userID == static_cast<std::int32_t>(GamerManager::Instance().UserInfo.dwUserID)) {
    // Keyed by gun type, so a list sent twice overwrites its entries and does not double them.
    // Another user's list that arrives this early is not kept.
    for (const CMD_S_SpecialGunInfoDetail& gun : list.guns) BattleManager::Instance().MySpecialGuns[gun.typeGun] = gun;
  }
  if (Table()) BossGuns::Instance()->dealListSpecialGunsInfoDetail(list);
}
void FishRoomSink::dealUserUseDragonGun(const CMD_S_NormalDragonBulletUse& info) {
  if (Table()) BossGuns::Instance()->dealUserUseDragonGun(info);
}
void FishRoomSink::dealUserUseDragonSkill(const CMD_S_ReceiveSpecialDragonBullet& shot) {
  if (Table()) BossGuns::Instance()->dealUserUseDragonSkill(shot);
}
void FishRoomSink::dealSpecialSkillCatchFish(const CMD_S_SpecialSkillCatchFishResult& result) {
  if (Table()) LightningChain::Instance()->dealSpecialSkillCatchFish(result);
}
void FishRoomSink::dealUserUseSkillGunBoss(const CMD_S_UseSkillGunBossSpecial& result) {
  if (Table()) BossGuns::Instance()->dealUserUseSkillGunBoss(result);
}
void FishRoomSink::dealSetUserCannonNum(int seatNo, int value) {
  // The value is recorded even without a table. A seat outside the array, such as -1 or one equal
  // to its size, skips the record but is still passed on to a loaded table.
  if (seatNo >= 0 && seatNo < static_cast<int>(cannons.size())) cannons[seatNo] = value;
  if (GameTableUI* table = Table()) table->dealSetUserCannonNum(seatNo, value);
}
void FishRoomSink::dealSetGameConfig(const CMD_S_GameConfig& given) {
  // Stored before the table is asked for, so a config that arrives during loading is not lost; a
  // later one replaces it whole.
  config = given;
  if (GameTableUI* table = Table()) table->dealSetGameConfig(given);
}
void FishRoomSink::dealUpdateUserCoin(const CMD_S_UpdateUserCoinIngame& coins) {
  if (GameTableUI* table = Table()) table->dealUpdateUserCoin(coins);
}
void FishRoomSink::dealFreeAward(const CMD_S_CatchFish_Skill& award) {
  if (GameTableUI* table = Table()) table->dealFreeAward(award);
}
void FishRoomSink::dealTimeOutFreeBullet(const CMD_S_Time_Out_Free_Bullet_info& info) {
  // The user may have left or sit elsewhere; a negative seat number means that nobody at this
  // table matches, and the bullet value is left alone.
  GameTableUI* table = Table();
  // The free or fast bullets of a seat at this table are over.
  if (!table || table->getSeatNoFromUserId(info.iUser) < 0) return;
  table->AwardBulletValue = 1;
  table->ReloadAwardValueForGun();
}
void FishRoomSink::kickUser(const DL_GM_KickUser& kick) {
  if (GameTableUI* table = Table()) table->kickUser(kick);
}

void FishRoomSink::dealReceiveUserInfoWhenReconnect(const InfoPlayersInRoomWhenReconnect& info) {
  if (GameTableUI* table = Table()) table->dealReceiveUserInfoWhenReconnect(info);
}

void FishRoomSink::dealUserUseItem(const CMD_S_UserUseItem& item) {
  if (GameTableUI* table = Table()) table->node().Need<ItemIngameManager>().dealUserUseItem(item);
}
void FishRoomSink::dealUserUseItemWithTarget(const CMD_S_UserUseItemWithTarget& item) {
  if (GameTableUI* table = Table()) table->node().Need<ItemIngameManager>().dealUserUseItemWithTarget(item);
}
void FishRoomSink::dealUserReceiveItem(const CMD_S_ReceiveItem& item) {
  if (GameTableUI* table = Table()) table->node().Need<ItemIngameManager>().dealUserReceiveItem(item);
}

void FishRoomSink::dealLevelUpAward(const CMD_S_LevelUp& info) {
  // The qualifier is needed: without it the name would resolve to this member function, which
  // would call itself without end.
  if (Table()) ZUVI::dealLevelUpAward(info);
}
void FishRoomSink::dealUserReceiveAwardCommon(const CMD_S_UserReceiveAward& awards) {
  if (Table()) ShowRewardNotLevelUp(RewardsOfAwards(awards.Awards), false);
}
void FishRoomSink::dealAreaBonusDetail(const CMD_S_AreaBegin& begin) {
  HoldOrPlay(heldRounds, begin, [](GameTableUI& table, const CMD_S_AreaBegin& held) {
    table.node().GetOrAdd<ArenaMatch>().playAreaAnimationBegin(held, held.users);
  });
}
void FishRoomSink::dealAreaBonusEnd(const CMD_S_AreaEnd& end) {
  // The match component is created here too if it is absent, so the end can be played even when
  // its begin was never played at this table.
  HoldOrPlay(heldRounds, end, [](GameTableUI& table, const CMD_S_AreaEnd& held) {
    table.node().GetOrAdd<ArenaMatch>().playAreaAnimationEnd(held, held.users);
  });
}
void FishRoomSink::dealReceiveMissionInfo(const CMD_S_MissionInfo& list) {
  MissionManager* missions = MissionManager::Instance();
  // Both the table and the manager must be up for the list to be processed at once. Otherwise the
  // static setter takes it, which needs no instance, so a list that comes before the room is not
  // dropped.
  if (Table() && missions) return missions->ProcessMissionInfo(list.MissionDetail);
  MissionManager::SetMissionInfo(list.MissionDetail);
}
void FishRoomSink::dealReceiveMissionReward(const CMD_S_MissionRewardInfo& reward) {
  // The manager's presence is the only condition here; the table is not asked for, unlike in most
  // handlers.
  if (MissionManager* missions = MissionManager::Instance()) missions->ProcessMissionReward(reward);
}
void FishRoomSink::dealUpdateMissionInfo(const CMD_S_UpdateMissionInfo& update) {
  if (MissionManager* missions = MissionManager::Instance())
    missions->UpdateMissionInfo(update.UserID, update.MissionType, update.MissionInfo.raw());
}
void FishRoomSink::dealUpdateDailyMissionInfo(const CMD_S_UpdateDailyMissionInfo& update) {
  if (!Table()) return;
  if (UIMissionInGameManager* cards = UIMissionInGameManager::Instance()) cards->AddItem(update);
}

// Ownership passes to the world, so the sink and whatever it holds in its queue last no longer
// than that world keeps the service.
void InstallFishRoom(World& world) { world.Provide<IGameCallback>(std::make_unique<FishRoomSink>()); }

// Null when there is no world, when no callback is registered, or when the registered callback is
// of another type; callers must check. The pointer is borrowed from the world and should not be
// kept past it.
FishRoomSink* TheFishRoomSink() {
  return World::Exists() ? dynamic_cast<FishRoomSink*>(World::Current().FindService<IGameCallback>()) : nullptr;
}

}  // namespace ZUVI
