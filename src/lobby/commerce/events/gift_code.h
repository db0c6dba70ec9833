// The gift-code panel, shown in a tab of a host popup: a code, the captcha that proves a person typed it, and the
// server's word on it.
#pragma once

#include "engine/render/picture.h"
#include "framework/notify/controller.h"
#include "framework/popups/popup_view.h"

namespace ZUVI {

class GiftCodeView : public PopupView {
 public:
  GiftCodeView() : PopupView(PopupStyle{.prefab = "NewLb_Pre_PanelGiftCode", .box = "", .animated = false}) {}

  void ShowCaptcha(const Picture& picture);
  /// Written into the code field once the panel is there.
  std::string pendingCode;

 private:
  void Bind(Node& popup) override;
  void OnShown() override;
};

class GiftCodeController : public Controller {
 public:
  GiftCodeController();

 private:
  void Redeem(const Args& args);
  void RequestCaptcha();

  Ref<GiftCodeView> view_;
  Picture spriteCapcha;
};

}  // namespace ZUVI
