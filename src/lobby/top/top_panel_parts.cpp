/*
 * Brings the parts of the top bar to life. When a part starts, it looks up its child nodes by
 * name, binds their taps to notify actions, most of which the top bar's controller handles, and
 * sets their translated labels. Children that the prefab lacks are skipped, so the methods that
 * the view and the controller call later test their references and do nothing when one is empty.
 */
#include "lobby/top/top_panel_parts.h"

#include "base/text.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "framework/loading/key_res_lobby.h"
#include "framework/widgets/text_gold.h"
#include "lobby/lobby_user.h"
#include "lobby/tutorial/tut_checkpoint.h"

namespace ZUVI {
namespace {

// A ring that is still in the scene but hidden, or already due for removal, does not count as
// shown.
bool TutorialRingShown() {
  const Ref<Node> ring = SceneRoot().FindNamed(KeyResLobby::LOADER_TutorialPanel);
  return ring && ring->IsActive() && !ring->IsDoomed();
}

}  // namespace

// The tap goes by way of `TopPanel_ClickChargeCard` and not straight to the shop's action, so that
// the controller also logs it.
void TopPanel_BuyButton::OnStarted() {
  OnTap(node(), "", this, [] { Notify(KeyAction::TopPanel_ClickChargeCard); });
  PlayLanguageClip(node(), {"trung", "viet", "anh"});
  ServerConfig(node());
}

// Only the home, outside and more-games buttons are kept as members, since these are switched
// later; the others need nothing after their tap is bound.
void TopPanel_ListButton::OnStarted() {
  Node& row = node();
  if (Ref<Node> face = row.Find("_btnFace")) {
    NotifyOnTap(*face, "", KeyAction::TopPanel_ShowFace);
    ServerConfig(*face, LOBBY_BUTTON::ButtonFanpage);
  }
  if (Ref<Node> mail = row.Find("_btnMail")) {
    NotifyOnTap(*mail, "", KeyAction::TopPanel_ShowMail);
    ServerConfig(*mail, LOBBY_BUTTON::ButtonMail);
  }
  if ((btnHome = row.Find("_btnHome"))) NotifyOnTap(*btnHome, "", KeyAction::TopPanel_ShowHome);
  if ((btnOutside = row.Find("_btnOutside")))
    NotifyOnTap(*btnOutside, "", KeyAction::TopPanel_ClickButtonOutsideCharge);
  if (Ref<Node> event = row.Find("_BtnEvent")) {
    Notify(KeyAction::TutorialQelo_AddCheckpoint, TUT_CHECKPOINT::FocusLobby_Event, event.get());
    // Goes through a method of this class instead of `NotifyOnTap`, because the tutorial may claim
    // the tap.
    OnTap(*event, "", this, [this] { TopPanel_ShowEvent(); });
    if (Ref<Node> label = event->Find("key_lobby_SUKIEN")) SetText(*label, "", Tr("key_lobby_SUKIEN"));
  }
  if (Ref<Node> gift = row.Find("_BtnGift")) {
    NotifyOnTap(*gift, "", KeyAction::TopPanel_ShowGift);
    // The node's name and the text's key differ here: the label is found by the first and filled
    // with the second.
    if (Ref<Node> label = gift->Find("key_lobby_HOPQUA")) SetText(*label, "", Tr("key_diemdanh_quadiemdanh"));
  }
  if (Ref<Node> setting = row.Find("_bntSetting")) {
    Notify(KeyAction::Tutorial_AddCheckpoint, setting.get(), TUTORIAL_CHECKPOINT_ID::PopupSettingShow,
           Tr("key_tutorial_show_setting"));
    NotifyOnTap(*setting, "", KeyAction::TopPanel_ShowSetting);
  }
  // Starts hidden, and stays so until the controller calls `EnableMoreGame` with what the
  // configuration allows.
  if ((btnMoreGame = row.FindNamed("_btnMoreGame"))) {
    btnMoreGame->SetActive(false);
  } else {
    ServerConfig(row);
  }
}

void TopPanel_ListButton::TopPanel_ShowEvent() {
  // While the tutorial points at this button, its tap belongs to the tutorial. A tutorial left before its end keeps
  // that checkpoint until the next start, so once its ring has gone the button opens the events again.
  if (LastTutorialCheckpoint() == static_cast<int>(TUT_CHECKPOINT::FocusLobby_Event) && TutorialRingShown()) return;
  Notify(KeyAction::TopPanel_ShowEvent);
}

void TopPanel_ListButton::ShowPopupUserOnline() {
  WhenLoggedIn([] { Notify(KeyAction::PopupUsersOnline_Show); });
}

// Changes only whether the button takes taps; showing it is up to the caller.
void TopPanel_ListButton::ActiveOutsideCharge(bool active) {
  if (btnOutside) SetInteractable(*btnOutside, "", active);
}

void TopPanel_ListButton::AddSpineAnimToButtonOutsideCharge(Node& animation) {
  if (!btnOutside) return;
  animation.SetParent(*btnOutside);
  // Position and scale are set after the new parent, so they count from the button: the animation
  // sits on its origin at the button's own size.
  animation.SetPosition(Vec3(0, 0, 0));
  animation.SetScale(Vec3(1, 1, 1));
}

void TopPanel_ListButton::ActiveButtonHome(bool active) {
  if (btnHome) btnHome->SetActive(active);
}

void TopPanel_ListButton::EnableMoreGame(bool enable) {
  if (btnMoreGame) btnMoreGame->SetActive(enable);
}

// Called by the view right after the part is added, and not left to `OnStarted`: the view draws
// the coins in the same step that builds the bar, and without `coin_` that first amount would be
// lost.
void TopPanel_UserInfo::Init() {
  if (Ref<Node> main = node().Find("_txtMain")) coin_ = main->Get<TextGold>();
  ServerConfig(node());
}

void TopPanel_UserInfo::UpdateUserCoin(std::int64_t coin) {
  if (coin_) coin_->SetCoin(coin);
}

void TopPanel_VipView::OnStarted() {
  NotifyOnTap(node(), "", KeyAction::PopupVip_Show);
  ServerConfig(node());
}

// An empty picture hides its image, so the block shows no blank frame while a download runs; the
// redraw after the download switches it on. `percent` is a share from 0 to 1, so 0.7 fills the bar
// to 70 percent.
void TopPanel_VipView::UpdateVipInfo(const Picture& current, const Picture& next, float need, float percent) {
  Node& view = node();
  if (Ref<Node> image = view.Find("_imgCurrentVip")) {
    image->SetActive(static_cast<bool>(current));
    if (current) SetPicture(*image, "", current);
  }
  if (Ref<Node> image = view.Find("_imgNextVip")) {
    image->SetActive(static_cast<bool>(next));
    if (next) SetPicture(*image, "", next);
  }
  if (view.Find("_fillFrame/_txtNeed")) SetText(view, "_fillFrame/_txtNeed", Tr("key_vip_point_to_next_level", need));
  if (Ref<Image> fill = view.Find<Image>("_fillFrame/_fillValue")) fill->SetFillAmount(percent);
}

}  // namespace ZUVI
