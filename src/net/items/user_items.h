// The own bag as the web service lists it, and the one store of it that the lobby's bag and the fish room share.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/json.h"
#include "engine/render/picture.h"

namespace ZUVI {

/// What the bag tells of an item beside its name: the description and the information panel's picture.
struct ItemInfoDetail {
  int ItemID = 0;
  int EffectTime = 0;
  std::string RatioBonusMoney{};
  std::string RatioBonusExp{};
  std::string Probability{};
  std::string DetailInfo{};
  std::string Image{};
  std::string CheckSum{};

  bool operator==(const ItemInfoDetail&) const = default;
};
BOOST_DESCRIBE_STRUCT(ItemInfoDetail, (),
                      (ItemID, EffectTime, RatioBonusMoney, RatioBonusExp, Probability, DetailInfo, Image, CheckSum))

/// One entry of the own bag. An empty `Name` marks an empty record.
struct ItemUserGetInfoData {
  int ID = 0;
  int Type = 0;  ///< An `ITEM_TYPE`: the fish room's picture and use of it.
  std::string Name{};
  int Quantity = 0;
  bool IsActiveItem = false;  ///< Can be activated from the lobby's bag.
  int ItemLevel = 0;
  int GroupID = 0;
  std::string GroupName{};
  std::string Image{};
  std::string CheckSum{};
  double ExpiredDate = 0;  ///< Seconds left of the current effect when the answer was made; 0 or less for none.
  ItemInfoDetail ItemInfo{};

  bool operator==(const ItemUserGetInfoData&) const = default;
};
BOOST_DESCRIBE_STRUCT(ItemUserGetInfoData, (),
                      (ID, Type, Name, Quantity, IsActiveItem, ItemLevel, GroupID, GroupName, Image, CheckSum,
                       ExpiredDate, ItemInfo))

/// The own bag of this run, a service of the world: whoever fetched it last wrote it, and the fish room's bag button
/// reads it before asking again. Cleared at logout.
struct UserItemStore {
  /// Once an answer with a list came.
  bool loaded = false;
  std::vector<ItemUserGetInfoData> items;
  /// The icon of each item type, as the lobby's bag downloaded it; the fish room prefers it to its own picture.
  std::map<int, Picture> pictures;

  void Clear() { *this = {}; }
};

}  // namespace ZUVI
