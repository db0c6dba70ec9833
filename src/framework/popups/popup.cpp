/*
 * Runs a popup whose prefab is already in the scene and whose buttons fire callbacks that its user
 * connects. `OnCreated` ties the taps to those callbacks, `Show` fills and opens the window, and
 * `DestroyOrDisable` closes it. Popups of type `Orther` are then destroyed, while the rest are
 * only deactivated and can be shown again. `ResetAll` and `RestoreLabels` undo what one use
 * connected or relabelled before the next.
 */
#include "framework/popups/popup.h"

#include "engine/content/script.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "framework/popups/popup_manager.h"
#include "framework/popups/popup_view.h"
#include "framework/scene_panels.h"
#include "framework/sound/sound_manager.h"

namespace ZUVI {
namespace {

constexpr char kWindow[] = "_window";
constexpr float kScaleSeconds = 0.25f;

void Click(const VoidMethod& callback) {
  if (Service<Scenes>().current() != KeyScene::kLoading) SoundManager::Instance().PlaySoundButtonClick();
  callback.Emit();
}

}  // namespace

ZUVI_SCRIPT(Popup)
ZUVI_SCRIPT(PopupExCardSuccess)

void Popup::DismissPopup(bool immediately) { PopupManager::Instance().RemovePopup(*this, immediately); }

Popup& Popup::DismissOnAnyButton() {
  onPopupClickOKCallback.Connect(this, [this] { DismissPopup(); });
  onPopupClickCancelCallback.Connect(this, [this] { DismissPopup(); });
  return *this;
}

void Popup::OnCreated() {
  for (const Ref<Text>& label : node().GetAllBelow<Text>()) {
    // Records the key each label starts with, for `RestoreLabels`. Labels without a key are left
    // out.
    if (!label->GetKey().empty()) labels_.emplace_back(label, label->GetKey());
  }
  BindTap(node(), "onClickButtonOK", this, [this] { Click(onPopupClickOKCallback); });
  BindTap(node(), "onClickButtonCancel", this, [this] { Click(onPopupClickCancelCallback); });
  BindTap(node(), "onTapAnyWhere", this, [this] { onTapAnyWhereCallback.Emit(); });
}

void Popup::Show(std::string_view message, int fontSize) {
  // Also cancels a closing that `DestroyOrDisable` has delayed, which would otherwise take away
  // the popup just shown.
  CancelAllCalls();
  Text& content = node().FindNamed("_content")->Need<Text>();
  content.SetText(KhmerUtil::Convert(message));
  // Zero or less keeps the present size, which may be the one an earlier call set.
  if (fontSize > 0) content.SetFontSize(static_cast<float>(fontSize));
  node().SetActive(true);
  node().MoveToFront();

  Node& window = node().At(kWindow);
  // A popup that is already open gets its new text without playing the opening animation again.
  if (window.active()) return;
  window.SetActive(true);
  AnimatePopupOpen(window, window.Find("_vertical").get(), kScaleSeconds);
}

void Popup::StartTimeOut(double seconds) {
  // Start this after `Show`, which cancels all pending calls and so this timer too.
  After(seconds, [this] { onTimeOutCallback.Emit(); });
}

void Popup::DestroyOrDisable(double delay) {
  CancelAllCalls();
  // The window closes at once and the node follows after the delay. A `Show` in between finds the
  // window inactive and plays the opening again.
  node().At(kWindow).SetActive(false);
  After(delay, [this] { type_ == TypePopup::Orther ? node().Destroy() : node().SetActive(false); });
}

void Popup::ResetAll() {
  for (VoidMethod* callback :
       {&onPopupClickOKCallback, &onPopupClickCancelCallback, &onTapAnyWhereCallback, &onTimeOutCallback}) {
    callback->DisconnectAll();
  }
}

void Popup::RestoreLabels() {
  for (const auto& [label, key] : labels_) {
    if (label && label->GetKey() != key) label->SetKey(key);
  }
}

void PopupExCardSuccess::OnCreated() {
  Popup::OnCreated();
  BindTap(node(), "onTapCopyPinButton", this, [this] { onPopupClickCopyPinCallback.Emit(); });
  BindTap(node(), "onTapCopySeriButton", this, [this] { onPopupClickCopySeriCallback.Emit(); });
}

}  // namespace ZUVI
