/*
 * Hosts two panels in one popup, the events and the gift codes, and switches between them. A tap
 * on a tab notifies the controller, whose OpenOn opens the popup or, when it is loaded already,
 * has the view change tabs. ShowTab then sets the toggles, hides one panel and shows the other
 * through their own notifications.
 */
#include "lobby/commerce/events/popup_group_tab_events.h"

#include "account/user_model.h"
#include "engine/ui/ui.h"

namespace ZUVI {
namespace {

constexpr char kMain[] = "_BG/_mainPanel";
constexpr char kTabs[] = "_BG/_tabs/";

}  // namespace

void PopupGroupTabEventsView::Bind(Node& popup) {
  if (popup.Find("_BG/_btnClose")) NotifyOnTap(popup, "_BG/_btnClose", KeyAction::PopupGroupTabEvents_HideAll);
  if (popup.Find(std::string(kTabs) + "_tabEvents")) {
    OnTap(popup, std::string(kTabs) + "_tabEvents", this, [] { Notify(KeyAction::PopupGroupTabEvents_TabEvents); });
  }
  if (Ref<Node> gift = popup.Find(std::string(kTabs) + "_tabGiftCode")) {
    // With no UserModel to ask, the tab is shown.
    const auto* user = GetModule<UserModel>();
    // The gift codes are offered only where the portal has switched them on.
    gift->SetActive(!user || user->dataFull().IsEnableEventGiftCode);
    OnTap(*gift, "", this, [] { Notify(KeyAction::PopupGroupTabEvents_TabGiftCode); });
  }
}

void PopupGroupTabEventsView::ShowTab(int shown) {
  // Kept ahead of the check, so a tab chosen before the popup is loaded is not lost.
  tab = shown;
  if (!IsLoaded() || !popup().Find(kMain)) return;
  Node& main = popup().At(kMain);
  for (const auto& [name, index] : {std::pair{"_tabEvents", 0}, std::pair{"_tabGiftCode", 1}}) {
    if (Ref<Toggle> toggle = popup().Find<Toggle>(std::string(kTabs) + name)) toggle->SetOnSilently(index == tab);
  }
  // Both panels go into the same main node, so the other one is told to hide first. An index other
  // than 1 counts as the events.
  if (tab == 1) {
    Notify(KeyAction::Events_HideUI);
    Notify(KeyAction::GiftCode_ShowUI, &main);
  } else {
    Notify(KeyAction::GiftCode_HideUI);
    Notify(KeyAction::Events_ShowUI, &main);
  }
  Notify(KeyAction::PopupGroupTabEvents_OnShowOk);
}

PopupGroupTabEventsController::PopupGroupTabEventsController()
    : PopupController(KeyAction::PopupGroupTabEvents_TabEvents, KeyAction::PopupGroupTabEvents_HideAll) {
  AddEvent(KeyAction::PopupGroupTabEvents_TabEvents, [this](const Args&) { OpenOn(0); });
  AddEvent(KeyAction::PopupGroupTabEvents_TabGiftCode, [this](const Args&) { OpenOn(1); });
  AddEvent(KeyAction::PopupGroupTabEvents_HideAll, [this] {
    Close();
    // Closing this popup hands over to the event banners.
    Notify(KeyAction::BannerAds_Show);
  });
  AddEvent(KeyAction::PopupGroupTabEvents_OnShowOk, [] {});
}

void PopupGroupTabEventsController::OpenOn(int tab) {
  if (PopupGroupTabEventsView* shown = Loaded()) return shown->ShowTab(tab);
  // Set before Open, so the chosen tab is already in the view when the popup loads.
  view().tab = tab;
  Open();
}

}  // namespace ZUVI
