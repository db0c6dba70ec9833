// The base of a controller whose popup the back key closes.
#pragma once

#include "framework/notify/controller.h"
#include "framework/popups/popup_view.h"

namespace ZUVI {

/// What the popup stack knows of a popup.
class IPopupController {
 public:
  virtual ~IPopupController() = default;
  virtual void Show(const Args& args) = 0;
  virtual void Hide() = 0;
  virtual bool isShow() const = 0;
  /// False for a popup that only its own buttons close: the back key leaves it, and what lies under it, as they are.
  virtual bool closesOnBack() const { return true; }
};

/// Serves `showAction` with `Open` and `hideAction` with `Close`. A controller that has more to do registers its own
/// handlers for them, and calls the two from there.
template <class View>
class PopupController : public Controller, public IPopupController {
 public:
  void Show(const Args& args) override { NotifyWith(show_action_, args); }
  void Hide() override { Notify(hide_action_); }
  bool isShow() const override { return view_ && view_->isShow(); }

 protected:
  PopupController(int showAction, int hideAction) : show_action_(showAction), hide_action_(hideAction) {
    AddEvent(showAction, &PopupController::Open);
    AddEvent(hideAction, &PopupController::Close);
  }

  /// Made on first use, when the controller also becomes known to the popup stack.
  View& view() {
    if (!view_) {
      view_ = node().template Add<View>();
      Notify(KeyAction::PopUpContainer_AddBinding, this);
    }
    return *view_;
  }
  /// The view while its popup is there, else null: `if (auto* view = Loaded()) view->Fill(rows);`
  View* Loaded() const { return view_ && view_->IsLoaded() ? view_.get() : nullptr; }

  /// Puts the popup on top of the stack and shows it.
  void Open() {
    View& shown = view();
    Notify(KeyAction::PopUpContainer_AddStackShow, this);
    shown.Show();
  }
  void Close() {
    if (view_) view_->Hide();
  }

 private:
  int show_action_;
  int hide_action_;
  Ref<View> view_;
};

}  // namespace ZUVI
