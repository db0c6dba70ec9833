/*
 * Gives callers free functions that look up the root bootstrap on each call, so that they need not
 * hold a pointer to it from one scene to the next. Actions pass through `NotifyWith` to the root's
 * `Route`. The popup helpers only pack their arguments and send an action, so something appears
 * only where a controller serves it.
 */
#include "framework/notify/notify.h"

#include "framework/notify/boostrap.h"
#include "framework/popups/data_mini_popup.h"

namespace ZUVI {

void NotifyWith(int id, const Args& args) {
  if (Boostrap* root = Boostrap::root()) root->Route(id, args);
}

bool HasReceiver(int id) {
  const Boostrap* root = Boostrap::root();
  return root && root->Serves(id);
}

// `GetModule` casts the result statically, so the lookup has to be by the exact type that was
// bound.
Object* FindModule(const std::type_info& type) {
  const Boostrap* root = Boostrap::root();
  return root ? root->Module(type) : nullptr;
}

void ShowPopupOneBtn(std::string msg, std::string id, Action clickOK) {
  Notify(KeyAction::MiniPopup_Show, DataMiniPopup{.id = std::move(id),
                                                  .message = std::move(msg),
                                                  .OnTapKey_1 = std::move(clickOK),
                                                  .typePopup = TypeMiniPopup::OneButton});
}

void ShowPopupTwoBtn(std::string msg, std::string id, Action clickOK, Action clickCancel) {
  Notify(KeyAction::MiniPopup_Show, DataMiniPopup{.id = std::move(id),
                                                  .message = std::move(msg),
                                                  .OnTapKey_1 = std::move(clickOK),
                                                  .OnTapKey_2 = std::move(clickCancel),
                                                  .typePopup = TypeMiniPopup::TwoButton});
}

void ShowPopupNoBtn(std::string msg, Action timeOutCallback) {
  const Boostrap* root = Boostrap::root();
  if (!root || !root->ShowsPopupNoBtn()) return;
  Notify(KeyAction::MiniPopup_Show, DataMiniPopup{.id = DataMiniPopup::kNoButtonId,
                                                  .message = std::move(msg),
                                                  .OnTimeout = std::move(timeOutCallback),
                                                  .typePopup = TypeMiniPopup::NoButton});
}

// The callback may be empty: `PopupBase_Wating` then puts `HideWaiting` in its place.
void ShowWaiting(Action timeOutCallback) { Notify(KeyAction::MiniPopup_Wating, std::move(timeOutCallback)); }

void HidePopup(std::string id) { Notify(KeyAction::MiniPopup_HideTarget, std::move(id)); }

void HideAllPopup() { Notify(KeyAction::MiniPopup_HideAll); }

// Takes two steps: the controller answers this action with `HidePopup` for the waiting box's fixed
// id.
void HideWaiting() { Notify(KeyAction::MiniPopup_HideWating); }

}  // namespace ZUVI
