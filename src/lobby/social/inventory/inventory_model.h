// The lobby's bag: the items that the account owns, their tabs by group, the chosen tab and item, and the time left of
// an item's effect.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "net/items/user_items.h"
#include "net/web/web_call.h"

namespace ZUVI {

struct ActiveItemInfoData {
  double ExpiredTime = 0;
};
BOOST_DESCRIBE_STRUCT(ActiveItemInfoData, (), (ExpiredTime))

class InventoryModel {
 public:
  /// The real-time clock when the last answer with `Result` 1 was taken; 0 before.
  double timeGetDataServer = 0;
  bool isViewShow = false;
  int idItemViewDetailCurent = 0;
  std::optional<std::string> pageShowCurent;
  std::string messageServerGetData;
  std::string messageServerBuy;
  /// The bag in the answer's order; an id that comes again keeps its first place and takes the later record.
  std::vector<ItemUserGetInfoData> ListData;
  /// Group id to the first name that the group came with.
  std::map<int, std::string> mapNamesTab;

  /// Fills the bag from an answer taken at `now` (real time). Returns whether it held a list of items.
  bool UpdateOverViewInventory(const WebAnswer<std::vector<ItemUserGetInfoData>>& answer, double now);
  void ClearDataServer();
  void ResetAll() { ClearDataServer(); }

  /// The record of that id, or an all-zero record.
  ItemUserGetInfoData getItemDataByID(int id) const;
  /// The records of the tab in bag order, leaving out exact repeats; an empty name gives none.
  std::vector<ItemUserGetInfoData> listItemInTab(const std::string& name) const;
  /// 0 when the tab has none.
  int getFirstIdInPage(const std::string& name) const;
  /// The tab of the smallest group id; nothing when there is no tab.
  std::optional<std::string> getFirstKey() const;
  std::vector<std::string> mapTab() const;

  /// The seconds left of the item's effect at `now`, from the time of the answer: between 0 and `ExpiredDate`.
  float TimeLeft(const ItemUserGetInfoData& item, double now) const;
};

/// HH:MM:SS of whole seconds: 3725 is 01:02:05.
std::string ClockText(float seconds);

}  // namespace ZUVI
