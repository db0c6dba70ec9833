/*
 * Carries a popup from request to removal. `Show` and `ShowIn` choose the parent and call `Open`,
 * which brings an existing popup to the front or starts one load; `Build` then places, animates
 * and binds it. `Hide` and a failed load both end in `Closed`, which clears the state that
 * `isShow` reads.
 */
#include "framework/popups/popup_view.h"

#include "base/log.h"
#include "engine/content/prefab.h"
#include "engine/tween/transition.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "framework/loading/loader.h"
#include "framework/scene_panels.h"

namespace ZUVI {

void AnimatePopupOpen(Node& popup, Node* box, float scaleSeconds) {
  // Stops a running transition first, so that two tweens do not pull at the same node.
  KillTweens(popup);
  if (box) {
    KillTweens(*box);
    box->SetScale(POPUP_SCALE_MIN);
    ScaleTo(*box, 1, scaleSeconds).Eased(Ease::OutCirc).Id(kTransitionTween);
  }
  popup.SetOpacity(POPUP_ALPHA_MIN);
  FadeTo(popup, 1, TIME_SHOW_POPUP).Eased(Ease::OutCirc).Id(kTransitionTween);
}

void AnimatePopupClose(Node& popup, Node* box) {
  KillTweens(popup);
  if (box) {
    KillTweens(*box);
    ScaleTo(*box, POPUP_SCALE_MIN, TIME_HIDE_POPUP).Eased(Ease::InBack).Id(kTransitionTween);
  }
  FadeTo(popup, POPUP_ALPHA_MIN, TIME_HIDE_POPUP).Eased(Ease::InBack).Id(kTransitionTween);
}

void PopupView::Show() {
  in_panel_ = true;
  Open();
}

void PopupView::ShowIn(Node& parent) {
  in_panel_ = false;
  parent_ = parent;
  Open();
}

void PopupView::Hide() {
  if (!isShow()) return;
  if (popup_ && style_.animated) {
    SetTouchable(*popup_, false);
    AnimatePopupClose(*popup_, popup_->Find(style_.box).get());
    popup_->DestroyAfter(TIME_HIDE_POPUP);
    // `Closed` lets go of `popup_` at once while the nodes fade for another half second, so this
    // handle is what still reaches them.
    fading_ = popup_;
  } else if (popup_) {
    popup_->SetActive(false);
    popup_->Destroy();
  }
  Closed();
}

void PopupView::OnDestroyed() {
  if (popup_) popup_->Destroy();
}

void PopupView::Open() {
  if (popup_) {
    popup_->MoveToFront();
    return OnShown();
  }
  if (loading_) return;
  // Set before the loader is called, because a load at once may run `Build` before it returns, and
  // `Build` resets it.
  loading_ = std::make_unique<Object>();
  const auto build = [this](const std::shared_ptr<const Prefab>& prefab) { Build(prefab); };
  if (style_.loadAtOnce) return Loader::Instance().Load<Prefab>(style_.prefab, loading_.get(), build);
  Loader::Instance().LoadAsync<Prefab>(style_.prefab, loading_.get(), build);
}

void PopupView::Build(const std::shared_ptr<const Prefab>& prefab) {
  loading_.reset();
  const Ref<Node> parent = in_panel_ ? FindScenePanel(style_.panel) : parent_;
  if (!prefab) Log::Error("The popup \"{}\" could not be loaded", style_.prefab);
  if (!prefab || !parent) return Closed();

  // Reopened within the fade, the old copy would still be visible beside the new one.
  if (fading_) fading_->Destroy();
  popup_ = prefab->Instantiate(*parent);
  Node& built = *popup_;
  if (style_.animated) AnimatePopupOpen(built, built.Find(style_.box).get(), style_.scaleSeconds);
  Bind(built);
  ServerConfig(built);
  // Tested again because `Bind` or `ServerConfig` may have hidden the popup.
  if (popup_) OnShown();
}

void PopupView::Closed() {
  // Cleared before `OnHidden`, so that an override sees the popup as gone and may call `Show`
  // again.
  popup_ = nullptr;
  loading_.reset();
  StopAllTasks();
  CancelAllCalls();
  OnHidden();
}

}  // namespace ZUVI
