/*
 * Opens one popup on either of two tabs and keeps the tab's content and buttons in step. A tab
 * action reaches OpenOn, which switches a loaded view at once or leaves the tab number in the view
 * for OnShown to apply. ShowTab then tells the mail and gift-code screens which of them is to show
 * inside the main panel, and its last notice marks the popup as showing. Hiding goes through one
 * action, which also closes the web page and brings the banner ads back.
 */
#include "lobby/social/mail/popup_email_gift_code.h"

#include "boot/tracking.h"
#include "engine/ui/ui.h"

namespace ZUVI {
namespace {

constexpr char kMain[] = "_BG/_mainPanel";

void Look(Node& button, bool selected) {
  if (Ref<Toggle> toggle = button.Find<Toggle>("")) toggle->SetOnSilently(selected);
  // The chosen tab is drawn over the frame, the other under it.
  if (selected)
    button.MoveToFront();
  else
    button.SetSiblingIndex(0);
}

}  // namespace

PopupEmailGiftCodeView::PopupEmailGiftCodeView() : PopupView(KeyResLobby::LOADER_NewLb_Pre_PopupEmailGiftCode) {}

void PopupEmailGiftCodeView::Bind(Node& popup) {
  // Each part is looked up before it is wired, so a popup resource that lacks one still binds the
  // rest.
  if (popup.Find("_BG/_txtTitle")) SetTextKey(popup, "_BG/_txtTitle", "key_lobby_HOPTHU");
  if (popup.Find("_BG/_btnGiftCode")) NotifyOnTap(popup, "_BG/_btnGiftCode", KeyAction::PopupEmailGiftCode_TabGiftCode);
  if (popup.Find("_BG/_btnMail")) NotifyOnTap(popup, "_BG/_btnMail", KeyAction::PopupEmailGiftCode_TabEmail);
  if (popup.Find("_BG/_btnClose")) {
    OnTap(popup, "_BG/_btnClose", this, [] {
      Notify(KeyAction::PopupEmailGiftCode_HideAll);
      Notify(KeyAction::WebView_Hide);
    });
  }
  ServerConfig(popup);
}

void PopupEmailGiftCodeView::ShowTab(int shown) {
  tab = shown;
  // The tab is stored before this return, so a call made too early is not lost: OnShown passes the
  // stored number back in.
  if (!IsLoaded() || !popup().Find(kMain)) return;
  Node& main = popup().At(kMain);
  if (tab == 0) {
    main.MoveToFront();
    Notify(KeyAction::Email_HideUI);
    // The shown screen gets the panel's node as the place to put its content; the hidden one needs
    // none.
    Notify(KeyAction::GiftCode_ShowUI, &main);
  } else {
    Notify(KeyAction::Email_ShowUI, &main);
    Notify(KeyAction::GiftCode_HideUI);
  }
  Notify(KeyAction::PopupEmailGiftCode_OnShowOk);
  // The buttons are reordered after the panel has been moved to the front; done earlier, the panel
  // would cover the chosen gift-code tab.
  if (Ref<Node> gift = popup().Find("_BG/_btnGiftCode")) Look(*gift, tab == 0);
  if (Ref<Node> mail = popup().Find("_BG/_btnMail")) Look(*mail, tab == 1);
}

PopupEmailGiftCodeController::PopupEmailGiftCodeController()
    : PopupController(KeyAction::PopupEmailGiftCode_TabGiftCode, KeyAction::PopupEmailGiftCode_HideAll) {
  AddEvent(KeyAction::PopupEmailGiftCode_TabGiftCode, [this](const Args&) { OpenOn(0); });
  AddEvent(KeyAction::PopupEmailGiftCode_TabEmail, [this](const Args&) {
    Tracking::LogEvent("QELO_SHOW_MAIL");
    OpenOn(1);
  });
  AddEvent(KeyAction::PopupEmailGiftCode_HideAll, [this] {
    isShowing = false;
    // The back key closes the popup this way too: a message's page must not stay open over the lobby.
    Notify(KeyAction::WebView_Hide);
    Close();
    Notify(KeyAction::BannerAds_Show);
  });
  // Sent without a value, as ShowTab does, this means shown; an explicit false turns the flag off.
  AddEvent(KeyAction::PopupEmailGiftCode_OnShowOk,
           [this](std::optional<bool> shown) { isShowing = shown.value_or(true); });
}

void PopupEmailGiftCodeController::Show(const Args& args) {
  if (args.size() == 0) return Notify(KeyAction::PopupEmailGiftCode_TabGiftCode);
  // The first argument is itself an action id, sent on as it is, so a caller can choose the tab by
  // naming its action.
  if (const auto id = args.Get<int>(0)) Notify(*id);
}

void PopupEmailGiftCodeController::OpenOn(int tab) {
  Notify(KeyAction::PopUpContainer_AddStackShow, this);
  if (PopupEmailGiftCodeView* shown = Loaded()) return shown->ShowTab(tab);
  // The tab must be set before Open, since OnShown reads it. A tap for mail on an unloaded popup
  // stores 1 here, and ShowTab(1) runs once it is shown.
  view().tab = tab;
  Open();
}

}  // namespace ZUVI
