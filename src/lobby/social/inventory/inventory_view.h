// The bag's popup: a tab for each item group, a grid of up to 24 items, and the chosen item's picture, name,
// description and activate button with the time left of its effect.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/tasks/task.h"
#include "framework/popups/popup_view.h"
#include "net/items/user_items.h"

namespace ZUVI {

/// One slot of the grid.
class InventoryItemView : public Element {
 public:
  void UpdateData(const ItemUserGetInfoData& item);
  void Choose(bool chosen);

  int ID = 0;
};

class InventoryView : public PopupView {
 public:
  static constexpr int MAX_ITEM = 24;

  InventoryView();

  void CreateTabs(const std::vector<std::string>& names);
  void UpdateTab(const std::string& name, const std::vector<ItemUserGetInfoData>& items);
  void HighlightItem(int id);
  /// Hidden for an item that cannot be activated; disabled, with a running clock, while an effect lasts.
  void UpdateButtonActive(int quantity, bool activatable, float timeLeft);
  void UpdateRightPanel(const ItemUserGetInfoData& item);

 private:
  void Bind(Node& popup) override;
  void OnShown() override;
  void OnHidden() override;
  Task CountDown(float seconds, int quantity);

  Ref<Node> _transShow;
  Ref<Node> _preItem;
  Ref<Node> _transTab;
  Ref<Node> _preTab;
  Ref<Node> _btnActive;
  Ref<Node> _transGroupInfo;
  std::vector<Ref<InventoryItemView>> items;
  std::map<std::string, Ref<Node>> listTab;
  std::map<int, int> mapID_InDex;
  Ref<InventoryItemView> lastTapItem;
};

}  // namespace ZUVI
