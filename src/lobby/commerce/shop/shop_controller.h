// The coin shop's actions: it loads the offer, changes tabs, buys and renews.
#pragma once

#include "framework/popups/popup_controller.h"
#include "lobby/commerce/shop/shop_model.h"
#include "lobby/commerce/shop/shop_view.h"

namespace ZUVI {

class ShopController : public PopupController<ShopView> {
 public:
  ShopController();

  const ShopModel& model() const { return model_; }
  bool isShow() const override { return model_.isViewShow || PopupController::isShow(); }

 private:
  void ShowUI();
  void HideUI();
  void CallAPI();
  void UpdateData();
  void TapTabType(const std::string& name);
  void Buy(int offer, int quantity);
  void Renew();
  void UpdateRightPanel(std::optional<int> itemId);
  void ApplyDeepLink();

  ShopModel model_;
};

}  // namespace ZUVI
