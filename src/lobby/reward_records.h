// The awards that the web service pays out: for a VIP level, a rewarded video or the first-run tutorial.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "base/json.h"

namespace ZUVI {

struct VipObtainAwardItemDetail {
  std::string Title{};
  int ItemID = 0;
  double Value = 0;
  std::string Image{};
  std::string CheckSum{};
  int ItemType = 0;
  int ItemAmount = 0;
  std::string Currency{};
  /// 0 is coins.
  int Type = 0;
};
BOOST_DESCRIBE_STRUCT(VipObtainAwardItemDetail, (),
                      (Title, ItemID, Value, Image, CheckSum, ItemType, ItemAmount, Currency, Type))

struct VipObtainedData {
  int NewLevelVip = 0;
  double CurrentVipPoint = 0;
  double VipPoint = 0;
  int CurrentVip = 0;
  int NextVip = 0;
  std::vector<VipObtainAwardItemDetail> Award{};
};
BOOST_DESCRIBE_STRUCT(VipObtainedData, (), (NewLevelVip, CurrentVipPoint, VipPoint, CurrentVip, NextVip, Award))

/// The coin awards of a list of obtained rewards.
inline int CountCoinAwards(const std::vector<VipObtainedData>& rewards) {
  int coins = 0;
  for (const VipObtainedData& reward : rewards) {
    for (const VipObtainAwardItemDetail& award : reward.Award) coins += award.Type == 0;
  }
  return coins;
}

/// The coins that a list of obtained rewards pays, summed over its coin awards.
inline std::int64_t SumCoinAwards(const std::vector<VipObtainedData>& rewards) {
  std::int64_t coins = 0;
  for (const VipObtainedData& reward : rewards) {
    for (const VipObtainAwardItemDetail& award : reward.Award) {
      if (award.Type == 0) coins += std::llround(award.Value);
    }
  }
  return coins;
}

}  // namespace ZUVI
