/*
 * Shows a profile popup with two tabs, information and achievements, for the player or for another
 * one given by id. Tab events reach the controller, whose OpenTab hands tab and id to the view;
 * the view keeps them and tells the two content modules which is to fill the shared panel.
 */
#include "account/popup_user_profile_controller.h"

#include "engine/ui/toggle.h"
#include "engine/ui/ui.h"

namespace ZUVI {
namespace {

constexpr char kHost[] = "_BG/_mainPanel";
constexpr char kTabInfo[] = "_BG/_btnTopInfo";
constexpr char kTabAchievements[] = "_BG/_btnTopAchie";

}  // namespace

void PopupUserProfileView::Open(Tab tab, std::optional<int> id) {
  tab_ = tab;
  id_ = id;
  // A loaded popup only changes its contents, so OnShown is run directly; otherwise tab_ and id_
  // wait for it.
  if (IsLoaded()) return OnShown();
  Show();
}

void PopupUserProfileView::Bind(Node& popup) {
  NotifyOnTap(popup, "_BG/_btnClose", KeyAction::PopupUserProfile_HideAll);
  OnTap(popup, kTabInfo, this, [this] {
    if (id_) return Notify(KeyAction::PopupUserProfile_TabUserInfoViaID, *id_);
    Notify(KeyAction::PopupUserProfile_TabUserinfo);
  });
  // Between the tabs of another player's profile, the player stays the one shown.
  OnTap(popup, kTabAchievements, this, [this] {
    // Opened directly rather than by event, because the controller's achievement handlers pass no
    // id and would clear id_.
    if (id_) return Open(Tab::Achievements, id_);
    Notify(KeyAction::PopupUserProfile_TabAchievement);
  });
  ServerConfig(popup);
}

void PopupUserProfileView::OnShown() {
  // Both contents use this one host, so showing one goes with hiding the other.
  Node& host = popup().At(kHost);
  if (tab_ == Tab::Achievements) {
    Notify(KeyAction::Achievement_ShowUI, host);
    Notify(KeyAction::InfoUserProfile_HideUI);
  } else if (id_) {
    Notify(KeyAction::Achievement_HideUI);
    Notify(KeyAction::InfoUserProfile_ShowUIOrther, host, *id_);
    Notify(KeyAction::Achievement_UpdateDataVia, *id_);
  } else {
    Notify(KeyAction::Achievement_TurnOffVia);
    Notify(KeyAction::Achievement_HideUI);
    Notify(KeyAction::InfoUserProfile_ShowUI, host);
  }
  Notify(KeyAction::PopupUserProfile_OnShowOk);
  Select(tab_);
}

// Sets the toggles from the tab shown, so one opened by an event is marked as well.
void PopupUserProfileView::Select(Tab tab) {
  if (const Ref<Toggle> info = popup().Find<Toggle>(kTabInfo)) info->SetOnSilently(tab == Tab::Info);
  if (const Ref<Toggle> achievements = popup().Find<Toggle>(kTabAchievements)) {
    achievements->SetOnSilently(tab == Tab::Achievements);
  }
}

PopupUserProfileController::PopupUserProfileController()
    : PopupController(KeyAction::PopupUserProfile_TabUserinfo, KeyAction::PopupUserProfile_HideAll) {
  using Tab = PopupUserProfileView::Tab;
  AddEvent(KeyAction::PopupUserProfile_TabUserinfo, [this] { OpenTab(Tab::Info, std::nullopt); });
  AddEvent(KeyAction::PopupUserProfile_TabAchievement, [this] { OpenTab(Tab::Achievements, std::nullopt); });
  AddEvent(KeyAction::PopupUserProfile_TabAchievementViaID, [this] { OpenTab(Tab::Achievements, std::nullopt); });
  AddEvent(KeyAction::PopupUserProfile_TabUserInfoViaID, [this](int id) { OpenTab(Tab::Info, id); });
  AddEvent(KeyAction::PopupUserProfile_HideAll, [this] {
    Close();
    Notify(KeyAction::BannerAds_Show);
  });
  AddEvent(KeyAction::PopupUserProfile_OnShowOk,
           [this](std::optional<bool> shown) { isShowView_ = shown.value_or(true); });
}

void PopupUserProfileController::Show(const Args& args) {
  if (args.empty()) return Notify(KeyAction::PopupUserProfile_TabUserinfo);
  // The first argument is itself the number of the event to raise; if it is no int, nothing opens.
  if (const auto id = args.Get<int>(0)) Notify(*id);
}

void PopupUserProfileController::OpenTab(PopupUserProfileView::Tab tab, std::optional<int> id) {
  PopupUserProfileView& shown = view();
  // The popup joins the container's stack before it opens.
  Notify(KeyAction::PopUpContainer_AddStackShow, this);
  shown.Open(tab, id);
}

}  // namespace ZUVI
