/*
 * Pins the size and field offsets of the fixed wire records, as any shift would make both ends
 * read different values. ExpectLayout() finds the offsets by experiment: for each member it makes
 * a record in which Mark() sets that member alone, encodes it and looks for the first byte that is
 * 1. The same bytes are then decoded and encoded again, which tests the reading side. A record is
 * described by its total size and the offset of each member in order.
 */
#include <gtest/gtest.h>

#include "net/wire/codec.h"
#include "net/wire/records/account.h"
#include "net/wire/records/bonus.h"
#include "net/wire/records/catches.h"
#include "net/wire/records/connection.h"
#include "net/wire/records/equipment.h"
#include "net/wire/records/fish.h"
#include "net/wire/records/lobby.h"
#include "net/wire/records/object_config.h"
#include "net/wire/records/room.h"
#include "net/wire/records/room_control.h"
#include "net/wire/records/shots.h"
#include "net/wire/records/unhandled.h"

namespace ZUVI::wire {
namespace {

/// Makes the first byte of a field's encoding, and no earlier one, other than zero.
template <typename T>
void Mark(T& field) {
  // Nested records are followed down to their numbers and texts. Of an array only the first
  // element is marked, since its start gives the offset.
  if constexpr (detail::Record<T>) {
    detail::ForEachMember<T>([&](auto member) { Mark(field.*member); });
  } else if constexpr (detail::Number<T>) {
    *reinterpret_cast<std::uint8_t*>(&field) = 1;
  } else if constexpr (requires { field.raw(); }) {
    field = "\1";
  } else {
    Mark(field[0]);
  }
}

/// Each field must be written at its offset, and read back from there.
template <typename T>
void ExpectLayout(std::size_t size, const std::vector<std::ptrdiff_t>& offsets) {
  std::vector<T> marked;
  // Each member gets a record of its own, so marks can't hide one another.
  detail::ForEachMember<T>([&](auto member) { Mark(marked.emplace_back().*member); });
  std::vector<std::ptrdiff_t> found;
  bool readsBack = true;
  for (const T& record : marked) {
    const Bytes bytes = GetBytes(record);
    // If no byte is 1, this gives the size of the encoding, which matches no offset in the list.
    found.push_back(std::ranges::find(bytes, 1) - bytes.begin());
    // FromExactBytes() refuses a wrong length, and comparing the bytes again catches a field that
    // is written in one place and read from another.
    readsBack = readsBack && bytes.size() == size && GetBytes(FromExactBytes<T>(bytes).value()) == bytes;
  }
  // The record's type name is printed, since one test covers them all.
  EXPECT_EQ(found, offsets) << typeid(T).name();
  EXPECT_TRUE(readsBack && kSize<T> == size) << typeid(T).name();
}

// The offsets come from the servers, so a mismatch here means that the record differs, not that a
// number needs adjusting. The distance between two offsets is a field's length plus any padding:
// {0, 4, 68} means 4 bytes and then 64. The distance from the last offset to the size covers the
// last field and any padding after it.
TEST(Layout, EveryFixedRecordHasTheSizeAndOffsetsThatTheServersUse) {
  ExpectLayout<Point>(8, {0, 4});
  ExpectLayout<Size>(8, {0, 4});
  ExpectLayout<FPoint>(8, {0, 4});
  // The third field ends at 4 and the last starts at 8, so the gap belongs to the layout.
  ExpectLayout<MSG_S_ConnectSuccess>(16, {0, 1, 2, 8});
  ExpectLayout<MSG_GP_S_Change_Language>(12, {0, 4});
  ExpectLayout<AwardElement>(8, {0, 4});
  ExpectLayout<MSG_GP_S_LogonByFlashVars>(664, {0, 500, 564});
  // The field at 569 starts right after a single byte, with no padding to an even offset.
  ExpectLayout<MSG_GP_S_LogonByNameStruct>(
      916, {0, 4, 68, 196, 262, 312, 336, 360, 424, 432, 436, 440, 568, 569, 573, 829, 839, 840, 860, 910});
  ExpectLayout<MSG_GP_UserInfo>(
      1968, {0,    4,    8,    12,   16,   20,   24,   28,   32,   33,   94,   222,  272,  304,  312,  320,  324,
             452,  472,  508,  558,  578,  628,  678,  728,  738,  788,  916,  936,  1064, 1084, 1136, 1140, 1144,
             1148, 1152, 1156, 1160, 1164, 1168, 1424, 1924, 1928, 1948, 1949, 1950, 1951, 1952, 1960});
  ExpectLayout<MSG_GP_S_Register>(460, {0, 64, 128, 192, 196, 200, 456});
  ExpectLayout<MSG_GP_S_Register_Capchar>(4, {0});
  ExpectLayout<MSG_GP_S_Register_True_User>(300, {0, 20, 40, 296});
  ExpectLayout<MSG_GP_S_Register_With_Nickname>(604, {0, 64, 128, 192, 256, 260, 264, 520, 521, 531, 532, 552});
  ExpectLayout<MSG_GP_S_ChPassword>(188, {0, 4, 28, 108});
  ExpectLayout<MSG_GP_S_Alet_Info_Game>(508, {0, 500, 504});
  ExpectLayout<CMD_S_ShowPopupMaster>(508, {0, 500, 504});
  ExpectLayout<ONLINEUSERSCOUNT>(4, {0});
  ExpectLayout<MSG_GP_SR_GetRoomStruct>(8, {0, 4});
  ExpectLayout<MSG_GP_SR_GetRoom2DStruct>(16, {0, 4, 8, 12});
  ExpectLayout<AssistantHead>(8, {0, 4});
  // Room kinds are accepted only in whole records of this size: the module tests refuse 87 and 89
  // bytes.
  ExpectLayout<ComKindInfo>(88, {0, 8, 12, 76, 80, 84});
  ExpectLayout<ComNameInfo>(148, {0, 8, 12, 16, 77, 140, 144});
  // In the module tests two of these records follow an 8-byte head, which makes 8 + 2 * 248 = 504
  // bytes.
  ExpectLayout<ComRoomInfo>(248, {0,   8,   12,  16,  20,  24,  28,  32,  36,  40,  44,  94,  132, 136, 140,
                                  144, 148, 152, 156, 160, 164, 168, 176, 184, 192, 200, 208, 212, 244});
  ExpectLayout<CMD_C_ChatLobby>(208, {0, 4, 8});
  ExpectLayout<CMD_S_ChatLobby>(262, {0, 4, 8, 58, 62});
  ExpectLayout<BulletConfigInfo>(16, {0, 8, 12});
  ExpectLayout<MapConfigInfo>(632, {0, 4, 68, 580, 584, 592, 600});
  ExpectLayout<StructureConfigInfo>(
      712, {0, 8, 136, 648, 652, 656, 660, 664, 668, 672, 676, 680, 684, 688, 692, 696, 700, 704, 708});
  ExpectLayout<UnitConfigInfo>(744, {0,   4,   132, 644, 648, 652, 656, 660, 664, 668, 672, 676, 680,
                                     684, 688, 692, 696, 700, 704, 712, 716, 720, 724, 728, 732, 736});
  ExpectLayout<MSG_GR_S_RoomLogon>(68, {0, 4, 8, 12, 16});
  // The fields at 52 to 55 are single bytes, side by side. The size matters for the user list,
  // which is a row of these records: two users take 1024 bytes.
  ExpectLayout<UserInfoStruct>(512, {0,   4,   8,   12,  16,  24,  32,  36,  40,  44,  48,  52,  53,  54,  55,
                                     56,  60,  64,  68,  132, 136, 140, 144, 148, 152, 156, 160, 220, 224, 228,
                                     232, 236, 240, 248, 252, 260, 264, 268, 272, 280, 288, 308, 348});
  ExpectLayout<RECEIVEMONEY>(48, {0, 8, 16, 24, 28, 32, 36, 40});
  ExpectLayout<MSG_GR_GRM_UpData>(392, {0, 8, 32, 48, 56, 64, 68, 148, 228, 308});
  // From 24 to 536 are 512 bytes, exactly the size of a UserInfoStruct.
  ExpectLayout<MSG_GR_R_LogonResult>(
      1040, {0, 4, 8, 12, 16, 24, 536, 584, 588, 592, 596, 600, 608, 616, 624, 632, 636, 640, 644, 648});
  ExpectLayout<MSG_GR_S_RoomLogon_Level_Error>(200, {0});
  ExpectLayout<MSG_GR_R_UserCome>(512, {0});
  ExpectLayout<MSG_GR_R_UserLeft>(4, {0});
  ExpectLayout<MSG_GR_R_UserCut>(8, {0, 4, 5});
  // Four single bytes lie at 4 to 7; a wider field among them would move the seat and the desk.
  ExpectLayout<MSG_GR_R_UserSit>(12, {0, 4, 5, 6, 7, 8});
  ExpectLayout<MSG_GR_DeskStation>(700, {0, 100, 200, 600});
  ExpectLayout<CMD_S_GameStatus>(168, {0, 4, 8, 40, 104});
  ExpectLayout<CMD_S_GameConfig>(892, {0, 4, 8, 12, 16, 20, 24, 28, 188, 348, 508, 668, 828, 860});
  // Larger records are sums of smaller ones: from 8 to 176 are 168 bytes, the size of
  // CMD_S_GameStatus, and from 176 to 1068 are 892, the size of CMD_S_GameConfig. A change in
  // either one shows here too.
  ExpectLayout<GameStation>(1328, {0, 1, 2, 8, 176, 1068});
  ExpectLayout<S_C_SWITCH_INFO>(8, {0, 4});
  ExpectLayout<ControlInfo>(24, {0, 4, 8, 16});
  // 960 is 40 times the 24 bytes of a ControlInfo. Only the start of such a list is marked, so its
  // length is held by the size alone.
  ExpectLayout<S_C_UPDATE_CONTROL_INFO>(960, {0});
  ExpectLayout<SpecialFish>(12, {0, 4, 8});
  ExpectLayout<SpecialUser>(52, {0, 48});
  // 1040 is 20 times the 52 bytes of a SpecialUser, which in turn has room for four SpecialFish of
  // 12 bytes before its last field at 48.
  ExpectLayout<S_C_UPDATE_SPECIAL_INFO>(1040, {0});
  ExpectLayout<DL_GM_KickUser>(500, {0});
  // Packed: the second field fills the 8 bytes from offset 1 on, without padding before it.
  ExpectLayout<CMD_S_StockOperateResult>(9, {0, 1});
  // Five fields of 4 bytes and a single byte, with nothing after it to round the size up to 24.
  ExpectLayout<CMD_C_UserFire>(21, {0, 4, 8, 12, 16, 20});
  // The fields at 8 and 10 take two bytes each. The room module takes a shot only at exactly these
  // 33 bytes.
  ExpectLayout<CMD_S_UserFire>(33, {0, 4, 8, 10, 12, 16, 20, 24, 32});
  ExpectLayout<CMD_C_Skill_UserFire>(26, {0, 2, 6, 10, 14, 18, 22});
  ExpectLayout<CMD_C_SendSpecialDragonBullet>(88, {0, 4, 8, 12, 16, 20, 24, 28});
  ExpectLayout<CMD_S_NormalDragonBulletUse>(25, {0, 4, 8, 12, 16, 17, 21});
  ExpectLayout<CMD_C_Position_Player>(12, {0, 4, 8});
  ExpectLayout<CMD_S_BulletIonTimeout>(2, {0});
  ExpectLayout<CMD_S_Time_Out_Free_Bullet_info>(4, {0});
  // The first field has two bytes and the next follows at once, so the 4-byte fields lie at
  // offsets that are no multiple of 4.
  ExpectLayout<CMD_C_CatchFish>(18, {0, 2, 6, 10, 14});
  ExpectLayout<CMD_C_CatchBossFish>(16, {0, 4, 8, 12});
  ExpectLayout<CMD_C_Skill_CatchFish>(94, {0, 2, 82, 86, 90});
  ExpectLayout<CMD_C_CatchRedFish>(88, {0, 4, 8});
  ExpectLayout<CMD_C_CatchSweepFish>(1212, {0, 4, 8, 12});
  ExpectLayout<CMD_S_CatchSweepFish>(16, {0, 2, 4, 8});
  ExpectLayout<CMD_S_CatchSweepFishResult>(1632, {0, 4, 8, 12, 812, 1616, 1624});
  ExpectLayout<CMD_S_CatchSweepFishResultEx>(416, {0, 64, 68, 72, 76, 140, 144, 152});
  ExpectLayout<FishResult>(8, {0, 4});
  // From 12 to 172 are 160 bytes, room for 20 FishResult records of 8. The module tests also
  // accept 192 bytes for this message, which is 188 rounded up to a multiple of 8.
  ExpectLayout<CMD_S_CatchRedFishResult>(188, {0, 4, 8, 12, 172, 180});
  ExpectLayout<CMD_S_CatchFishSpecial>(70, {0, 4, 8, 12, 20});
  // The score starts at 24, behind six ints, and fills the last 8 bytes.
  ExpectLayout<CMD_S_SpecialSkillCatchFishResult>(32, {0, 4, 8, 12, 16, 20, 24});
  ExpectLayout<CMD_S_LevelUp>(16, {0, 4, 8, 12});
  ExpectLayout<CMD_S_GemUp>(20, {0, 4, 8, 12, 16});
  ExpectLayout<CMD_S_GemLeaveRoom>(8, {0, 4});
  // The first 40 bytes hold five points of 8 bytes, which is the bound for init_count.
  ExpectLayout<CMD_S_FishTrace>(76, {0, 40, 44, 48, 68, 72});
  // 1000 bytes from 8 on and 1000 more from 1028 on surround 20 bytes between them.
  ExpectLayout<CMD_S_GroupFishTrace>(2028, {0, 4, 8, 1008, 1028});
  ExpectLayout<CMD_S_ChildFishTrace>(36, {0, 4, 8, 28, 32});
  ExpectLayout<CMD_S_BossFishTrace>(12, {0, 4, 8});
  ExpectLayout<CMD_S_RedFishTrace>(32, {0, 24, 28});
  ExpectLayout<CMD_S_AddFishSpecial>(86, {0, 4, 8, 12, 16, 20, 24, 28, 32, 36});
  // Both long stretches, 12 to 992 and 1032 to 2012, have 980 bytes, that is 245 entries of 4
  // bytes. A fish_count of 246 is therefore refused.
  ExpectLayout<CMD_S_SwitchScene>(2012, {0, 4, 8, 12, 992, 1032});
  ExpectLayout<CMD_S_InfoHitBoss>(20, {0, 8, 16});
  ExpectLayout<CMD_S_BossFishDie>(74, {0, 4, 8, 58, 62, 66, 70});
  ExpectLayout<CMD_S_ContextDetailData>(36, {0, 4, 8, 12});
  ExpectLayout<CMD_S_ContentFishTrace>(12, {0, 4, 8});
  ExpectLayout<CMD_S_ListContextTemplate>(200, {0});
  ExpectLayout<CMD_S_CurrentContextTemplate>(28, {0, 20, 24});
  // 50 bytes from 4 on push the later fields to 54, 58 and so on, again without padding.
  ExpectLayout<CMD_S_Skill_Info>(78, {0, 4, 54, 58, 62, 66, 70, 74});
  ExpectLayout<CMD_S_SpecialGunInfo>(208, {0, 4, 8});
  ExpectLayout<CMD_S_SpecialGunInfoDetail>(17, {0, 4, 8, 9, 13});
  ExpectLayout<CMD_C_UserUseItem>(4, {0});
  ExpectLayout<CMD_C_UserUseItemWithTarget>(8, {0, 4});
  ExpectLayout<CMD_S_UserUseItem>(174, {0, 4, 8, 12, 16, 20, 24, 124});
  ExpectLayout<CMD_S_UserUseItemWithTarget>(174, {0, 4, 8, 12, 16, 20, 24, 124});
  ExpectLayout<CMD_S_ReceiveItem>(178, {0, 4, 8, 12, 16, 20, 24, 28, 128});
  // The offsets equal those of the record above, and only the size tells them apart: this one ends
  // two bytes later.
  ExpectLayout<CMD_S_ReceiveItemWithTarget>(180, {0, 4, 8, 12, 16, 20, 24, 28, 128});
  ExpectLayout<CMD_C_RequestMissionReward>(4, {0});
  // The 4 bytes at the start are followed by 100 more.
  ExpectLayout<CMD_S_MissionInfoDetail>(104, {0, 4});
  ExpectLayout<CMD_S_MissionRewardInfo>(116, {0, 4, 8, 12, 16});
  ExpectLayout<CMD_S_UpdateMissionInfo>(108, {0, 4, 8});
  ExpectLayout<CMD_S_UpdateDailyMissionInfo>(16, {0, 4, 8, 12});
  ExpectLayout<CMD_S_BonusGameInfo>(16, {0, 4, 8, 12});
  ExpectLayout<CMD_S_BonusGameBegin>(36, {0, 4, 8, 12, 16});
  ExpectLayout<CMD_C_OpenImageChoice>(8, {0, 4});
  ExpectLayout<CMD_S_OpenImageResult>(32, {0, 4, 8, 12, 16, 24});
  ExpectLayout<CMD_C_BonusGameThanTaiChoice>(8, {0, 4});
  ExpectLayout<CMD_S_BonusGameThanTaiResult>(82, {0, 4, 8, 12, 16, 24, 32});
  ExpectLayout<CMD_C_BonusGameZuvIzovChoice>(8, {0, 4});
  ExpectLayout<CMD_S_BonusGameZuvIzovResult>(82, {0, 4, 8, 12, 16, 24, 32});
  ExpectLayout<CMD_C_XocRuaChoice>(4, {0});
  ExpectLayout<CMD_S_XocRuaBonusResult>(12, {0, 4, 8});
  ExpectLayout<QUEUE_USER_SIT_RESULT>(8, {0, 4});
  ExpectLayout<NET_ROOM_CONTEST_AWARD_RESULT>(12, {0, 4, 8});
  ExpectLayout<CMD_S_CatchFish>(144, {0, 4, 8, 12, 16, 24, 32, 40, 44});
  ExpectLayout<CMD_C_HitFishLK>(4, {0});
  ExpectLayout<CMD_S_HitFishLK>(12, {0, 4, 8});
  ExpectLayout<CMD_C_CatchRedFishOffline>(92, {0, 4, 8, 12});
  ExpectLayout<CMD_C_AndroidBulletMul>(16, {0, 4, 8, 12});
  ExpectLayout<CMD_C_ExchangeFishScore>(4, {0});
  ExpectLayout<CMD_S_ExchangeFishScore>(24, {0, 8, 16});
  ExpectLayout<CMD_C_Fish20Config>(16, {0, 4, 8});
  ExpectLayout<CMD_C_LineInfo>(24, {0, 8, 16, 20});
  ExpectLayout<CMD_C_StockOperate>(1, {0});
  ExpectLayout<CMD_C_UserFilter>(8, {0, 4});
  ExpectLayout<CMD_S_CirleFishGroup>(24, {0, 4, 8, 12, 16, 20});
  ExpectLayout<CMD_S_InfoBossFish>(8, {0, 4});
  ExpectLayout<CMD_S_InfoBossFish_More>(4, {0});
  // One byte and then 1040, packed, which gives the odd total of 1041.
  ExpectLayout<S_C_FISH_NAME>(1041, {0, 1});
  ExpectLayout<OnLineUserInfo>(72, {0, 1, 64, 68});
  // 4 bytes and then 72, the size of one OnLineUserInfo.
  ExpectLayout<S_C_ON_LINE_USER>(76, {0, 4});
  ExpectLayout<S_C_SUPER_CONFIG>(4, {0});
  ExpectLayout<C_S_DELETE_CONTROL_INFO>(4, {0});
  ExpectLayout<C_S_ADD_SPECIAL>(16, {0, 4, 8, 12});
  ExpectLayout<C_S_DELETE_SPECIAL>(8, {0, 4});
  ExpectLayout<DL_SYS_NOTIFYCATION>(508, {0, 500, 504});
  ExpectLayout<CMD_S_RoomVIP_Mission_info>(12, {0, 4, 8});
  // 120 is ten times the 12 bytes of a CMD_S_RoomVIP_Mission_info.
  ExpectLayout<CMD_S_RoomVIP_Mission_Get>(120, {0});
  ExpectLayout<CMD_S_RoomVIP_Mission_GetReward>(4, {0});
  ExpectLayout<CMD_S_AreaHitFish>(12, {0, 4, 8});
  ExpectLayout<CMD_S_Items_Get>(8, {0, 4});
  ExpectLayout<CMD_S_Items_Use>(20, {0, 4, 8, 12, 16});
  ExpectLayout<CMD_S_Info_ItemsInfo>(112, {0, 4, 104, 108});
  ExpectLayout<CMD_S_Battle_Info>(232, {0, 4, 8, 12, 16, 40, 160, 208});
  ExpectLayout<CMD_S_Battle_CountDown>(4, {0});
  ExpectLayout<CMD_S_Battle_StartGame>(36, {0, 4});
  // Two fields of 32 bytes are followed by two of 64, which together make 192.
  ExpectLayout<CMD_S_Battle_RankPlayer>(192, {0, 32, 64, 128});
  ExpectLayout<CMD_Info_Adventure>(4, {0});
  ExpectLayout<CMD_S_Chat>(8, {0, 4});
  ExpectLayout<CMD_C_SendMessageRoomChat>(204, {0, 4});
  ExpectLayout<CMD_S_ReceiveMessageRoomChat>(260, {0, 4, 8, 58});
  // The last field starts at the odd offset 11 and has 136 bytes, the size of the detail record
  // below: 11 + 136 = 147.
  ExpectLayout<CMD_S_CatchFish_Skill>(147, {0, 2, 6, 10, 11});
  ExpectLayout<CMD_S_CatchFish_Skill_Detail>(136, {0, 8, 16, 24, 28, 32, 36});
  ExpectLayout<CMD_S_Skill_UserFire>(22, {0, 2, 6, 10, 14, 18});
  // The module tests accept this record at exactly 45 bytes and answer false for 46.
  ExpectLayout<MSG_GP_ReceiveGetRoom2D>(45, {0, 4, 8, 12, 16, 20});
}

}  // namespace
}  // namespace ZUVI::wire
