// The coin shop's offer: the items for sale in their tabs, and the renewal counters.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/json.h"
#include "net/items/user_items.h"

namespace ZUVI {

/// The shop describes its goods as the bag does.
using ItemShopInfoDetail = ItemInfoDetail;

struct JSONSHOP_ItemInfoData {
  int ID = 0;      ///< The offer, which a purchase names.
  int ItemID = 0;  ///< The item, by which tiles and deep links know it.
  int Type = 0;
  std::string Name{};
  double Price = 0;
  double Promotion = 0;  ///< The discounted price, when above 0.
  int NumberPromotion = 0;
  double PriceMoney = 0;
  double PromotionMoney = 0;
  int NumberPromotion_Money = 0;
  bool IsActiveItem = false;
  ItemShopInfoDetail ItemInfo{};
  int ItemLevel = 0;
  int GroupID = 0;
  std::string GroupName{};
  double ExpiredDate = 0;
  int NumberBullet = 0;
  bool IsBuy = false;
  int NumberBuy = 0;  ///< The most that may be bought at once.
  std::string DateStart{};
  std::string DateEnd{};
  std::string Image{};
  std::string CheckSum{};
  bool Status = false;

  /// The price of one: the discounted one when there is one.
  double UnitPrice() const { return Promotion > 0 ? Promotion : Price; }
};
BOOST_DESCRIBE_STRUCT(JSONSHOP_ItemInfoData, (),
                      (ID, ItemID, Type, Name, Price, Promotion, NumberPromotion, PriceMoney, PromotionMoney,
                       NumberPromotion_Money, IsActiveItem, ItemInfo, ItemLevel, GroupID, GroupName, ExpiredDate,
                       NumberBullet, IsBuy, NumberBuy, DateStart, DateEnd, Image, CheckSum, Status))

struct JSONSHOP_DATA {
  std::vector<JSONSHOP_ItemInfoData> ItemData{};
  int TimeCountDown = 0;
  int TotalReset = 0;
  int CurrentReset = 0;
  int TimeCountDownSeconds = 0;
};
BOOST_DESCRIBE_STRUCT(JSONSHOP_DATA, (), (ItemData, TimeCountDown, TotalReset, CurrentReset, TimeCountDownSeconds))

struct JSONGetShop {
  int Result = 0;
  int Code = 0;
  std::string Message{};
  JSONSHOP_DATA Data{};
};
BOOST_DESCRIBE_STRUCT(JSONGetShop, (), (Result, Code, Message, Data))

struct JSONBuyItemDetail {
  double Coin = 0;  ///< The balance after the purchase.
  int ItemID = 0;
  std::string ItemName{};
  double Price = 0;
  bool IsBuy = false;
  int NumberBuy = 0;
};
BOOST_DESCRIBE_STRUCT(JSONBuyItemDetail, (), (Coin, ItemID, ItemName, Price, IsBuy, NumberBuy))

struct JSONBuyItem {
  int Result = 0;
  int Code = 0;
  std::string Message{};
  JSONBuyItemDetail Data{};

  bool Succeeded() const { return Result == 1 && Code == 1; }
};
BOOST_DESCRIBE_STRUCT(JSONBuyItem, (), (Result, Code, Message, Data))

/// How many of an offer the player is about to buy, and what that costs.
struct ShopQuantity {
  int countBuy = 1;
  int maxItemBuy = 0;
  double price = 0;

  void Plus();
  void Minus();
  /// A typed quantity is brought into 1..most; text that is no number changes nothing.
  void Typed(std::string_view text);
  /// Exact to the coin, however large the total.
  std::int64_t Total() const;
};

class ShopModel {
 public:
  /// Reads an answer of "ShopOnlineGetInfo". False when it holds no offer, which leaves the model cleared.
  bool UpdateNewData(std::string_view text);
  void ClearDataServer();

  /// The offer of an item, or an all-zero one (`ID` 0).
  JSONSHOP_ItemInfoData Find(int itemId) const;
  /// The offers of a tab, in the answer's order.
  std::vector<JSONSHOP_ItemInfoData> OffersOf(const std::string& tab) const;
  /// Whether the renewal counters allow another load.
  bool MayRenew() const { return CurrentReset <= TotalReset || CurrentReset <= 0; }

  std::vector<std::pair<int, JSONSHOP_ItemInfoData>> ListData;  ///< By `ItemID`, in the answer's order.
  std::vector<std::pair<int, std::string>> mapNamesTab;         ///< Tab names by ascending `GroupID`.
  std::string currentTab;
  int idItemViewDetailCurent = 0;
  std::string messageServerGetData;
  int TimeCountDown = 0, TotalReset = 0, CurrentReset = 0, TimeCountDownSeconds = 0;
  bool isViewShow = false;
};

/// "01:02:05" for 3725 seconds; hours may have more digits.
std::string ShopCountdownText(int seconds);

}  // namespace ZUVI
