// Shows the language chooser once, and applies and stores the choice.
#pragma once

#include "boot/popup_choose_lang_model.h"
#include "boot/popup_choose_lang_view.h"
#include "framework/popups/popup_controller.h"

namespace ZUVI {

class PopupChooseLangController : public PopupController<PopupChooseLangView> {
 public:
  /// The store's key that holds "ok" once the player has chosen.
  static constexpr char kChosenKey[] = "chooseLang";

  PopupChooseLangController();
  bool isShow() const override { return model_.isShow; }

 private:
  void ShowChooser();
  void Confirm();
  void UpdateUI();
  void TapChoose(const std::string& code);

  PopupChooseLangModel model_;
};

}  // namespace ZUVI
