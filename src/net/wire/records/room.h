// Game-server records of the room logon, the room's users and their seats.
#pragma once

#include "net/wire/fields.h"

namespace ZUVI {

// Each field has its own initializer, so a fresh record starts with its numbers at zero and a
// sender sets just the values that differ. The order of the fields counts as much as their types,
// because the describe list below repeats it.
struct MSG_GR_S_RoomLogon {
  std::uint32_t uNameID = 0;
  std::int32_t dwUserID = 0;
  std::uint32_t uRoomVer = 0;
  std::uint32_t uGameVer = 0;
  wire::Text<52> szMD5Pass{};
};
// Boost.Describe shows reflecting code just the members named here, in this order. A field added
// to the struct but left out of the list still compiles and is silently passed over, so the two
// must change together. The same holds for the other describe lists in these records.
BOOST_DESCRIBE_STRUCT(MSG_GR_S_RoomLogon, (), (uNameID, dwUserID, uRoomVer, uGameVer, szMD5Pass))

/// One user of a room. `bDeskNO` is the table and `bDeskStation` the seat; 255 is none.
struct UserInfoStruct {
  std::int32_t dwUserID = 0;
  std::int32_t dwExperience = 0;
  std::int32_t dwAccID = 0;
  std::int32_t dwPoint = 0;
  // Both balances are 64 bits wide and can pass 2,147,483,647, the most that a signed 32-bit field
  // such as `dwPoint` can hold. Copying one into such a field would cut it.
  std::int64_t i64Money = 0;
  std::int64_t i64Bank = 0;
  std::uint32_t uWinCount = 0;
  std::uint32_t uLostCount = 0;
  std::uint32_t uCutCount = 0;
  std::uint32_t uMidCount = 0;
  std::uint32_t bLogoID = 0;
  // The default is 0, which is a table number and not the 255 that stands for none. Code that
  // builds a user who is at no table has to set this field and `bDeskStation` itself.
  std::uint8_t bDeskNO = 0;
  std::uint8_t bDeskStation = 0;
  std::uint8_t bUserState = 0;
  std::uint8_t bMember = 0;
  std::uint8_t bGameMaster = 0;
  std::uint32_t dwUserIP = 0;
  bool bBoy = false;
  wire::Text<61> nickName{};
  std::uint32_t uDeskBasePoint = 0;
  std::int32_t dwFascination = 0;
  std::int32_t iVipTime = 0;
  std::int32_t iDoublePointTime = 0;
  std::int32_t iProtectTime = 0;
  std::int32_t isVirtual = 0;
  std::uint32_t dwTax = 0;
  wire::Text<60> szPhoneNum{};
  std::int32_t userType = 0;
  std::uint32_t userInfoEx1 = 0;
  std::uint32_t userInfoEx2 = 0;
  std::int32_t bTrader = 0;
  std::int32_t iMatchID = 0;
  std::int64_t i64ContestScore = 0;
  std::int32_t iContestCount = 0;
  wire::Text<8> timeLeft{};
  std::int32_t iRankNum = 0;
  std::int32_t iRemainPeople = 0;
  std::int32_t iAward = 0;
  std::int32_t iLevelUserInfo = 0;
  std::int64_t i64ExpUserInfo = 0;
  wire::Text<20> szFullNameInfo{};
  // Neither mission array has a count beside it. A reader gets 10 and 40 places whatever was
  // filled in, and the places of a fresh record are 0.
  std::array<std::int32_t, 10> iMissionID{};
  std::array<std::int32_t, 40> iListMission{};
};
BOOST_DESCRIBE_STRUCT(UserInfoStruct, (),
                      (dwUserID, dwExperience, dwAccID, dwPoint, i64Money, i64Bank, uWinCount, uLostCount, uCutCount,
                       uMidCount, bLogoID, bDeskNO, bDeskStation, bUserState, bMember, bGameMaster, dwUserIP, bBoy,
                       nickName, uDeskBasePoint, dwFascination, iVipTime, iDoublePointTime, iProtectTime, isVirtual,
                       dwTax, szPhoneNum, userType, userInfoEx1, userInfoEx2, bTrader, iMatchID, i64ContestScore,
                       iContestCount, timeLeft, iRankNum, iRemainPeople, iAward, iLevelUserInfo, i64ExpUserInfo,
                       szFullNameInfo, iMissionID, iListMission))

struct RECEIVEMONEY {
  bool bISOpen = false;
  std::int64_t i64Money = 0;
  std::int64_t i64MinMoney = 0;
  std::int32_t iCount = 0;
  std::int32_t iTotal = 0;
  std::int32_t iTime = 0;
  std::int32_t iResultCode = 0;
  std::int32_t iLessPoint = 0;
};
BOOST_DESCRIBE_STRUCT(RECEIVEMONEY, (),
                      (bISOpen, i64Money, i64MinMoney, iCount, iTotal, iTime, iResultCode, iLessPoint))

struct MSG_GR_GRM_UpData {
  bool bAIWinAndLostAutoCtrl = false;
  std::array<std::int64_t, 3> iAIWantWinMoney{};
  std::array<std::int32_t, 4> iAIWinLuckyAt{};
  std::int64_t iReSetAIHaveWinMoney = 0;
  std::int64_t iAIHaveWinMoney = 0;
  bool bWinProbCtrl = false;
  // These four arrays have 20 places each and no count beside them, so a loop over one can use the
  // same bounds for the others, but the record does not say how many places are in use.
  std::array<std::int32_t, 20> dwUserID_win{};
  std::array<std::int32_t, 20> iProb_win{};
  std::array<std::int32_t, 20> dwUserID_los{};
  std::array<std::int32_t, 20> iProb_los{};
};
BOOST_DESCRIBE_STRUCT(MSG_GR_GRM_UpData, (),
                      (bAIWinAndLostAutoCtrl, iAIWantWinMoney, iAIWinLuckyAt, iReSetAIHaveWinMoney, iAIHaveWinMoney,
                       bWinProbCtrl, dwUserID_win, iProb_win, dwUserID_los, iProb_los))

struct MSG_GR_R_LogonResult {
  std::int32_t dwGamePower = 0;
  std::int32_t dwMasterPower = 0;
  std::int32_t dwRoomRule = 0;
  std::uint32_t uLessPoint = 0;
  std::uint32_t uMaxPoint = 0;
  // The user is held by value, as in `MSG_GR_R_UserCome`. A change to `UserInfoStruct` therefore
  // changes both records, and here it also moves every field that follows.
  UserInfoStruct pUserInfoStruct{};
  RECEIVEMONEY strRecMoney{};
  std::int32_t nVirtualUser = 0;
  std::int32_t nPresentCoinNum = 0;
  std::int32_t iContestID = 0;
  std::int32_t iLowCount = 0;
  std::int64_t i64Chip = 0;
  std::int64_t i64TimeStart = 0;
  std::int64_t i64TimeEnd = 0;
  std::int64_t i64LowChip = 0;
  std::int32_t iTimeout = 0;
  std::int32_t iBasePoint = 0;
  bool bGRMUser = false;
  bool bGRMRoom = false;
  // This block is a plain member, so it is present even when `bGRMUser` and `bGRMRoom` are false.
  MSG_GR_GRM_UpData GRM_Updata{};
};
BOOST_DESCRIBE_STRUCT(MSG_GR_R_LogonResult, (),
                      (dwGamePower, dwMasterPower, dwRoomRule, uLessPoint, uMaxPoint, pUserInfoStruct, strRecMoney,
                       nVirtualUser, nPresentCoinNum, iContestID, iLowCount, i64Chip, i64TimeStart, i64TimeEnd,
                       i64LowChip, iTimeout, iBasePoint, bGRMUser, bGRMRoom, GRM_Updata))

/// The text of a refusal with handle code 20.
struct MSG_GR_S_RoomLogon_Level_Error {
  wire::Text<200> mzInfoAlert{};
};
BOOST_DESCRIBE_STRUCT(MSG_GR_S_RoomLogon_Level_Error, (), (mzInfoAlert))

struct MSG_GR_R_UserCome {
  UserInfoStruct pUserInfoStruct{};
};
BOOST_DESCRIBE_STRUCT(MSG_GR_R_UserCome, (), (pUserInfoStruct))

struct MSG_GR_R_UserLeft {
  std::int32_t dwUserID = 0;
};
BOOST_DESCRIBE_STRUCT(MSG_GR_R_UserLeft, (), (dwUserID))

struct MSG_GR_R_UserCut {
  // The user's table and seat travel with the id here, while `MSG_GR_R_UserLeft` gives the id
  // alone and leaves the place to be looked up.
  std::int32_t dwUserID = 0;
  std::uint8_t bDeskNO = 0;
  std::uint8_t bDeskStation = 0;
};
BOOST_DESCRIBE_STRUCT(MSG_GR_R_UserCut, (), (dwUserID, bDeskNO, bDeskStation))

struct MSG_GR_R_UserSit {
  // `MSG_GR_R_UserUp` is an alias of this struct and not a type of its own. Overloads or templates
  // cannot tell sitting down from standing up by type, so that has to come from the message around
  // the record. The table is called `bDeskIndex` here, not `bDeskNO`.
  std::int32_t dwUserID = 0;
  std::uint8_t bLock = 0;
  std::uint8_t bDeskIndex = 0;
  std::uint8_t bDeskStation = 0;
  std::uint8_t bUserState = 0;
  std::uint8_t bIsDeskOwner = 0;
};
BOOST_DESCRIBE_STRUCT(MSG_GR_R_UserSit, (), (dwUserID, bLock, bDeskIndex, bDeskStation, bUserState, bIsDeskOwner))

using MSG_GR_R_UserUp = MSG_GR_R_UserSit;

/// Up to 100 tables. Table d is locked when bit d % 8 of `bDeskLock[d / 8]` is set.
struct MSG_GR_DeskStation {
  std::array<std::uint8_t, 100> bDeskStation{};
  // Table 13 is bit 5 of byte 1, since 13 / 8 is 1 and 13 % 8 is 5, which gives the mask 0x20. The
  // last table, 99, falls in byte 12, so the lock bits of 100 tables use just the first 13 bytes.
  std::array<std::uint8_t, 100> bDeskLock{};
  std::array<std::int32_t, 100> iBasePoint{};
  std::array<std::uint8_t, 100> bVirtualDesk{};
};
BOOST_DESCRIBE_STRUCT(MSG_GR_DeskStation, (), (bDeskStation, bDeskLock, iBasePoint, bVirtualDesk))

struct InfoEachPlayersInRoom {
  // Being static, this choice of layout takes no room in the object and stays out of the describe
  // list.
  static constexpr auto kLayout = wire::Layout::Packed;
  std::int32_t UserID = 0;
  std::int32_t SeatNo = 0;
  std::int64_t CurrentCoin = 0;
  // A `std::string` has no capacity in its type, unlike `wire::Text`, so the length of this record
  // varies and the fields after the name have no fixed offset.
  std::string DisplayName{};
  std::int32_t VipLevel = 0;
  std::int32_t GameLevel = 0;
};
BOOST_DESCRIBE_STRUCT(InfoEachPlayersInRoom, (), (UserID, SeatNo, CurrentCoin, DisplayName, VipLevel, GameLevel))

struct InfoPlayersInRoomWhenReconnect {
  static constexpr auto kLayout = wire::Layout::Packed;
  // The number of players is the size of the vector, and there is no separate count to keep in
  // step. The vector is empty by default.
  std::vector<InfoEachPlayersInRoom> InfoUsers{};
  std::int32_t IsSwitchScene = 0;
  std::int32_t RoomID = 0;
};
BOOST_DESCRIBE_STRUCT(InfoPlayersInRoomWhenReconnect, (), (InfoUsers, IsSwitchScene, RoomID))

}  // namespace ZUVI
