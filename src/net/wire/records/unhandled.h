// Records of the game-server protocol that this client neither sends nor acts on.
#pragma once

#include "base/point.h"
#include "net/wire/fields.h"
#include "net/wire/records/kinds.h"

namespace ZUVI {

// The user id is unsigned here but signed in `UserInfoStruct`, so comparing the two mixes
// signedness and needs a cast.
struct QUEUE_USER_SIT_RESULT {
  std::uint32_t dwUserID = 0;
  std::uint8_t bDeskStation = 0;
};
BOOST_DESCRIBE_STRUCT(QUEUE_USER_SIT_RESULT, (), (dwUserID, bDeskStation))

struct NET_ROOM_CONTEST_AWARD_RESULT {
  std::uint32_t uRankNum = 0;
  std::uint32_t uLottery = 0;
  std::uint32_t uMoney = 0;
};
BOOST_DESCRIBE_STRUCT(NET_ROOM_CONTEST_AWARD_RESULT, (), (uRankNum, uLottery, uMoney))

struct CMD_S_CatchFish {
  std::uint16_t chair_id = 0;
  std::int32_t fish_id = 0;
  // The kind is an enum here, while `S_C_FISH_NAME` and `C_S_ADD_SPECIAL` carry it as a plain
  // byte. Moving between them takes an explicit cast.
  FishKind fish_kind{};
  bool bullet_ion = false;
  std::int64_t fish_score = 0;
  std::int64_t i64UserFishScore_ = 0;  ///< The seat's coins afterwards.
  std::int64_t i64UserExpInfo = 0;
  std::int32_t iUserLevel = 0;
  wire::Text<100> more_info{};
};
BOOST_DESCRIBE_STRUCT(CMD_S_CatchFish, (),
                      (chair_id, fish_id, fish_kind, bullet_ion, fish_score, i64UserFishScore_, i64UserExpInfo,
                       iUserLevel, more_info))

struct CMD_C_HitFishLK {
  std::int32_t fish_id = 0;
};
BOOST_DESCRIBE_STRUCT(CMD_C_HitFishLK, (), (fish_id))

struct CMD_S_HitFishLK {
  std::uint16_t chair_id = 0;
  std::int32_t fish_id = 0;
  std::int32_t fish_mulriple = 0;
};
BOOST_DESCRIBE_STRUCT(CMD_S_HitFishLK, (), (chair_id, fish_id, fish_mulriple))

struct CMD_C_CatchRedFishOffline {
  std::int32_t fish_id = 0;
  std::int32_t bullet_mulriple = 0;
  std::int32_t fish_count = 0;
  // The layout is that of `CMD_C_CatchRedFish` with the bet added in second place. Code that walks
  // this array by `fish_count` must first hold the count to the range 0 to 20.
  std::array<std::int32_t, 20> dead_fish_ids{};
};
BOOST_DESCRIBE_STRUCT(CMD_C_CatchRedFishOffline, (), (fish_id, bullet_mulriple, fish_count, dead_fish_ids))

struct CMD_C_AndroidBulletMul {
  std::uint16_t chair_id = 0;
  std::int32_t bullet_id = 0;
  std::int32_t bullet_mulriple = 0;
  // The kind comes last here but before `bullet_id` in `CMD_C_CatchFish`, so the two records
  // cannot be filled by one block copy.
  BulletKind bullet_kind{};
};
BOOST_DESCRIBE_STRUCT(CMD_C_AndroidBulletMul, (), (chair_id, bullet_id, bullet_mulriple, bullet_kind))

struct CMD_C_ExchangeFishScore {
  // The whole request is this one flag; no amount goes with it.
  bool increase = false;
};
BOOST_DESCRIBE_STRUCT(CMD_C_ExchangeFishScore, (), (increase))

struct CMD_S_ExchangeFishScore {
  std::uint16_t chair_id = 0;
  std::int64_t swap_fish_score = 0;
  std::int64_t exchange_fish_score = 0;
};
BOOST_DESCRIBE_STRUCT(CMD_S_ExchangeFishScore, (), (chair_id, swap_fish_score, exchange_fish_score))

struct CMD_C_Fish20Config {
  std::uint32_t game_id = 0;
  std::int32_t catch_count = 0;
  // The two four-byte fields ahead bring this double to offset 8, so it is aligned without
  // padding. A new four-byte field before it would change that.
  double catch_probability = 0;
};
BOOST_DESCRIBE_STRUCT(CMD_C_Fish20Config, (), (game_id, catch_count, catch_probability))

struct CMD_C_LineInfo {
  // The two points are the reason for including `base/point.h`.
  FPoint fpStart{};
  FPoint fpEnd{};
  float fChange = 0;
  std::uint32_t dwTime = 0;
};
BOOST_DESCRIBE_STRUCT(CMD_C_LineInfo, (), (fpStart, fpEnd, fChange, dwTime))

struct CMD_C_StockOperate {
  // `CMD_S_StockOperateResult` has a field of the same name and width, followed by the stock
  // score.
  std::uint8_t operate_code = 0;
};
BOOST_DESCRIBE_STRUCT(CMD_C_StockOperate, (), (operate_code))

struct CMD_C_UserFilter {
  std::uint32_t game_id = 0;
  std::uint8_t operate_code = 0;
};
BOOST_DESCRIBE_STRUCT(CMD_C_UserFilter, (), (game_id, operate_code))

struct CMD_S_CirleFishGroup {
  bool bHave = false;
  FishKind iFishKind{};
  std::int32_t iIndex = 0;
  std::int32_t iCount = 0;
  std::int32_t iRedIndex = 0;
  std::int32_t iRedIndexIndex = 0;
};
BOOST_DESCRIBE_STRUCT(CMD_S_CirleFishGroup, (), (bHave, iFishKind, iIndex, iCount, iRedIndex, iRedIndexIndex))

struct CMD_S_InfoBossFish {
  bool bIsDead = false;
  std::int32_t typeBossFish = 0;
};
BOOST_DESCRIBE_STRUCT(CMD_S_InfoBossFish, (), (bIsDead, typeBossFish))

struct CMD_S_InfoBossFish_More {
  std::int32_t m_iIDFish = 0;
};
BOOST_DESCRIBE_STRUCT(CMD_S_InfoBossFish_More, (), (m_iIDFish))

struct S_C_FISH_NAME {
  std::uint8_t byFishKind = 0;
  wire::Text<1040> cFishName{};
};
BOOST_DESCRIBE_STRUCT(S_C_FISH_NAME, (), (byFishKind, cFishName))

struct OnLineUserInfo {
  std::uint8_t deskNo = 0;
  wire::Text<61> nickName{};
  // Despite its prefix this field is 32 bits wide. The `i64Money` of `UserInfoStruct` does not fit
  // once it passes 2,147,483,647.
  std::int32_t i64UserMoney = 0;
  std::uint32_t userID = 0;
};
BOOST_DESCRIBE_STRUCT(OnLineUserInfo, (), (deskNo, nickName, i64UserMoney, userID))

struct S_C_ON_LINE_USER {
  bool bStart = false;
  // The record holds one user and not a list, so several users take several records.
  OnLineUserInfo user_info_{};
};
BOOST_DESCRIBE_STRUCT(S_C_ON_LINE_USER, (), (bStart, user_info_))

struct S_C_SUPER_CONFIG {
  bool bSuperUser = false;
};
BOOST_DESCRIBE_STRUCT(S_C_SUPER_CONFIG, (), (bSuperUser))

struct C_S_DELETE_CONTROL_INFO {
  std::int32_t user_id_ = 0;
};
BOOST_DESCRIBE_STRUCT(C_S_DELETE_CONTROL_INFO, (), (user_id_))

struct C_S_ADD_SPECIAL {
  // The kind is one byte here and four bytes in `C_S_DELETE_SPECIAL`, where it also comes after
  // the user. Fill the two records by field name and not by position.
  std::uint8_t fish_kind_ = 0;
  std::int32_t user_id_ = 0;
  std::int32_t left_num_ = 0;
  std::int32_t catch_rate_ = 0;
};
BOOST_DESCRIBE_STRUCT(C_S_ADD_SPECIAL, (), (fish_kind_, user_id_, left_num_, catch_rate_))

struct C_S_DELETE_SPECIAL {
  std::int32_t user_id_ = 0;
  std::int32_t fish_kind_ = 0;
};
BOOST_DESCRIBE_STRUCT(C_S_DELETE_SPECIAL, (), (user_id_, fish_kind_))

struct DL_SYS_NOTIFYCATION {
  // The text has the same capacity as the one in `DL_GM_KickUser`, but two numbers follow it, so
  // the two types are not interchangeable.
  wire::Text<500> cMsgText{};
  std::int32_t iInverval = 0;
  std::int32_t iPiority = 0;
};
BOOST_DESCRIBE_STRUCT(DL_SYS_NOTIFYCATION, (), (cMsgText, iInverval, iPiority))

struct CMD_S_RoomVIP_Mission_info {
  std::int32_t iTypeFishID = 0;
  std::int32_t iUserDo = 0;
  std::int32_t iUserGoal = 0;
};
BOOST_DESCRIBE_STRUCT(CMD_S_RoomVIP_Mission_info, (), (iTypeFishID, iUserDo, iUserGoal))

struct CMD_S_RoomVIP_Mission_Get {
  // All 10 places are present in every record and there is no count, so a reader cannot tell from
  // the length how many missions are set.
  std::array<CMD_S_RoomVIP_Mission_info, 10> missionList{};
};
BOOST_DESCRIBE_STRUCT(CMD_S_RoomVIP_Mission_Get, (), (missionList))

struct CMD_S_RoomVIP_Mission_GetReward {
  std::int32_t iGold = 0;
};
BOOST_DESCRIBE_STRUCT(CMD_S_RoomVIP_Mission_GetReward, (), (iGold))

struct CMD_S_AreaHitFish {
  std::int32_t bulletID = 0;
  std::int32_t fishID = 0;
  // The two-byte field at the end leaves 10 bytes of data. Natural four-byte alignment rounds the
  // struct up to 12, which matters if these are ever laid out in a row.
  std::uint16_t position = 0;
};
BOOST_DESCRIBE_STRUCT(CMD_S_AreaHitFish, (), (bulletID, fishID, position))

struct CMD_S_MyGuildInfo {
  static constexpr auto kLayout = wire::Layout::Packed;
  std::int32_t UserID = 0;
  std::int32_t GuildID = 0;
  wire::Text<50> GuildName{};
  wire::Text<500> GuildAvatar{};
  std::int32_t FactionID = 0;
  wire::Text<50> FactionName{};
  // The one field of varying length comes last, so those before it keep fixed offsets. A new fixed
  // field belongs above it. `CMD_S_NewComerGuildInfo` is an alias of this struct and changes along
  // with it.
  std::string MoreInfo{};
};
BOOST_DESCRIBE_STRUCT(CMD_S_MyGuildInfo, (),
                      (UserID, GuildID, GuildName, GuildAvatar, FactionID, FactionName, MoreInfo))

using CMD_S_NewComerGuildInfo = CMD_S_MyGuildInfo;

// The fields are those of `CMD_S_MyGuildInfo` with `StationID` put in after the user. Everything
// from `GuildID` on therefore sits four bytes later, and neither record can be read as the other.
struct CMD_S_UserIngameGuildInfo {
  static constexpr auto kLayout = wire::Layout::Packed;
  std::int32_t UserID = 0;
  std::int32_t StationID = 0;
  std::int32_t GuildID = 0;
  wire::Text<50> GuildName{};
  wire::Text<500> GuildAvatar{};
  std::int32_t FactionID = 0;
  wire::Text<50> FactionName{};
  std::string MoreInfo{};
};
BOOST_DESCRIBE_STRUCT(CMD_S_UserIngameGuildInfo, (),
                      (UserID, StationID, GuildID, GuildName, GuildAvatar, FactionID, FactionName, MoreInfo))

struct CMD_S_Items_Get {
  std::int32_t iItemID = 0;
  std::int32_t iQuantity = 0;
};
BOOST_DESCRIBE_STRUCT(CMD_S_Items_Get, (), (iItemID, iQuantity))

struct CMD_S_Items_Use {
  // The receiving side comes before the giving side. Both have the same type, so swapping them in
  // an initializer list would compile without complaint.
  std::int32_t uToDeskNo = 0;
  std::int32_t uFromDeskNo = 0;
  std::int32_t iItemID = 0;
  bool iSuccess = false;
  std::int32_t iMoneyItems = 0;
};
BOOST_DESCRIBE_STRUCT(CMD_S_Items_Use, (), (uToDeskNo, uFromDeskNo, iItemID, iSuccess, iMoneyItems))

struct CMD_S_Info_ItemsInfo {
  std::int32_t iID = 0;
  wire::Text<100> szName{};
  std::int32_t itimeEffect = 0;
  std::int32_t iMoney = 0;
};
BOOST_DESCRIBE_STRUCT(CMD_S_Info_ItemsInfo, (), (iID, szName, itimeEffect, iMoney))

struct CMD_S_Battle_Info {
  std::int32_t iScore = 0;
  std::int32_t iIDTable = 0;
  std::int32_t iTimeCurrentPlay = 0;
  std::int32_t iMoneyBet = 0;
  // The player arrays of this record have 6 places, while `CMD_S_Battle_StartGame` and
  // `CMD_S_Battle_RankPlayer` have 8. A loop bound taken from those would run past the end here.
  std::array<std::int32_t, 6> uPlayerID{};
  // The players' names share this one text of fixed capacity, unlike the ids, scores and bullets,
  // which have a place for each player.
  wire::Text<120> listNameUser{};
  std::array<std::int64_t, 6> iScorePlayer{};
  std::array<std::int32_t, 6> iBulletPlayer{};
};
BOOST_DESCRIBE_STRUCT(CMD_S_Battle_Info, (),
                      (iScore, iIDTable, iTimeCurrentPlay, iMoneyBet, uPlayerID, listNameUser, iScorePlayer,
                       iBulletPlayer))

struct CMD_S_Battle_CountDown {
  std::int32_t iTimeCountDown = 0;
};
BOOST_DESCRIBE_STRUCT(CMD_S_Battle_CountDown, (), (iTimeCountDown))

struct CMD_S_Battle_StartGame {
  std::int32_t iTimePlay = 0;
  std::array<std::int32_t, 8> uPlayerID{};
};
BOOST_DESCRIBE_STRUCT(CMD_S_Battle_StartGame, (), (iTimePlay, uPlayerID))

struct CMD_S_Battle_RankPlayer {
  // The four arrays have the same 8 places, but ids are 32 bits wide while scores and rewards are
  // 64.
  std::array<std::int32_t, 8> uDeskNo{};
  std::array<std::int32_t, 8> uUserID{};
  std::array<std::int64_t, 8> uScore{};
  std::array<std::int64_t, 8> uMoneyRewar{};
};
BOOST_DESCRIBE_STRUCT(CMD_S_Battle_RankPlayer, (), (uDeskNo, uUserID, uScore, uMoneyRewar))

struct CMD_Info_Adventure {
  // The switch is a four-byte integer. Making it a `bool` would change the size of the record.
  std::int32_t isOn = 0;
};
BOOST_DESCRIBE_STRUCT(CMD_Info_Adventure, (), (isOn))

struct CMD_S_Chat {
  std::int32_t iChatID = 0;
  std::int32_t iDeskNo = 0;
};
BOOST_DESCRIBE_STRUCT(CMD_S_Chat, (), (iChatID, iDeskNo))

struct CMD_C_SendMessageRoomChat {
  std::int32_t Type = 0;
  wire::Text<200> Content{};
};
BOOST_DESCRIBE_STRUCT(CMD_C_SendMessageRoomChat, (), (Type, Content))

struct CMD_S_ReceiveMessageRoomChat {
  // `CMD_C_SendMessageRoomChat` has just the type and the content; the speaker's id and name are
  // added between them here. `Content` has the same capacity in both, so a message that fits one
  // fits the other.
  std::int32_t Type = 0;
  std::int32_t UserID = 0;
  wire::Text<50> DisplayName{};
  wire::Text<200> Content{};
};
BOOST_DESCRIBE_STRUCT(CMD_S_ReceiveMessageRoomChat, (), (Type, UserID, DisplayName, Content))

}  // namespace ZUVI
