/*
 * Builds message boxes from prefabs under one canvas and tracks which are open, oldest first. The
 * plain OK, OK/Cancel, Try/Cancel and waiting boxes go through `ShowPooled`, which reuses one
 * window for each type; the flash, custom and card boxes are instantiated for each call. Both ways
 * end in `Open`, which puts the popup at the back of `open_`, and popups leave that list through
 * `RemovePopup` or when their handle has gone empty. `CheckMaskOn` ties the canvas's mask to that
 * list, so it has to follow each change to it.
 */
#include "framework/popups/popup_manager.h"

#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"

namespace ZUVI {
namespace {

constexpr double kHideDelay = 2;
constexpr char kOneButton[] = "PopupOk";
constexpr char kTwoButtons[] = "PopupOkCancel";

Node& Build(std::string_view prefab, Node& parent) {
  return Service<Resources>().Get<Prefab>(prefab, "framework")->Instantiate(parent);
}

// The prefab must hold a node called `name`, since the result of the search is dereferenced at
// once.
void Label(Popup& popup, std::string_view name, std::string_view text) {
  SetText(*popup.node().FindNamed(name), "", text);
}

}  // namespace

Ref<Popup> PopupManager::CreatePopup_OK(std::string_view message, int fontSize) {
  return message.empty() ? nullptr : ShowPooled(TypePopup::OneButtonOk, kOneButton, message, fontSize);
}

Ref<Popup> PopupManager::CreatePopup_OK_CANCLE(std::string_view message, int fontSize) {
  return message.empty() ? nullptr : ShowPooled(TypePopup::Ok_Cancle, kTwoButtons, message, fontSize);
}

Ref<Popup> PopupManager::CreatePopup_TRY_CANCLE(std::string_view message, int fontSize) {
  return message.empty() ? nullptr : ShowPooled(TypePopup::Try_Cancle, "PopupTryCancel", message, fontSize);
}

Ref<Popup> PopupManager::CreatePopup_Wating(double timeOut, std::string_view msg) {
  const Ref<Popup> popup = ShowPooled(TypePopup::Waiting, "PopupWaiting", msg, 0);
  // Started after `ShowPooled`, which resets the window that an earlier wait may have used.
  popup->StartTimeOut(timeOut);
  return popup;
}

Ref<Popup> PopupManager::CreatePopup_FLASH(std::string_view message, double timeOut, int fontSize) {
  // Built anew rather than pooled, so several flashes can be open together and the pooled OK box
  // keeps its callbacks.
  Popup& popup = Open(Instantiate(kOneButton), message, fontSize);
  popup.StartTimeOut(timeOut);
  return popup;
}

Ref<Popup> PopupManager::CreatePopup_Customs_OneButton(std::string_view message, std::string_view keyButton,
                                                       int fontSize) {
  if (message.empty()) return nullptr;
  // The caller's label goes on a window of its own, so a pooled OK box that is open at the time
  // keeps its text.
  Popup& popup = Open(Instantiate(kOneButton), message, fontSize);
  Label(popup, "_btnOK", keyButton);
  return popup;
}

Ref<Popup> PopupManager::CreatePopup_Customs_TwoButton(std::string_view message, std::string_view keyButton_Ok,
                                                       std::string_view keyButton_Cancle, int fontSize) {
  if (message.empty()) return nullptr;
  Popup& popup = Open(Instantiate(kTwoButtons), message, fontSize);
  Label(popup, "_btnOK", keyButton_Ok);
  Label(popup, "_btnCancel", keyButton_Cancle);
  return popup;
}

Ref<PopupExCardSuccess> PopupManager::CreatePopup_ExCardSuccess(std::string_view message, std::string_view pin,
                                                                std::string_view seri, int fontSize) {
  if (message.empty()) return nullptr;
  Popup& popup = Open(Instantiate("PopupExCardSuccess"), message, fontSize);
  // The serial and the PIN are data, so their tags are escaped and shown as characters; the
  // translated captions keep their markup.
  Label(popup, "_seriText", Tr("key_seri") + EscapeTags(seri));
  Label(popup, "_pinText", Tr("key_pincode") + EscapeTags(pin));
  return popup.node().Get<PopupExCardSuccess>();
}

void PopupManager::CreatePopup_ErrNetwork() { ShowFailure(Tr("key_popup_err_network")); }

void PopupManager::CreatePopup_WrongFormat(std::string_view message) {
  ShowFailure(message.empty() ? Tr("key_popup_wrong_format") : std::string(message));
}

void PopupManager::DismissAllPopup() { DismissAll(false); }

void PopupManager::DismissAllPopupImmediately() { DismissAll(true); }

void PopupManager::RemovePopup(Popup& popup, bool immediately) {
  popup.DestroyOrDisable(immediately ? 0 : kHideDelay);
  // `popup` refers to the component and not to the list's element, so erasing the handle leaves
  // the reference usable. The mask goes with the last entry, without waiting for the delay: with
  // two popups open, removing one keeps it and removing the second hides it.
  std::erase(open_, &popup);
  CheckMaskOn();
}

void PopupManager::OnInstanceCreated() {
  // The canvas comes first because `CheckMaskOn` dereferences it; with no popup open yet, that
  // call hides the mask.
  canvas_ = Build("PopupManager", node());
  CheckMaskOn();
}

Ref<Popup> PopupManager::ShowPooled(TypePopup type, std::string_view prefab, std::string_view message, int fontSize) {
  Ref<Popup>& popup = pool_[type];
  // Empty on the first use of a type, and again if the window has been destroyed since. A second
  // call for a type that is still open takes over the same window, so the earlier caller's handle
  // then refers to the new message and its callbacks are gone.
  if (!popup) popup = Instantiate(prefab);
  popup->type_ = type;
  popup->ResetAll();
  popup->RestoreLabels();
  return Open(*popup, message, fontSize);
}

Popup& PopupManager::Instantiate(std::string_view prefab) { return Build(prefab, *canvas_).Need<Popup>(); }

Popup& PopupManager::Open(Popup& popup, std::string_view message, int fontSize) {
  // Taking out an older entry first keeps a reused window in the list once and moves it to the
  // end: with A and B open, showing A again gives B, A.
  std::erase(open_, &popup);
  open_.emplace_back(popup);
  popup.Show(message, fontSize);
  CheckMaskOn();
  return popup;
}

void PopupManager::ShowFailure(std::string_view message) {
  DismissAllPopup();
  if (const Ref<Popup> popup = CreatePopup_OK(message)) {
    // Connected after the popup is made, because `ShowPooled` drops callbacks. The button also
    // dismisses popups opened after this one.
    popup->onPopupClickOKCallback.Connect(this, &PopupManager::DismissAllPopup);
  }
}

void PopupManager::DismissAll(bool immediately) {
  // Drops the handles of destroyed popups before the loop dereferences the last one. The loop ends
  // because `RemovePopup` takes out the entry it is given.
  CheckMaskOn();
  while (!open_.empty()) RemovePopup(*open_.back(), immediately);
}

void PopupManager::CheckMaskOn() {
  std::erase_if(open_, [](const Ref<Popup>& popup) { return !popup; });
  SetVisible(*canvas_, "_mask", !open_.empty());
}

}  // namespace ZUVI
