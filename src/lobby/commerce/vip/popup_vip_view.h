// The VIP popup: a tab for each level, a row for each bonus, and the player's points towards the next level.
#pragma once

#include "framework/popups/popup_view.h"
#include "lobby/commerce/vip/popup_vip_model.h"

namespace ZUVI {

class PopupVipView : public PopupView {
 public:
  PopupVipView();

  void UpdateData(const PopupVipModel& model);

 private:
  void Bind(Node& popup) override;
  void OnShown() override;
  void OnHidden() override;
  void UpdateMyVipData(const PopupVipModel& model);

  Ref<Node> transTop_;
  Ref<Node> transTable_;
  Ref<Node> preTab_;
  Ref<Node> preGroupDetail_;
};

}  // namespace ZUVI
