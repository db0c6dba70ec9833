// The bag's controller: opens and loads the bag, chooses its tab and item, activates an item, and hands every list it
// gets to the store that the fish room reads.
#pragma once

#include "framework/popups/popup_controller.h"
#include "lobby/social/inventory/inventory_model.h"
#include "lobby/social/inventory/inventory_view.h"
#include "net/web/screen_requests.h"

namespace ZUVI {

class InventoryController : public PopupController<InventoryView> {
 public:
  InventoryController();

  const InventoryModel& model() const { return model_; }

 private:
  void ShowUI();
  void HideUI();
  void CallAPI();
  void UpdateData();
  void TapTabType(const std::string& name);
  void TapItem(int id);
  void UpdateRightPanel(std::optional<int> id);
  void CallAPIActive();
  /// Registers the icons of the bag as the fish room's pictures by item type.
  void UpdateToItemIngameManager();

  InventoryModel model_;
  ScreenRequests requests_;
};

}  // namespace ZUVI
