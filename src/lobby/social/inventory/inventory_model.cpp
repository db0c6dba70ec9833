/*
 * Keeps the bag's records from one answer and works out what the view shows of them: tabs, the
 * items of a tab and the time left. Each answer replaces the list and the tabs but leaves the
 * chosen tab and item alone, so that a refresh does not move the player; ClearDataServer drops the
 * choice as well.
 */
#include "lobby/social/inventory/inventory_model.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace ZUVI {

bool InventoryModel::UpdateOverViewInventory(const WebAnswer<std::vector<ItemUserGetInfoData>>& answer, double now) {
  ListData.clear();
  mapNamesTab.clear();
  messageServerGetData.clear();
  messageServerBuy.clear();
  timeGetDataServer = 0;
  messageServerGetData = answer.Message;
  if (!answer.Ok()) return false;
  // Taken for an empty list too. TimeLeft counts from this moment, so it must belong to the same
  // answer as the records.
  timeGetDataServer = now;
  if (answer.Data.empty()) return false;
  for (const ItemUserGetInfoData& item : answer.Data) {
    const auto same = std::ranges::find(ListData, item.ID, &ItemUserGetInfoData::ID);
    if (same != ListData.end())
      *same = item;
    else
      ListData.push_back(item);
    mapNamesTab.try_emplace(item.GroupID, item.GroupName);
  }
  return true;
}

void InventoryModel::ClearDataServer() {
  ListData.clear();
  mapNamesTab.clear();
  idItemViewDetailCurent = 0;
  messageServerGetData.clear();
  messageServerBuy.clear();
  pageShowCurent.reset();
}

ItemUserGetInfoData InventoryModel::getItemDataByID(int id) const {
  const auto found = std::ranges::find(ListData, id, &ItemUserGetInfoData::ID);
  return found == ListData.end() ? ItemUserGetInfoData{} : *found;
}

std::vector<ItemUserGetInfoData> InventoryModel::listItemInTab(const std::string& name) const {
  std::vector<ItemUserGetInfoData> items;
  if (name.empty()) return items;
  for (const ItemUserGetInfoData& item : ListData)
    if (item.GroupName == name && std::ranges::find(items, item) == items.end()) items.push_back(item);
  return items;
}

int InventoryModel::getFirstIdInPage(const std::string& name) const {
  const auto found = std::ranges::find(ListData, name, &ItemUserGetInfoData::GroupName);
  return found == ListData.end() ? 0 : found->ID;
}

std::optional<std::string> InventoryModel::getFirstKey() const {
  if (mapNamesTab.empty()) return std::nullopt;
  return mapNamesTab.begin()->second;
}

std::vector<std::string> InventoryModel::mapTab() const {
  std::vector<std::string> names;
  for (const auto& [group, name] : mapNamesTab) names.push_back(name);
  return names;
}

float InventoryModel::TimeLeft(const ItemUserGetInfoData& item, double now) const {
  // Besides the short way out, this keeps the upper bound of the clamp from falling below its
  // lower one, which std::clamp does not allow.
  if (item.ExpiredDate <= 0) return 0;
  // ExpiredDate is a length in seconds, not a date. With 600 received at 1000, the result at 1150
  // is 450 and at 1700 it is 0; a clock behind 1000 gives 600.
  return static_cast<float>(std::clamp(item.ExpiredDate - (now - timeGetDataServer), 0.0, item.ExpiredDate));
}

std::string ClockText(float seconds) {
  const double t = std::max(0.0f, seconds);
  // Hours are not folded into days: 90061 seconds give 25:01:01.
  const auto hours = static_cast<long long>(std::floor(t / 3600));
  const auto minutes = static_cast<long long>(std::floor(t / 60)) - 60 * hours;
  const auto rest = static_cast<long long>(std::floor(t)) - 60 * static_cast<long long>(std::floor(t / 60));
  return fmt::format("{:02}:{:02}:{:02}", hours, minutes, rest);
}

}  // namespace ZUVI
