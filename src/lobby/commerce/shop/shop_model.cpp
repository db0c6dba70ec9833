#include "lobby/commerce/shop/shop_model.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "base/text.h"

namespace ZUVI {

void ShopQuantity::Plus() {
  if (countBuy < maxItemBuy) ++countBuy;
}

void ShopQuantity::Minus() {
  if (countBuy >= 2) --countBuy;
}

void ShopQuantity::Typed(std::string_view text) {
  const std::optional<double> typed = ParseNumber<double>(text);
  if (!typed || !std::isfinite(*typed)) return;
  double value = std::max(*typed, 1.0);
  value = std::min(value, static_cast<double>(maxItemBuy));
  countBuy = static_cast<int>(value);
}

std::int64_t ShopQuantity::Total() const { return std::llround(price) * countBuy; }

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
  if (answer->Result != 1) return false;
  if (answer->Data.ItemData.empty()) {
    messageServerGetData = "ERROR";
    return false;
  }
  TimeCountDown = answer->Data.TimeCountDown;
  TotalReset = answer->Data.TotalReset;
  CurrentReset = answer->Data.CurrentReset;
  TimeCountDownSeconds = answer->Data.TimeCountDownSeconds;
  std::map<int, std::string> groups;
  for (const JSONSHOP_ItemInfoData& offer : answer->Data.ItemData) {
    auto known = std::ranges::find(ListData, offer.ItemID, &std::pair<int, JSONSHOP_ItemInfoData>::first);
    if (known != ListData.end()) {
      known->second = offer;
    } else {
      ListData.emplace_back(offer.ItemID, offer);
    }
    groups.try_emplace(offer.GroupID, offer.GroupName);
  }
  mapNamesTab.assign(groups.begin(), groups.end());
  return true;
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
  const int minutes = seconds / 60 - hours * 60;
  return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds % 60);
}

}  // namespace ZUVI
