// The coin shop's popup: tabs of item tiles, the chosen item's detail, the coins and the renewal countdown.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/tasks/task.h"
#include "framework/popups/popup_view.h"
#include "lobby/commerce/shop/shop_model.h"

namespace ZUVI {

/// One tile: an offer with its quantity chooser.
class ShopItemView : public Element {
 public:
  void UpdateDataItem(const JSONSHOP_ItemInfoData& offer);
  void Select(bool selected);

  int ItemID = 0;
  int ID = 0;
  std::string name;  ///< As the tile shows it.
  ItemShopInfoDetail ItemInfo{};
  ShopQuantity quantity{};
  Ref<Node> flyParent;

 private:
  void ShowQuantity();
  void ConfirmBuy();
};

class ShopView : public PopupView {
 public:
  ShopView();

  void RebuildTabs(const ShopModel& model);
  void ShowPage(const std::vector<JSONSHOP_ItemInfoData>& offers);
  /// Shows the tab of that name pressed, and the others not.
  void MarkTab(const std::string& name);
  void SelectItem(int itemId);
  void FillDetail(const JSONSHOP_ItemInfoData& offer);
  void ShowCoin(std::int64_t coin);
  void FlyToBag(int itemId);
  void StartCountdown(int seconds);

 private:
  void Bind(Node& popup) override;
  void OnShown() override;
  void OnHidden() override;
  Task CountDown(int seconds);

  Ref<Node> content_;
  Ref<Node> template_;
  Ref<Node> tabBar_;
  Ref<Node> tabTemplate_;
  Ref<Node> bag_;
  std::vector<std::pair<int, Ref<ShopItemView>>> order_;
  std::map<int, Ref<ShopItemView>> items_;
  std::map<std::string, Ref<Node>> listTab_;
};

}  // namespace ZUVI
