// How anything reaches the current scene's bootstrap: actions, models and controllers, and the mini popups.
// While there is no bootstrap, every call here does nothing.
#pragma once

#include <string>
#include <typeinfo>
#include <utility>

#include "base/guard.h"
#include "base/object.h"
#include "framework/notify/args.h"
#include "framework/notify/key_action.h"

namespace ZUVI {

/// The base of the models that a bootstrap binds.
class IModel : public Object {};

/// Runs the handler of action `id`, after the server's remap, before it returns. An action that no controller of this
/// scene serves is dropped.
void NotifyWith(int id, const Args& args);

/// `Notify(KeyAction::Shop_CalAPIBuy, offer.ID, quantity)`
template <class... Values>
void Notify(int id, Values&&... values) {
  NotifyWith(id, Args::Of(std::forward<Values>(values)...));
}

/// Whether the current scene has a handler for action `id`: a sequence need not wait for an answer that nobody
/// would give.
bool HasReceiver(int id);
Object* FindModule(const std::type_info& type);

/// The controller or model that this scene bound as exactly `T`, or null.
template <class T>
T* GetModule() {
  return static_cast<T*>(FindModule(typeid(T)));
}

// A button without a callback closes its popup. A callback replaces that, and closes the popup itself by its id.
// A second popup with the id of an open one is not shown; an empty id stands for a fresh one.

void ShowPopupOneBtn(std::string msg, std::string id = {}, Action clickOK = {});
void ShowPopupTwoBtn(std::string msg, std::string id, Action clickOK, Action clickCancel = {});
/// Only the lobby shows it. `KeyAction::MiniPopup_HidePopupNoBtn` closes it.
void ShowPopupNoBtn(std::string msg, Action timeOutCallback = {});
/// After 30 s it calls `timeOutCallback`, or closes when there is none. Any other mini popup closes it too.
void ShowWaiting(Action timeOutCallback = {});
void HidePopup(std::string id);
void HideAllPopup();
void HideWaiting();

}  // namespace ZUVI
