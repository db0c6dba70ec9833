/*
 * Turns the mini popup actions into views on this controller's node. A show request is checked,
 * given an id if it has none, entered in the model and handed to its view. Hiding goes by id
 * through the model, which hides the view, so this class keeps a reference to the view without
 * buttons alone.
 */
#include "framework/popups/mini_popup_controller.h"

#include "base/log.h"
#include "framework/popups/mini_popup_view.h"

namespace ZUVI {

MiniPopupController::MiniPopupController() {
  AddEvent(KeyAction::MiniPopup_Show, &MiniPopupController::PopupBase_Show);
  AddEvent(KeyAction::MiniPopup_Wating, &MiniPopupController::PopupBase_Wating);
  AddEvent(KeyAction::MiniPopup_HideWating, [] { HidePopup(DataMiniPopup::kWaitingId); });
  AddEvent(KeyAction::MiniPopup_HidePopupNoBtn, [] { HidePopup(DataMiniPopup::kNoButtonId); });
  AddEvent(KeyAction::MiniPopup_HideTarget, [](const std::string& id) {
    if (auto* model = GetModule<MiniPopupModel>()) model->RemoveID(id);
  });
  AddEvent(KeyAction::MiniPopup_HideAll, [] {
    if (auto* model = GetModule<MiniPopupModel>()) model->RemoveAll();
  });
}

void MiniPopupController::PopupBase_Show(DataMiniPopup request) {
  auto* model = GetModule<MiniPopupModel>();
  // The type later serves as an index into the view's prefab table, so a number outside the
  // enumeration is turned away here.
  if (!model || request.typePopup < TypeMiniPopup::Waiting || request.typePopup > TypeMiniPopup::NoButton) return;
  const bool no_button = request.typePopup == TypeMiniPopup::NoButton;
  // One popup for each cause: the same words again, as a burst of the same failure brings them, are merged into the
  // one on screen, whose buttons still do what they did.
  if (request.id.empty() && !no_button && model->FindSame(request))
    return Log::Info("A popup like one on screen is merged into it");
  // Has to follow the merge above, which considers only requests that came without an id.
  if (request.id.empty()) request.id = model->GetRandID();
  // The view without buttons is exempt, because it is a single view that takes each new request in
  // place of the last.
  if (!no_button && model->GetMiniPopupByID(request.id)) return;

  // Stands after the early returns, so a request that is refused or merged leaves the waiting box
  // open.
  HideWaiting();
  if (no_button && !no_button_) no_button_ = node().Add<MiniPopupView>(request.typePopup);
  MiniPopupView& view = no_button ? *no_button_ : node().Add<MiniPopupView>(request.typePopup);
  model->AddMiniPopupByID(request.id, view);
  view.Show(std::move(request));
}

void MiniPopupController::PopupBase_Wating(std::optional<Action> onTimeout, std::optional<Action> onTapAnyWhere) {
  // Without this, a waiting box still open under the same id would make `PopupBase_Show` ignore
  // the new request and keep the old callbacks.
  HideWaiting();
  Notify(KeyAction::MiniPopup_Show, DataMiniPopup{.id = DataMiniPopup::kWaitingId,
                                                  .OnTapAnyWhere = onTapAnyWhere.value_or(nullptr),
                                                  .OnTimeout = onTimeout && *onTimeout ? *onTimeout : HideWaiting,
                                                  .typePopup = TypeMiniPopup::Waiting});
}

}  // namespace ZUVI
