// What the web service tells of another player and of featured achievements, for the profile panel.
#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "account/user_records.h"

namespace ZUVI {

/// The viewer's friendship with the player shown.
enum class FriendState { None = 1, Pending = 2, Friends = 3, AskedViewer = 4 };

struct JSONGetUserInfoViaIdData {
  int UserId = 0;
  std::string DisplayName{}, Avatar{};
  int Level = 0;
  double TotalExp = 0, NextLevelExperience = 0, Coin = 0;
  std::optional<GuildInfo> Guild{};
  VipInfo Vip{};
  bool Gender = false;
  int Age = 0;
  int IsFriend = 0;
  int FriendID = 0;
  std::string Country{};
};
BOOST_DESCRIBE_STRUCT(JSONGetUserInfoViaIdData, (),
                      (UserId, DisplayName, Avatar, Level, TotalExp, NextLevelExperience, Coin, Guild, Vip, Gender, Age,
                       IsFriend, FriendID, Country))

/// The portal's answer to a new avatar: where the picture is now served.
struct JSONUploadAvatarMobileData {
  std::string ImagePath{};
};
BOOST_DESCRIBE_STRUCT(JSONUploadAvatarMobileData, (), (ImagePath))

/// One of a player's featured achievements.
struct JsonDataLastAchieMents {
  int UserID = 0;
  std::string Name{};
  std::string Image{};
  std::string CheckSum{};
  double NumberCurrent = 0;
  double NumberRequired = 0;
  std::string Description{};
};
BOOST_DESCRIBE_STRUCT(JsonDataLastAchieMents, (),
                      (UserID, Name, Image, CheckSum, NumberCurrent, NumberRequired, Description))

struct JsonDataLastAchieMents_Wraper {
  int Result = 0;
  std::vector<JsonDataLastAchieMents> Data{};
};
BOOST_DESCRIBE_STRUCT(JsonDataLastAchieMents_Wraper, (), (Result, Data))

/// What the profile panel shows of a player, the signed-in one or another.
struct ShownProfile {
  bool own = true;
  int id = 0;
  std::string userName, level, linkAvatar, guildName, gender, age, country, nameVip;
  /// The guild's icon, and the VIP badge's picture with the digest it is kept under.
  std::string guildIconLink, linkImgVip, checksumVip;
  std::int64_t gold = 0;
  int vipLevel = 0;
  int isFriend = 0;
  int friendId = 0;
  bool canLinkAccount = false;
};

}  // namespace ZUVI
