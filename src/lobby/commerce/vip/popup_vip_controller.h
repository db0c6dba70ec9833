// The VIP popup's actions: it fetches the VIP table, feeds the bars and the games, and opens and closes the popup.
#pragma once

#include "framework/popups/popup_controller.h"
#include "lobby/commerce/vip/popup_vip_model.h"
#include "lobby/commerce/vip/popup_vip_view.h"

namespace ZUVI {

class PopupVipController : public PopupController<PopupVipView> {
 public:
  PopupVipController();

  bool isShow() const override { return model_.isShowing; }
  const PopupVipModel& model() const { return model_; }

 private:
  void GetData();
  void UpdateData();
  void ShowUI();
  void HideUI();
  void SaveVipDataForSlot();

  PopupVipModel model_;
};

}  // namespace ZUVI
