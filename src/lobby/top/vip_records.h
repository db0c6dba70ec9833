// The web service's answer about the player's VIP level, and the more-games service's icons.
#pragma once

#include <string>
#include <vector>

#include "base/json.h"
#include "engine/render/picture.h"

namespace ZUVI {

struct JSONVipBonus {
  std::string Name{};
  std::string Value{};
};
BOOST_DESCRIBE_STRUCT(JSONVipBonus, (), (Name, Value))

struct JSONVipLevel {
  int Vip = 0;
  std::string VipImage{};
  std::string CheckSum{};
  std::string VipName{};
  float VipPoint = 0;
  std::vector<JSONVipBonus> Bonus{};
  int Award = 0;
};
BOOST_DESCRIBE_STRUCT(JSONVipLevel, (), (Vip, VipImage, CheckSum, VipName, VipPoint, Bonus, Award))

struct JSONUserVipInfo {
  int UserId = 0;
  float VipPoint = 0;
  int VipLevel = 0;
};
BOOST_DESCRIBE_STRUCT(JSONUserVipInfo, (), (UserId, VipPoint, VipLevel))

struct JSONVipInfoData {
  JSONUserVipInfo UserVipInfo{};
  std::vector<JSONVipLevel> VipInfo{};
};
BOOST_DESCRIBE_STRUCT(JSONVipInfoData, (), (UserVipInfo, VipInfo))

/// The whole answer of "VipInfoUser", which the VIP service hands to the top bar.
struct JSONVipInfoUser {
  int Result = 0;
  int Code = 0;
  std::string Message{};
  JSONVipInfoData Data{};
};
BOOST_DESCRIBE_STRUCT(JSONVipInfoUser, (), (Result, Code, Message, Data))

/// The animated pictures of one more-games icon.
struct ImgsIcon {
  std::vector<Picture> ImagesNormal{};
  std::vector<Picture> ImagesSelect{};
  int index = 0;
};

struct JSONOutsideChargeIcon {
  std::string Image{};
  std::string Checksum{};
  std::string Link{};
};
BOOST_DESCRIBE_STRUCT(JSONOutsideChargeIcon, (), (Image, Checksum, Link))

/// Which VIP entries show the player's level and the next one: the level itself and the one above it, or at the top
/// of the list the top entry with a full bar. Nothing for a level outside the list.
struct VipProgress {
  int current = 0;
  int next = 0;
  float need = 0;
  float percent = 0;
};
std::optional<VipProgress> ConvertVip(const JSONVipInfoUser& answer);

}  // namespace ZUVI
