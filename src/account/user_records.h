// What the web service tells of the signed-in player: the full and the base user information.
#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ZUVI {

struct GuildInfo {
  int Faction = 0;
  std::string FactionName{}, Name{}, LinkIcon{};
};
// Code that walks the members by reflection sees the ones listed here, under these spellings. A
// field added to the struct but not to this list stays unknown to it, and the same holds for the
// other lists below.
BOOST_DESCRIBE_STRUCT(GuildInfo, (), (Faction, FactionName, Name, LinkIcon))

struct BossGunInfo_API {
  std::string Image{}, CheckSum{}, Name{}, Description{}, Detail{};
  double EndTime = 0;
};
BOOST_DESCRIBE_STRUCT(BossGunInfo_API, (), (Image, CheckSum, Name, Description, Detail, EndTime))

struct VipInfo {
  std::string Name{};
  int Level = 0;
  std::string Image{}, CheckSum{};
};
BOOST_DESCRIBE_STRUCT(VipInfo, (), (Name, Level, Image, CheckSum))

struct JsonUserInfoFullDetail {
  int UserId = 0;
  std::string DisplayName{}, Avatar{}, AvatarCheckSum{};
  int Level = 0;
  // `Coin` is the same amount as the base record's `Gold`, and `UserModel::UpdateData` copies
  // whichever came over the other. A double holds whole coins exactly up to 2^53, which is
  // 9,007,199,254,740,992.
  double TotalExp = 0, NextLevelExperience = 0, Coin = 0;
  bool IsCompleteTutorial = false;
  std::string CMND{}, Phone{}, Email{};
  bool IsReceiveBonusUpdateProfile = false;
  bool IsAllowedUpdatePhone = true;
  bool IsReceiveDailyBonus = false;
  // Unset and set with an empty `Name` both count as having no guild in `UserModel::IsHaveGuild`.
  std::optional<GuildInfo> Guild{};
  bool IsKillFish = false;
  std::vector<BossGunInfo_API> Guns{};
  // `UserModel::LevelVip` reads this one. The base record has a `Vip` of its own, and an update of
  // either record leaves the other's alone.
  VipInfo Vip{};
  bool IsEnableEventGiftCode = false;
  bool Gender = false;  ///< True is female.
  int Age = 0;          ///< 0 or less: not given.
};
BOOST_DESCRIBE_STRUCT(JsonUserInfoFullDetail, (),
                      (UserId, DisplayName, Avatar, AvatarCheckSum, Level, TotalExp, NextLevelExperience, Coin,
                       IsCompleteTutorial, CMND, Phone, Email, IsReceiveBonusUpdateProfile, IsAllowedUpdatePhone,
                       IsReceiveDailyBonus, Guild, IsKillFish, Guns, Vip, IsEnableEventGiftCode, Gender, Age))

struct RoomUnlock {
  std::string Key{};
  bool Enable = false;
  std::string Text{};
  int LevelUnlock = 0;
};
BOOST_DESCRIBE_STRUCT(RoomUnlock, (), (Key, Enable, Text, LevelUnlock))

struct GameUnlock {
  bool Enable = false;
  std::string Text{};
  int GameID = 0;
};
BOOST_DESCRIBE_STRUCT(GameUnlock, (), (Enable, Text, GameID))

struct VipLevelName {
  int Level = 0;
  std::string Name{};
};
BOOST_DESCRIBE_STRUCT(VipLevelName, (), (Level, Name))

struct JSONVipConfig {
  bool IsShowTransfer = false;
  VipLevelName RequireLevelVipShowTransfer{};
  std::vector<RoomUnlock> ListRoom{};
  std::vector<GameUnlock> ListGame{};
};
BOOST_DESCRIBE_STRUCT(JSONVipConfig, (), (IsShowTransfer, RequireLevelVipShowTransfer, ListRoom, ListGame))

struct JSONLevelConfig {
  std::vector<RoomUnlock> DuvEzRoom{};
  std::vector<GameUnlock> ListGame{};
};
BOOST_DESCRIBE_STRUCT(JSONLevelConfig, (), (DuvEzRoom, ListGame))

struct JSONInstanceInfo {
  bool IsInstantUser = false;
  bool HasUpdateInfo = false;
};
BOOST_DESCRIBE_STRUCT(JSONInstanceInfo, (), (IsInstantUser, HasUpdateInfo))

struct JSONGetUserBaseInfoData {
  double Gold = 0;
  int Level = 0;
  // Whole here but a double in the full record, so a total of 1250.75 there arrives here as 1250.
  std::int64_t Experience = 0;
  bool CanUpdate = false;
  // True until a record says otherwise, unlike the full record's field.
  // `UserModel::IsReceiveDailyBonus` reads this one, so before the first update the bonus counts
  // as received.
  bool IsReceiveDailyBonus = true;
  VipInfo Vip{};
  JSONVipConfig VipConfig{};
  JSONLevelConfig LevelConfig{};
  JSONInstanceInfo InstanceInfo{};
  // The flag that `UserModel::IsEnableGiftCode` reads; updates do not copy it to or from the full
  // record's field of the same name.
  bool IsEnableEventGiftCode = false;
  std::string Country{};
  // While this is true, `UserModel::UpdateData` keeps `AllowLogOut` off.
  bool Link = false;
  std::string AvatarUrl{}, AvatarCheckSum{};
};
BOOST_DESCRIBE_STRUCT(JSONGetUserBaseInfoData, (),
                      (Gold, Level, Experience, CanUpdate, IsReceiveDailyBonus, Vip, VipConfig, LevelConfig,
                       InstanceInfo, IsEnableEventGiftCode, Country, Link, AvatarUrl, AvatarCheckSum))

}  // namespace ZUVI
