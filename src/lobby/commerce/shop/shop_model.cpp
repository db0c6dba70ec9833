/*
 * Turns the shop's answer into offers and tabs that can be shown, and holds the arithmetic of
 * quantity and countdown. `UpdateNewData` checks each offer, drops those with impossible numbers
 * and collects the tabs from the rest; `Find` and `OffersOf` then read that list. A reload needs
 * `ClearDataServer` first, since offers are merged into what is already there.
 */
#include "lobby/commerce/shop/shop_model.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "base/log.h"
#include "base/text.h"

namespace ZUVI {
namespace {

/// No coin price in the shop comes near this; beyond it, or below zero, a price is a fault of the answer.
constexpr double kMostPrice = 1e13;
/// What the tile's name, the tab and the description can show, with room to spare.
constexpr std::size_t kNameCharacters = 80;
constexpr std::size_t kDetailCharacters = 600;

bool IsPrice(double price) { return std::isfinite(price) && price >= 0 && price <= kMostPrice; }

/// An offer whose prices cannot be trusted is none; texts are cut to what their fields show.
std::optional<JSONSHOP_ItemInfoData> Checked(JSONSHOP_ItemInfoData offer) {
  // A `Promotion` of 0 passes, as it means no discount. The money prices are not checked here.
  if (!IsPrice(offer.Price) || !IsPrice(offer.Promotion) || offer.NumberPromotion < 0 || offer.NumberPromotion > 100 ||
      offer.NumberBuy < 0) {
    Log::Warn("The shop's offer {} has prices that cannot be right and is left out", offer.ID);
    return std::nullopt;
  }
  offer.Name = Ellipsize(offer.Name, kNameCharacters);
  // Cut before the tabs are collected, so a tab's name and the `GroupName` that `OffersOf`
  // compares with it are cut alike.
  offer.GroupName = Ellipsize(offer.GroupName, kNameCharacters);
  offer.ItemInfo.DetailInfo = Ellipsize(offer.ItemInfo.DetailInfo, kDetailCharacters);
  return offer;
}

}  // namespace

void ShopQuantity::Plus() {
  if (countBuy < maxItemBuy) ++countBuy;
}

void ShopQuantity::Minus() {
  // Stops at 1.
  if (countBuy >= 2) --countBuy;
}

void ShopQuantity::Typed(std::string_view text) {
  const std::optional<double> typed = ParseNumber<double>(text);
  if (!typed || !std::isfinite(*typed)) return;
  // Brought into range while still a double, because converting one too large for an int is
  // undefined. The fraction is dropped: 2.7 becomes 2, and 250 with a most of 99 becomes 99.
  double value = std::max(*typed, 1.0);
  value = std::min(value, static_cast<double>(maxItemBuy));
  countBuy = static_cast<int>(value);
}

// The price is rounded before it is multiplied, so 3 at 99.6 cost 300, not 299. The product is 64
// bits wide.
std::int64_t ShopQuantity::Total() const { return std::llround(price) * countBuy; }

// `isViewShow` is left alone, since a reload may happen while the popup is on the screen.
void ShopModel::ClearDataServer() {
  ListData.clear();
  mapNamesTab.clear();
  currentTab.clear();
  idItemViewDetailCurent = 0;
  TimeCountDown = TotalReset = CurrentReset = TimeCountDownSeconds = 0;
}

bool ShopModel::UpdateNewData(std::string_view text) {
  if (text.empty()) {
    messageServerGetData = "ERROR";
    return false;
  }
  const std::optional<JSONGetShop> answer = json::Parse<JSONGetShop>(text);
  if (!answer) {
    messageServerGetData = "ERROR";
    return false;
  }
  messageServerGetData = answer->Message;
  // A refusal keeps the server's own message, unlike the unreadable and empty answers.
  if (answer->Result != 1) return false;
  if (answer->Data.ItemData.empty()) {
    messageServerGetData = "ERROR";
    return false;
  }
  TimeCountDown = answer->Data.TimeCountDown;
  TotalReset = answer->Data.TotalReset;
  CurrentReset = answer->Data.CurrentReset;
  TimeCountDownSeconds = answer->Data.TimeCountDownSeconds;
  // The map sorts the tabs: groups met as 3, 1 become 1, 3.
  std::map<int, std::string> groups;
  for (const JSONSHOP_ItemInfoData& given : answer->Data.ItemData) {
    const std::optional<JSONSHOP_ItemInfoData> checked = Checked(given);
    if (!checked) continue;
    const JSONSHOP_ItemInfoData& offer = *checked;
    auto known = std::ranges::find(ListData, offer.ItemID, &std::pair<int, JSONSHOP_ItemInfoData>::first);
    if (known != ListData.end()) {
      // A repeated item takes the later offer but keeps its first place: items 7, 9, 7 give 7 with
      // the second offer, then 9.
      known->second = offer;
    } else {
      ListData.emplace_back(offer.ItemID, offer);
    }
    // The first name met for a group stays its tab's name.
    groups.try_emplace(offer.GroupID, offer.GroupName);
  }
  mapNamesTab.assign(groups.begin(), groups.end());
  // Nothing left to sell is said as an empty answer is.
  if (ListData.empty()) messageServerGetData = "ERROR";
  return !ListData.empty();
}

JSONSHOP_ItemInfoData ShopModel::Find(int itemId) const {
  auto known = std::ranges::find(ListData, itemId, &std::pair<int, JSONSHOP_ItemInfoData>::first);
  return known != ListData.end() ? known->second : JSONSHOP_ItemInfoData{};
}

std::vector<JSONSHOP_ItemInfoData> ShopModel::OffersOf(const std::string& tab) const {
  std::vector<JSONSHOP_ItemInfoData> offers;
  for (const auto& [id, offer] : ListData) {
    if (offer.GroupName == tab) offers.push_back(offer);
  }
  return offers;
}

std::string ShopCountdownText(int seconds) {
  const int hours = seconds / 3600;
  // For 90061 seconds: 25 hours, 1501 - 1500 = 1 minute and 1 second, so "25:01:01".
  const int minutes = seconds / 60 - hours * 60;
  return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds % 60);
}

}  // namespace ZUVI
