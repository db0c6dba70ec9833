// The purchase popup: its main panel holds the coin packs.
#pragma once

#include "framework/popups/popup_controller.h"

namespace ZUVI {

class PopupGroupTabIAPView : public PopupView {
 public:
  PopupGroupTabIAPView() : PopupView(KeyResLobby::LOADER_NewLb_Pre_PopupGroupTabIAP) {}

 private:
  void Bind(Node& popup) override;
  void OnShown() override;
};

class PopupGroupTabIAPController : public PopupController<PopupGroupTabIAPView> {
 public:
  PopupGroupTabIAPController();
};

/// The stand-in store's question before it takes a purchase.
void AskToPayLocally(const std::string& productId, std::function<void(bool)> answer);

}  // namespace ZUVI
