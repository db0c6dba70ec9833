// The main and sub id of every message. The two servers number theirs independently.
#pragma once

#include "net/wire/frame.h"

namespace ZUVI::wire {

// On both servers.
inline constexpr MessageId kConnectSuccess{1501, 3};
inline constexpr MessageId kChangeLanguage{3550, 1};
inline constexpr MessageId kNotifyPopup{2002, 1};
inline constexpr MessageId kUserReceiveAward{2002, 2};

namespace master {

inline constexpr MessageId kServerPing{
    1728, 1};  ///< The client answers each one it receives, so a server must never answer it.
inline constexpr MessageId kClientPing{2728, 1};  ///< Answered with itself.

inline constexpr MessageId kLoginByName{1600, 1};
inline constexpr MessageId kLoginAccepted{1600, 5};
inline constexpr MessageId kLoginRefused{1600, 6};  ///< The handle code is the reason.
inline constexpr MessageId kLoginByTicket{1600, 14};
inline constexpr MessageId kVerifyName{1595, 1};
inline constexpr MessageId kVerifyPassword{1595, 2};
inline constexpr MessageId kRequestCaptcha{1598, 0};
inline constexpr MessageId kRegisterWithNickname{1731, 0};
inline constexpr MessageId kRegistered{1599, 1};  ///< The handle code is the result.
inline constexpr MessageId kChangePassword{1615, 3};
inline constexpr MessageId kPasswordAccepted{1615, 5};
inline constexpr MessageId kPasswordRefused{1615, 6};

inline constexpr MessageId kKindList{1601, 1};
inline constexpr MessageId kGameList{1601, 2};
inline constexpr MessageId kRawRoomList{1601, 3};
inline constexpr MessageId kRoom2D{1601, 15};
inline constexpr MessageId kRoomList{1601, 103};

inline constexpr MessageId kOldNotice{1596, 0};
inline constexpr MessageId kNotice{1723, 1};
inline constexpr MessageId kOnlineCount{1619, 1};
inline constexpr MessageId kShowPopup{1729, 1};
inline constexpr MessageId kChat{2001, 1};

/// The handle code of a room list that holds rooms.
inline constexpr std::int32_t kRoomsFound = 10;

}  // namespace master

namespace game {

inline constexpr MessageId kPing{1729, 1};
inline constexpr MessageId kRoomPlayers{2100, 1};  ///< Asked for after a reconnect, and answered under the same id.

inline constexpr MessageId kLogonRefused{1600, 3};  ///< The handle code is the reason.
inline constexpr MessageId kLogonFinished{1600, 4};
inline constexpr MessageId kLoggedOnElsewhere{1600, 7};
inline constexpr MessageId kDeviceLocked{1600, 8};
inline constexpr MessageId kLogonAccepted{1600, 202};
inline constexpr MessageId kLogon{1600, 205};

inline constexpr MessageId kDeskStation{1601, 3};
inline constexpr MessageId kUserList{1601, 201};
inline constexpr MessageId kUserUp{1602, 1};  ///< With no body, the client's request to stand up.
inline constexpr MessageId kUserSit{1602, 2};
inline constexpr MessageId kUserLeft{1602, 6};
inline constexpr MessageId kUserCut{1602, 7};
inline constexpr MessageId kSitError{1602, 8};
inline constexpr MessageId kUserCome{1602, 205};
inline constexpr MessageId kGameStation{1650, 2};

// Requests.
inline constexpr MessageId kSweepFishRequest{1680, 4};
inline constexpr MessageId kSkillInfoRequest{1680, 32};
inline constexpr MessageId kSkillFireRequest{1680, 33};
inline constexpr MessageId kPlayerPosition{1680, 42};
inline constexpr MessageId kRedFishHit{3044, 1003};
inline constexpr MessageId kDishChoice{3735, 112};
inline constexpr MessageId kArenaFireRequest{3735, 116};
inline constexpr MessageId kArenaHit{3735, 118};
inline constexpr MessageId kArenaRedFishHit{3735, 120};
inline constexpr MessageId kOpenImageChoice{3735, 142};
inline constexpr MessageId kThanTaiChoice{3735, 145};
inline constexpr MessageId kZuvIzovChoice{3735, 147};
inline constexpr MessageId kMissionRewardRequest{3841, 4};

// Requests whose notice to the room has the same id.
inline constexpr MessageId kDragonBullets{1680, 36};
inline constexpr MessageId kUseItem{3850, 2};
inline constexpr MessageId kUseItemWithTarget{3850, 6};

// Notices.
inline constexpr MessageId kGameConfig{1680, 100};
inline constexpr MessageId kFishTraces{1680, 101};
inline constexpr MessageId kGroupFishTrace{1680, 102};
inline constexpr MessageId kUserFire{1680, 104};
inline constexpr MessageId kCatchFish{1680, 105};
inline constexpr MessageId kBulletTimeOut{1680, 106};
inline constexpr MessageId kLockFishTimeOut{1680, 107};
inline constexpr MessageId kCatchSweepFish{1680, 108};
inline constexpr MessageId kCatchSweepFishResult{1680, 109};
inline constexpr MessageId kSwitchScene{1680, 111};
inline constexpr MessageId kStockOperateResult{1680, 112};
inline constexpr MessageId kEndScene{1680, 113};
inline constexpr MessageId kCatchSweepFishResultEx{1680, 115};
inline constexpr MessageId kControlList{1680, 121};
inline constexpr MessageId kSpecialList{1680, 122};
inline constexpr MessageId kSwitchInfo{1680, 124};
inline constexpr MessageId kBossBlood{1680, 128};
inline constexpr MessageId kKickUser{1680, 133};
inline constexpr MessageId kBossFishTrace{1680, 141};
inline constexpr MessageId kChildFishTraces{1680, 142};
inline constexpr MessageId kBossFishDie{1680, 151};
inline constexpr MessageId kSpecialGuns{1680, 153};
inline constexpr MessageId kSkillInfo{1680, 154};
inline constexpr MessageId kSkillFire{1680, 155};
inline constexpr MessageId kFreeBulletTimeOut{1680, 160};
inline constexpr MessageId kLevelUp{1680, 161};
inline constexpr MessageId kFreeAward{1680, 205};
inline constexpr MessageId kRedFishTrace{1680, 1001};
inline constexpr MessageId kCatchRedFish{1680, 1003};
inline constexpr MessageId kSkillCatchFish{1680, 1013};
inline constexpr MessageId kAddItemFish{1680, 1015};
inline constexpr MessageId kCatchItemFish{1680, 1016};
inline constexpr MessageId kUpdateUserCoin{1680, 1017};
inline constexpr MessageId kContextTemplateList{2741, 11};
inline constexpr MessageId kCurrentContextTemplate{2741, 12};
inline constexpr MessageId kContextSetup{2741, 101};
inline constexpr MessageId kContextFishTrace{2741, 111};
inline constexpr MessageId kSpecialGunDetails{3722, 101};
inline constexpr MessageId kDragonGunUsed{3722, 107};
inline constexpr MessageId kBossGunSkill{3722, 2005};
inline constexpr MessageId kLuckySpin{3735, 101};
inline constexpr MessageId kDishBegin{3735, 111};
inline constexpr MessageId kDishResult{3735, 113};
inline constexpr MessageId kArenaBegin{3735, 114};
inline constexpr MessageId kArenaEnd{3735, 115};
inline constexpr MessageId kArenaUserFire{3735, 117};
inline constexpr MessageId kArenaCatchFish{3735, 119};
inline constexpr MessageId kArenaCatchRedFish{3735, 121};
inline constexpr MessageId kBonusGameInfo{3735, 140};
inline constexpr MessageId kBonusGameBegin{3735, 141};
inline constexpr MessageId kOpenImageResult{3735, 143};
inline constexpr MessageId kThanTaiResult{3735, 146};
inline constexpr MessageId kZuvIzovResult{3735, 148};
inline constexpr MessageId kMissionList{3841, 3};
inline constexpr MessageId kMissionReward{3841, 5};
inline constexpr MessageId kMissionProgress{3841, 6};
inline constexpr MessageId kDailyMissionProgress{3841, 7};
inline constexpr MessageId kReceiveItem{3850, 4};
inline constexpr MessageId kGemUp{3900, 1};
inline constexpr MessageId kGemLeaveRoom{3900, 2};

// Shots and hits have a main id only: the sender chooses a sub id for each.
inline constexpr std::int32_t kFireMain = 2732;
inline constexpr std::int32_t kHitMain = 2655;
inline constexpr std::int32_t kBossHitMain = 2723;
inline constexpr std::int32_t kSkillHitMain = 3723;

/// The handle code of a sit or a stand-up that succeeded.
inline constexpr std::int32_t kSeatChanged = 50;

}  // namespace game
}  // namespace ZUVI::wire
