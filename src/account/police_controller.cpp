/*
 * Decides whether the terms must be shown and records the player's answer. Policy_Show either
 * accepts at once or opens the overlay, whose button runs Accept. The paths end in Policy_Choose,
 * which writes the answer to the model and to the key-value store.
 */
#include "account/police_controller.h"

#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"
#include "framework/language/tr.h"
#include "framework/notices/notify_manager.h"
#include "net/config/game_config.h"
#include "platform/key_value_store.h"

namespace ZUVI {
namespace {

// Gives an empty reference when the canvas or the part is absent, so callers test the result.
Ref<Node> Overlay(std::string_view part) {
  const Ref<Node> canvas = World::Current().Find("_CanvasLoading");
  return canvas ? canvas->Find(part) : Ref<Node>();
}

}  // namespace

PoliceController::PoliceController() {
  AddEvent(KeyAction::Policy_Show, &PoliceController::Policy_Show);
  AddEvent(KeyAction::Policy_Hide, &PoliceController::Policy_Hide);
  AddEvent(KeyAction::Policy_Choose, &PoliceController::Policy_Choose);
}

void PoliceController::Policy_Show() {
  // Empty means not answered yet, which differs from both OK and DENIDE.
  if (auto* model = GetModule<PoliceModel>()) model->choose.clear();
  const std::string& link = GameConfig::Instance().UrlPolicy;
  if (Service<KeyValueStore>().GetInt(kAgreeKey) == 1 || link.empty()) return Notify(KeyAction::Policy_Choose, true);
  if (const Ref<Node> mask = Overlay("_Mask")) mask->SetActive(true);
  const Ref<Node> policy = Overlay("_Policy");
  if (!policy) return;
  policy->SetActive(true);
  if (const Ref<Button> accept = policy->Find<Button>("_ButtonAccept")) {
    // Hiding the overlay only deactivates it, so handlers from an earlier showing would remain and
    // one tap would run Accept several times.
    accept->onClick.DisconnectAll();
    accept->onClick.Connect(this, [this] { Accept(); });
  }
  if (const Ref<Toggle> box = policy->Find<Toggle>("_Checkbox")) {
    // A stored 1 has already returned above, so this clears a tick left from an earlier showing.
    box->SetOnSilently(Service<KeyValueStore>().GetInt(kAgreeKey) == 1);
  }
  if (const Ref<UiRect> viewport = policy->Find<UiRect>("_Viewport")) {
    Notify(KeyAction::WebView_Show, link, viewport->node());
  }
}

void PoliceController::Accept() {
  const Ref<Node> policy = Overlay("_Policy");
  const Ref<Toggle> box = policy ? policy->Find<Toggle>("_Checkbox") : Ref<Toggle>();
  // Without a ticked box the overlay stays open and nothing is stored.
  if (!box || !box->IsOn()) return NotifyManager::Instance().ShowNotify(Tr("key_need_accept_policy"));
  Notify(KeyAction::Policy_Choose, true);
  Notify(KeyAction::Policy_Hide);
}

void PoliceController::Policy_Hide() {
  for (const char* part : {"_Mask", "_Policy"}) {
    if (const Ref<Node> node = Overlay(part)) node->SetActive(false);
  }
  Notify(KeyAction::WebView_Hide);
}

// The login popup's check box sends this too, so false also comes from unticking and makes
// LoginView::isDoneTutorial ask again.
void PoliceController::Policy_Choose(bool accepted) {
  if (auto* model = GetModule<PoliceModel>()) model->choose = accepted ? PoliceModel::OK : PoliceModel::DENIDE;
  Service<KeyValueStore>().SetInt(kAgreeKey, accepted ? 1 : 0);
}

}  // namespace ZUVI
