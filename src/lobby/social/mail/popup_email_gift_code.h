// The mail and gift-code popup: two tabs over one area, the mail box in one and the gift codes in the other.
#pragma once

#include "framework/popups/popup_controller.h"

namespace ZUVI {

class PopupEmailGiftCodeView : public PopupView {
 public:
  PopupEmailGiftCodeView();

  void ShowTab(int tab);

  /// 0 the gift codes, 1 the mail.
  int tab = 1;

 private:
  void Bind(Node& popup) override;
  void OnShown() override { ShowTab(tab); }
};

class PopupEmailGiftCodeController : public PopupController<PopupEmailGiftCodeView> {
 public:
  PopupEmailGiftCodeController();

  bool isShow() const override { return isShowing; }
  void Show(const Args& args) override;

  bool isShowing = false;

 private:
  void OpenOn(int tab);
};

}  // namespace ZUVI
