// The web service's coin packs, and its answers to opening and crediting a store purchase.
#pragma once

#include <string>
#include <vector>

#include "base/json.h"

namespace ZUVI {

struct JSONGoogleIapItem {
  int Id = 0;
  double Amount = 0;  ///< The price in US dollars.
  double Gold = 0;
  std::string PacketName{};  ///< The store's product id.
  double GoldBonus = 0;
  int PercentBonus = 0;
};
BOOST_DESCRIBE_STRUCT(JSONGoogleIapItem, (), (Id, Amount, Gold, PacketName, GoldBonus, PercentBonus))

struct JSONGoogleIapData {
  std::vector<JSONGoogleIapItem> ListData{};
};
BOOST_DESCRIBE_STRUCT(JSONGoogleIapData, (), (ListData))

struct JSONInitCreditTransItemData {
  int Id = 0;
  int UserID = 0;
  std::string TransID{};
  std::string TransDate{};
};
BOOST_DESCRIBE_STRUCT(JSONInitCreditTransItemData, (), (Id, UserID, TransID, TransDate))

}  // namespace ZUVI
