// The purchase popup: its main panel holds the coin packs.
#pragma once

#include "framework/popups/popup_controller.h"

namespace ZUVI {

class PopupGroupTabIAPView : public PopupView {
 public:
  PopupGroupTabIAPView() : PopupView(KeyResLobby::LOADER_NewLb_Pre_PopupGroupTabIAP) {}

  /// The rewarded video's button: hidden when it pays nothing, counting down, then tappable with its coins.
  void UpdateInfoShowAds(int coins, int seconds, int count);
  void DisableTap();

 private:
  void Bind(Node& popup) override;
  void OnShown() override;
  Task CountDown(int seconds, int coins);
};

class PopupGroupTabIAPController : public PopupController<PopupGroupTabIAPView> {
 public:
  PopupGroupTabIAPController();

 private:
  void FetchVideo();
  void ClaimVideo(std::optional<bool> forced);
};

/// The stand-in store's question before it takes a purchase.
void AskToPayLocally(const std::string& productId, std::function<void(bool)> answer);

}  // namespace ZUVI
