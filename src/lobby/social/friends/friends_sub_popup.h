// What the popups opened from the friends list share: they open only for a signed-in player, and closing one goes back
// to the friends list.
#pragma once

#include "framework/popups/popup_controller.h"
#include "net/web/screen_requests.h"

namespace ZUVI {

/// Whether the scene's player has signed in.
bool IsPlayerLoggedIn();

template <class View, class Model>
class FriendsSubPopupController : public PopupController<View> {
 public:
  bool isShow() const override { return model.isViewShow; }

  Model model;

 protected:
  /// `shownAction` is what the view sends once its popup is up.
  FriendsSubPopupController(int showAction, int hideAction, int shownAction)
      : PopupController<View>(showAction, hideAction), hideAction_(hideAction) {
    this->AddEvent(showAction, [this] {
      if (!IsPlayerLoggedIn()) return Notify(KeyAction::Login_ShowLoginPanel);
      this->Open();
    });
    this->AddEvent(hideAction, [this] {
      model.isViewShow = false;
      this->Close();
      Notify(KeyAction::Friends_ShowPopup);
    });
    this->AddEvent(shownAction, [this] { model.isViewShow = true; });
  }

  /// Whether the player is still signed in; if not, both friends popups close and the login opens.
  bool LoggedIn() {
    if (IsPlayerLoggedIn()) return true;
    Notify(hideAction_);
    Notify(KeyAction::Friends_HidePopup);
    Notify(KeyAction::Login_ShowLoginPanel);
    return false;
  }

  ScreenRequests requests;

 private:
  int hideAction_;
};

}  // namespace ZUVI
