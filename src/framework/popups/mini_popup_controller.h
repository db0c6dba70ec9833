// Serves the mini popups: the waiting box and the message boxes with one, two or no buttons.
#pragma once

#include <optional>

#include "framework/notify/controller.h"
#include "framework/popups/data_mini_popup.h"
#include "framework/popups/mini_popup_model.h"

namespace ZUVI {

/// Needs a `MiniPopupModel` bound beside it, and a popup canvas in the scene.
class MiniPopupController : public Controller {
 public:
  MiniPopupController();

 private:
  void PopupBase_Show(DataMiniPopup request);
  void PopupBase_Wating(std::optional<Action> onTimeout, std::optional<Action> onTapAnyWhere);

  Ref<MiniPopupView> no_button_;
};

}  // namespace ZUVI
