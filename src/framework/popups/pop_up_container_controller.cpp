/*
 * Decides what the back key closes and shows popups that were asked for by class name. Popup
 * controllers are entered by name through `AddBinding` and put on top of the stack through
 * `AddStackShow`, while requests wait in `buffer_` until `ShowBuffered` matches them with the
 * bindings. The back key goes to the stack first, then to the mini popups and last to the lobby,
 * and stops at the first that takes it. Stack and bindings hold references that can become null,
 * so they are tested before use.
 */
#include "framework/popups/pop_up_container_controller.h"

#include <algorithm>

#include "base/type_name.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "framework/popups/mini_popup_model.h"
#include "framework/stores/static_model.h"

namespace ZUVI {
namespace {

constexpr char kLogoutPopup[] = "LB.logout";

IPopupController* AsPopup(const Ref<Controller>& controller) {
  return dynamic_cast<IPopupController*>(controller.get());
}

void LogOut() {
  // A button that has a callback does not close its popup, so the callback does it.
  HidePopup(kLogoutPopup);
  Notify(KeyAction::Login_LogOut);
  Notify(KeyAction::Login_ClearSave);
}

}  // namespace

PopUpContainerController::PopUpContainerController() {
  AddEvent(KeyAction::PopUpContainer_AddBinding, &PopUpContainerController::AddBinding);
  AddEvent(KeyAction::PopUpContainer_AddStackShow, &PopUpContainerController::AddStackShow);
  AddEvent(KeyAction::PopUpContainer_AddBufferShow, &PopUpContainerController::AddBufferShow);
  AddEvent(KeyAction::PopUpContainer_Show, [this](const std::string& type) { ShowBuffered(&type); });
  AddEvent(KeyAction::PopUpContainer_ShowAll, [this] { ShowBuffered(nullptr); });
}

void PopUpContainerController::OnUpdate() {
  if (!Service<Input>().KeyDown(Key::Back)) return;
  if (CloseTopPopup()) return;
  // A message or a question over the lobby is closed by its own buttons only.
  auto* mini_popups = GetModule<MiniPopupModel>();
  if (mini_popups && mini_popups->isHaveMiniPopupShow()) return;
  if (lobbyState) BackInLobby(lobbyState());
}

void PopUpContainerController::AddBinding(Controller& popup) {
  const std::string name = TypeName(typeid(popup));
  // For `ZUVI::ShopController` the last colon is at 5, so the key is `ShopController`. Without a
  // colon `npos + 1` wraps to 0 and the whole name is the key.
  if (AsPopup(popup)) bindings_[name.substr(name.rfind(':') + 1)] = popup;
}

void PopUpContainerController::AddStackShow(Controller& popup) {
  if (!AsPopup(popup)) return;
  // A popup that is already stacked moves to the top instead of being listed twice, and dead
  // entries go at the same time.
  std::erase_if(stack_, [&](const Ref<Controller>& entry) { return !entry || entry.get() == &popup; });
  stack_.emplace_back(popup);
}

void PopUpContainerController::AddBufferShow(const DataPopup& request) {
  // Arguments are compared by pointer, so two requests with equal but separate `param` objects
  // both wait.
  if (!request.type.empty() && std::ranges::find(buffer_, request) == buffer_.end()) buffer_.push_back(request);
}

void PopUpContainerController::ShowBuffered(const std::string* type) {
  // Returning here leaves the buffer as it was, so requests made before any popup is bound are
  // kept.
  if (bindings_.empty() || (type && std::ranges::find(buffer_, *type, &DataPopup::type) == buffer_.end())) return;
  // The buffer is emptied before the loop, so a request that a popup adds while it is being shown
  // waits for the next call.
  for (const DataPopup& request : std::exchange(buffer_, {})) {
    const auto bound = bindings_.find(request.type);
    if (bound == bindings_.end() || !bound->second || (type && request.type != *type)) continue;
    // The cast cannot give null, because `AddBinding` admits popup controllers only.
    AsPopup(bound->second)->Show(request.param ? *request.param : Args());
  }
}

bool PopUpContainerController::CloseTopPopup() {
  // With A showing below a hidden B, B is popped and passed over, then A is popped and hidden, and
  // the key is used up.
  while (!stack_.empty()) {
    IPopupController* const top = AsPopup(stack_.back());
    // Such a popup uses up the key and stays on the stack, so nothing below it closes either.
    if (top && top->isShow() && !top->closesOnBack()) return true;
    stack_.pop_back();
    if (!top || !top->isShow()) continue;
    top->Hide();
    return true;
  }
  return false;
}

void PopUpContainerController::BackInLobby(const LobbyBackState& lobby) {
  const bool has_slots = !StaticModel::Instance().getValue<bool>(KeySatticModel::isNotDisplaySlot);
  if ((lobby.roomListShown && has_slots) || lobby.cardListShown) {
    return Notify(KeyAction::CenterPanel_OnListRoomGillrunBackMenu);
  }
  // In fast play the key does nothing, instead of asking whether to log out or quit.
  if (lobby.fastPlay) return;
  if (lobby.loggedIn) return ShowPopupTwoBtn(Tr("key_user_want_logout"), kLogoutPopup, LogOut);
  ShowPopupTwoBtn(Tr("logout_mgs"), kLogoutPopup, [] { World::Current().RequestQuit(); });
}

}  // namespace ZUVI
