#include "lobby/commerce/iap/popup_group_tab_iap.h"

#include "engine/ui/ui.h"
#include "framework/language/tr.h"

namespace ZUVI {
namespace {

constexpr char kMain[] = "_BG/_mainPanel";
constexpr char kStorePopup[] = "local_store";

}  // namespace

void PopupGroupTabIAPView::Bind(Node& popup) {
  if (popup.Find("_BG/_btnClose")) NotifyOnTap(popup, "_BG/_btnClose", KeyAction::PopupGroupTabIAP_HideAll);
}

void PopupGroupTabIAPView::OnShown() {
  popup().MoveToFront();
  if (popup().Find(kMain)) Notify(KeyAction::IAP_ShowUI, &popup().At(kMain));
  Notify(KeyAction::PopupGroupTabIAP_OnShowOk);
}

PopupGroupTabIAPController::PopupGroupTabIAPController()
    : PopupController(KeyAction::PopupGroupTabIAP_TabIAP, KeyAction::PopupGroupTabIAP_HideAll) {
  AddEvent(KeyAction::PopupGroupTabIAP_HideAll, [this] {
    Close();
    Notify(KeyAction::BannerAds_Show);
  });
  AddEvent(KeyAction::PopupGroupTabIAP_OnShowOk, [] {});
}

void AskToPayLocally(const std::string& productId, std::function<void(bool)> answer) {
  ShowPopupTwoBtn(
      Tr("key_iap_local_store", productId), kStorePopup,
      [answer] {
        HidePopup(kStorePopup);
        answer(true);
      },
      [answer] {
        HidePopup(kStorePopup);
        answer(false);
      });
}

}  // namespace ZUVI
