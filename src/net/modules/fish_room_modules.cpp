// The modules that hand the fish room's notices to its sink.
#include "base/log.h"
#include "net/config/app_config.h"
#include "net/game_callback.h"
#include "net/modules/modules.h"
#include "net/servers.h"

namespace ZUVI {
namespace {

using namespace wire::game;

/// Some servers send this packed record with the padding of its natural layout behind it.
constexpr std::size_t kPaddedRedFishResult = 192;

// Looked up on each call, so no module holds a reference to the sink.
IGameCallback& Sink() { return Service<IGameCallback>(); }

/// For a body that is the record and nothing else.
template <class Record>
void Forward(BaseModule& module, wire::MessageId id, void (IGameCallback::*deal)(const Record&)) {
  // The member pointer is captured by value because the handler outlives this call. Only the sub
  // id is registered here: the main id is the one the module was built with, so an id of another
  // main does not belong in that module.
  module.OnExact<Record>(id.sub, [deal](const Record& record) { (Sink().*deal)(record); });
}

/// For a body of `least` to `most` bytes that begins with the record.
template <class Record>
void ForwardLeading(BaseModule& module, wire::MessageId id, void (IGameCallback::*deal)(const Record&),
                    std::size_t least = 0, std::size_t most = wire::kMaxMessageSize) {
  // The limits and the member pointer are copied into the handler, which runs long after this
  // function has returned.
  module.On(id.sub, [=](const MessageBase& message) {
    // Both limits are inclusive. With a least of the header's size plus 1, a body that is just the
    // header is dropped and one byte more lets it through.
    if (message.Data.size() < least || message.Data.size() > most) return;
    // A body that does not decode is dropped without a log. Bytes behind the record do not reach
    // the sink unless the record type itself takes them in.
    if (const auto record = wire::FromBytes<Record>(message.Data)) (Sink().*deal)(*record);
  });
}

/// Older servers end the record after the low half of the balance.
void onSkillCatchSpecialFishHandler(const MessageBase& message) {
  // Starts as zeros, so the bytes that a shorter body lacks read as 0 and not as garbage.
  std::array<std::uint8_t, wire::kSize<CMD_S_SpecialSkillCatchFishResult>> body{};
  // Takes the full size or up to 4 bytes less. The upper limit also keeps the copy below inside
  // the buffer.
  if (message.Data.size() > body.size() || message.Data.size() < body.size() - 4) return;
  std::ranges::copy(message.Data, body.begin());
  // The buffer has the record's full size whatever the message had, so the result is taken without
  // a test.
  auto record = wire::FromBytes<CMD_S_SpecialSkillCatchFishResult>(body).value();
  // Extends the sign of the low half into the missing upper one. A balance of -1 arrives as
  // FFFFFFFF and would read as 4294967295 with the zeros above it; the cast turns it back into -1.
  if (message.Data.size() < body.size()) record.user_score = static_cast<std::int32_t>(record.user_score);
  Sink().dealSpecialSkillCatchFish(record);
}

bool IsSupported(const auto& item) { return TypeItemSuport(item.ItemType) != ITEM_TYPE::UnSuport; }

/// An item's effect runs for seconds or minutes; a time below zero or over an hour is no item's.
constexpr std::int32_t kMostEffectTime = 3'600'000;

// Both ends are allowed: 0 and 3600000 pass, while -1 and 3600001 are logged and refused. The two
// item uses are checked with it, but a received item is not.
bool HasSaneEffectTime(const auto& item) {
  if (item.EffectTime >= 0 && item.EffectTime <= kMostEffectTime) return true;
  Log::Warn("Dropped an item use of type {} lasting {} ms", item.ItemType, item.EffectTime);
  return false;
}

}  // namespace

BaseModule GameNotifyModule() {
  BaseModule module(kFishTraces.main, "GameNotify");
  // Traces arrive many times a second, so each handler keeps its list.
  module.On(kFishTraces.sub, [traces = std::vector<CMD_S_FishTrace>()](const MessageBase& message) mutable {
    // An empty list is dropped like a damaged one, and neither of them sets the ping flag below.
    if (!wire::ListFromBytes(message.Data, traces) || traces.empty()) return;
    Sink().dealAddFishInfo(traces);
    // Traces count as a sign of life: this is the flag that the game server's pong sets in
    // PingGameServerModule.
    GameServer::Instance().IsPing = true;
  });
  module.On(kChildFishTraces.sub, [children = std::vector<CMD_S_ChildFishTrace>()](const MessageBase& message) mutable {
    // The body is a 4-byte integer and then the children. One child of n bytes makes n + 4 in all,
    // so a body of n bytes or fewer cannot hold a whole child.
    if (message.Data.size() <= wire::kSize<CMD_S_ChildFishTrace>) return;
    if (!wire::ListFromBytes(message.Data.subspan(sizeof(std::int32_t)), children)) return;
    // The leading integer is read from the whole body, while the list was read from behind it.
    // Nothing is passed on unless the list decoded.
    Sink().dealAddChildFishInfo(wire::FromBytes<std::int32_t>(message.Data).value(), children);
  });
  module.OnExact<CMD_S_UserFire>(kUserFire.sub, [](const CMD_S_UserFire& shot) {
    Sink().dealGameFire(shot, false);
    // A shot counts as a sign of life as a trace does; the skill shot below does not set the flag.
    GameServer::Instance().IsPing = true;
  });
  module.OnExact<CMD_S_Skill_UserFire>(kSkillFire.sub, [](const CMD_S_Skill_UserFire& shot) {
    // The braces fill the sink's parameter by position, so these six values must stay in the order
    // of its fields.
    Sink().dealGameSkillFire({shot.chair_id, shot.bullet_id, shot.skillKind, shot.angle, shot.posX, shot.posY}, false);
  });
  // Registered with On and not OnExact, because the handler also accepts a body up to 4 bytes
  // short.
  module.On(kSkillCatchFish.sub, onSkillCatchSpecialFishHandler);
  // The arrival is the whole notice here and in the next handler, so the body is not looked at.
  module.On(kLockFishTimeOut.sub, [](const MessageBase&) { Sink().dealLockFishTimeOut(); });
  module.On(kEndScene.sub, [](const MessageBase&) { Sink().dealEndScene(); });
  // Both sub ids carry the same record as kBossBlood and end in the same sink method. They are
  // registered under this module's main id.
  for (const int sameAsBossBlood : {150, 152})
    Forward(module, {kBossBlood.main, sameAsBossBlood}, &IGameCallback::updateBossFish);
  Forward(module, kGameConfig, &IGameCallback::dealSetGameConfig);
  Forward(module, kStockOperateResult, &IGameCallback::dealStockOperateResult);
  Forward(module, kControlList, &IGameCallback::dealUpdateContorlList);
  Forward(module, kSpecialList, &IGameCallback::dealUpdateSpecialList);
  Forward(module, kSwitchInfo, &IGameCallback::dealSetSwitchInfo);
  Forward(module, kKickUser, &IGameCallback::kickUser);
  Forward(module, kGroupFishTrace, &IGameCallback::dealAddGroupFishInfo);
  Forward(module, kRedFishTrace, &IGameCallback::dealAddRedFishInfo);
  Forward(module, kBossFishTrace, &IGameCallback::dealAddBossFishInfo);
  Forward(module, kAddItemFish, &IGameCallback::dealAddFishSpecial);
  Forward(module, kSwitchScene, &IGameCallback::dealSwitchScene);
  Forward(module, kBossBlood, &IGameCallback::updateBossFish);
  Forward(module, kBossFishDie, &IGameCallback::dealBossFishDie);
  Forward(module, kBulletTimeOut, &IGameCallback::dealBulletTimeOut);
  Forward(module, kFreeBulletTimeOut, &IGameCallback::dealTimeOutFreeBullet);
  // No limits are given, so a body longer than the record is still accepted, which Forward would
  // refuse.
  ForwardLeading(module, kDragonBullets, &IGameCallback::dealUserUseDragonSkill);
  Forward(module, kCatchFish, &IGameCallback::dealCatchFishSkill);
  Forward(module, kFreeAward, &IGameCallback::dealFreeAward);
  // The record may have padding behind it up to 192 bytes in all; a longer body is dropped. The
  // least of 0 leaves a body that is too short to the decoding.
  ForwardLeading(module, kCatchRedFish, &IGameCallback::dealCatchSpecialFish, 0, kPaddedRedFishResult);
  Forward(module, kCatchItemFish, &IGameCallback::dealCatchFishSpecial);
  Forward(module, kCatchSweepFish, &IGameCallback::dealCatchSweepFish);
  Forward(module, kCatchSweepFishResult, &IGameCallback::dealCatchSweepFishResult);
  Forward(module, kCatchSweepFishResultEx, &IGameCallback::dealCatchSweepFishResultEx);
  Forward(module, kUpdateUserCoin, &IGameCallback::dealUpdateUserCoin);
  Forward(module, kLevelUp, &IGameCallback::dealLevelUpAward);
  ForwardLeading(module, kSkillInfo, &IGameCallback::onReceiveSkillInfo);
  ForwardLeading(module, kSpecialGuns, &IGameCallback::dealListSpecialGunsInfo);
  return module;
}

BaseModule GameNotifyExtModule() {
  BaseModule module(kBossGunSkill.main, "GameNotifyExt");
  // These three notices may all run on behind their record, so none of them is held to an exact
  // size.
  ForwardLeading(module, kSpecialGunDetails, &IGameCallback::dealListSpecialGunsInfoDetail);
  ForwardLeading(module, kBossGunSkill, &IGameCallback::dealUserUseSkillGunBoss);
  ForwardLeading(module, kDragonGunUsed, &IGameCallback::dealUserUseDragonGun);
  return module;
}

BaseModule GameFrameModule() {
  BaseModule module(kGameStation.main, "GameFrame");
  // One message is dealt out in several calls: first the configuration, then the scene style, then
  // the cannon of each seat.
  module.OnExact<GameStation>(kGameStation.sub, [](const GameStation& station) {
    Sink().dealSetGameConfig(station.GameConfig);
    Sink().dealSetSceneStyle(station.GameStatus.Scene_Style_Kind);
    // Seats run from 0 to PLAY_COUNT - 1, so iUserFireBase must have at least PLAY_COUNT entries.
    for (int seat = 0; seat < AppConfig::PLAY_COUNT; ++seat) {
      Sink().dealSetUserCannonNum(seat, station.GameStatus.iUserFireBase[seat]);
    }
  });
  return module;
}

BaseModule GameGemOfBattleShipModule() {
  BaseModule module(kGemUp.main, "GameGemOfBattleShipModule");
  Forward(module, kGemUp, &IGameCallback::dealGemUp);
  Forward(module, kGemLeaveRoom, &IGameCallback::dealGemLeaveRoom);
  return module;
}

BaseModule GameMiniModule() {
  BaseModule module(kLuckySpin.main, "GameMini");
  // Arena shots go to the same sink method as those of GameNotifyModule, but do not set the ping
  // flag.
  module.OnExact<CMD_S_UserFire>(kArenaUserFire.sub, [](const auto& shot) { Sink().dealGameFire(shot, false); });
  // The least size asks for at least one byte behind the header, so a header with no detail never
  // reaches the sink. The arena's begin and end below keep the same rule with their own records.
  ForwardLeading(module, kLuckySpin, &IGameCallback::dealMiniGameDetail, wire::kSize<CMD_S_MiniGame_Header> + 1);
  ForwardLeading(module, kDishBegin, &IGameCallback::dealXocRuaDetail);
  ForwardLeading(module, kDishResult, &IGameCallback::dealXocRuaResult);
  ForwardLeading(module, kArenaBegin, &IGameCallback::dealAreaBonusDetail, wire::kSize<CMD_S_AreaBegin> + 1);
  ForwardLeading(module, kArenaEnd, &IGameCallback::dealAreaBonusEnd, wire::kSize<CMD_S_AreaEnd> + 1);
  Forward(module, kArenaCatchFish, &IGameCallback::dealCatchFishSkill);
  // Same sink method and same 192-byte limit as kCatchRedFish in GameNotifyModule, so a change to
  // one concerns the other.
  ForwardLeading(module, kArenaCatchRedFish, &IGameCallback::dealCatchSpecialFish, 0, kPaddedRedFishResult);
  Forward(module, kBonusGameInfo, &IGameCallback::dealMiniGameOpenImage);
  Forward(module, kBonusGameBegin, &IGameCallback::dealBonusGameBegin);
  Forward(module, kOpenImageResult, &IGameCallback::dealMiniGameOpenImageResult);
  Forward(module, kThanTaiResult, &IGameCallback::dealBonusGameThanTaiResult);
  Forward(module, kZuvIzovResult, &IGameCallback::dealBonusGameZuvIzovResult);
  return module;
}

BaseModule MissionModule() {
  BaseModule module(kMissionList.main, "MissionModule");
  // The least size is 4 bytes and one whole mission detail, so a list without a mission is dropped
  // here.
  ForwardLeading(module, kMissionList, &IGameCallback::dealReceiveMissionInfo,
                 4 + wire::kSize<CMD_S_MissionInfoDetail>);
  Forward(module, kMissionReward, &IGameCallback::dealReceiveMissionReward);
  Forward(module, kMissionProgress, &IGameCallback::dealUpdateMissionInfo);
  Forward(module, kDailyMissionProgress, &IGameCallback::dealUpdateDailyMissionInfo);
  return module;
}

BaseModule GameExtContextModule() {
  BaseModule module(kContextSetup.main, "GameExtContext");
  ForwardLeading(module, kContextSetup, &IGameCallback::dealContextSetup);
  Forward(module, kContextFishTrace, &IGameCallback::dealContextFishTrace);
  // A template notice switches the templates on before it is told.
  for (const wire::MessageId id : {kContextTemplateList, kCurrentContextTemplate}) {
    module.On(id.sub, [id](const MessageBase& message) {
      // The flag is static, so it belongs to no single sink. It is set before the body is decoded,
      // so the sink finds it on when the template reaches it.
      IGameCallback::enableContextFishTemplate = true;
      // The captured id picks the record type. Comparing the sub ids is enough, as both handlers
      // sit in the same module.
      if (id.sub == kContextTemplateList.sub) {
        if (const auto record = wire::FromExactBytes<CMD_S_ListContextTemplate>(message.Data))
          Sink().dealListContextTemplate(*record);
      } else if (const auto record = wire::FromExactBytes<CMD_S_CurrentContextTemplate>(message.Data)) {
        Sink().dealCurrentContextTemplate(*record);
      }
    });
  }
  return module;
}

BaseModule ItemIngameModule() {
  BaseModule module(kUseItem.main, "ItemIngameModule");
  module.OnExact<CMD_S_UserUseItem>(kUseItem.sub, [](const auto& item) {
    // The type is tested first, so an unsupported item is dropped without the warning about its
    // time.
    if (IsSupported(item) && HasSaneEffectTime(item)) Sink().dealUserUseItem(item);
  });
  module.OnExact<CMD_S_UserUseItemWithTarget>(kUseItemWithTarget.sub, [](const auto& item) {
    // Here the time comes first, so an item that fails both tests is logged for its time and not
    // as unsupported.
    if (!HasSaneEffectTime(item)) return;
    // Returning the call's void result ends the handler, so the log line below is reached by
    // unsupported items only.
    if (IsSupported(item)) return Sink().dealUserUseItemWithTarget(item);
    Log::Debug("Unsupported item: {}", ToString(item));
  });
  module.OnExact<CMD_S_ReceiveItem>(kReceiveItem.sub, [](const auto& item) {
    using enum ITEM_TYPE;
    const ITEM_TYPE type = TypeItemSuport(item.ItemType);
    // The two guns are types that TypeItemSuport can return, yet they are not passed on from here.
    // They end in the debug log together with the unsupported items.
    if (type != UnSuport && type != Gun_Poseidon && type != Gun_Mermaid) return Sink().dealUserReceiveItem(item);
    Log::Debug("Unsupported item: {}", ToString(item));
  });
  return module;
}

BaseModule GameReconnectModule() {
  BaseModule module(kRoomPlayers.main, "GameReconnect");
  module.On(kRoomPlayers.sub, [](const MessageBase& message) {
    // The record holds a list of users, so its length varies and an exact size cannot be asked
    // for. GameServer::SendReconectMessage sends the request under the same id.
    const auto players = wire::FromBytes<InfoPlayersInRoomWhenReconnect>(message.Data);
    // A room without users is not reported, so the sink can count on at least one.
    if (players && !players->InfoUsers.empty()) Sink().dealReceiveUserInfoWhenReconnect(*players);
  });
  return module;
}

}  // namespace ZUVI
