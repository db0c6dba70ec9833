// The popup that celebrates a new VIP level and lists what it brings.
#pragma once

#include "framework/popups/popup_view.h"
#include "lobby/commerce/reward/event_lobby.h"

namespace ZUVI {

class PopupVIPLevelUpView : public PopupView {
 public:
  PopupVIPLevelUpView() : PopupView(PopupStyle{.prefab = "QZ_PopupVIPLevelUp", .box = "_Bg"}) {}
  void UpdateData(const NewLevelVipDetail& level);

 private:
  void Bind(Node& popup) override;
  void OnShown() override { Notify(KeyAction::EventLobby_ShowVipLevelUpDone); }
};

}  // namespace ZUVI
