/*
 * Joins the top bar to the rest of the lobby through notify actions. The constructor registers one
 * handler per action; the bar's buttons and other panels send them, and the handlers pass them on
 * to the view's parts, a popup or a service. What comes back from a service is stored in the model
 * first, and a further action then draws it from there, so data and pictures may arrive in either
 * order. The view exists from `OnCreated`, but its parts only once its prefab has loaded, so
 * handlers test both before use.
 */
#include "lobby/top/top_panel_controller.h"

#include <algorithm>
#include <functional>
#include <map>

#include "account/login_model.h"
#include "boot/tracking.h"
#include "engine/content/prefab.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "framework/loading/loader.h"
#include "lobby/lobby_element.h"
#include "lobby/lobby_user.h"
#include "lobby/start/check_resources_lobby.h"
#include "lobby/top/settling_tables.h"
#include "lobby/top/top_panel_model.h"
#include "lobby/top/top_panel_parts.h"
#include "lobby/top/top_panel_view.h"
#include "lobby/top/vip_records.h"
#include "net/config/game_config.h"
#include "net/master_server_manager.h"
#include "net/web/web_service.h"

namespace ZUVI {
namespace {

constexpr char kOutsideBundle[] = "btnoutside.u";

/// What the bundle service calls back with: the bundle's name and an error text, empty on success.
using BundleDone = std::function<void(const std::string&, const std::string&)>;

// Tells the login that it need not wait for VIP data any longer; without a `LoginModel` there is
// nothing to tell.
void MarkVipFetched() {
  if (LoginModel* login = GetModule<LoginModel>()) login->GetVipData = true;
}

}  // namespace

TopPanelController::TopPanelController() : model_(std::make_unique<TopPanelModel>()) {
  AddEvent(KeyAction::TopPanel_OnLoadingShow, [this] {
    if (topPanelView && topPanelView->buyButtonView) topPanelView->buyButtonView->HideOnLoading();
  });
  AddEvent(KeyAction::TopPanel_RenderNotLogin, [this] {
    if (topPanelView) topPanelView->RenderNotLogin();
  });
  // The view sends this itself once its bar is built, so data that was known before the bar
  // existed is drawn then.
  AddEvent(KeyAction::TopPanel_RenderAlreadyLogin, [this] {
    if (topPanelView) topPanelView->RenderAlreadyLogin();
  });
  AddEvent(KeyAction::TopPanel_ShowSetting, [] { Notify(KeyAction::PopupSetting_Show); });
  AddEvent(KeyAction::TopPanel_GetTopJackpot, [this] {
    if (IsloggedIn() && topPanelView && topPanelView->topJackpotView)
      topPanelView->topJackpotView->UpdateListUserTopJP();
  });
  AddEvent(KeyAction::TopPanel_ShowIAP, [] { WhenLoggedIn([] { Notify(KeyAction::PopupGroupTabIAP_TabIAP); }); });
  AddEvent(KeyAction::TopPanel_ShowHome, [] { Notify(KeyAction::CenterPanel_OnListRoomGillrunBackMenu); });
  AddEvent(KeyAction::TopPanel_ShowMail, [] { WhenLoggedIn([] { Notify(KeyAction::PopupEmailGiftCode_TabEmail); }); });
  // The log call stands outside the login check, so a tap is counted whether or not the banner may
  // open.
  AddEvent(KeyAction::TopPanel_ShowEvent, [] {
    WhenLoggedIn([] { Notify(KeyAction::BannerAds_ForceShow); });
    Tracking::LogEvent("QELO_SHOW_BANNER");
  });
  AddEvent(KeyAction::TopPanel_ShowGift,
           [] { WhenLoggedIn([] { Notify(KeyAction::PopupGroupTabEvents_TabGiftCode); }); });
  // An empty link never reaches `OpenServerLink`; both an empty link and one that fails to open
  // end in the same popup.
  AddEvent(KeyAction::TopPanel_ShowFace, [] {
    const std::string& link = GameConfig::Instance().LinkFanpage;
    if (link.empty() || !OpenServerLink(link)) ShowPopupOneBtn(Tr("key_coming_soon"));
  });
  // The label can be handed over after the server has already told the count. The last known count
  // is therefore written at once, instead of leaving the label blank until the next signal.
  AddEvent(KeyAction::TopPanel_SaveRefCountUserOnline, [this](Text& label) {
    model_->textCountUserOnline = label;
    if (const auto count = MasterServerManager::Instance().countUserOnline) onGetCountUserOnlineCallback(*count);
  });
  AddEvent(KeyAction::TopPanel_SaveRefPanelMiniGame, [this](Node& row) { model_->_PanelMiniIcon = row; });
  AddEvent(KeyAction::TopPanel_UpdateTopIconMiniGame, &TopPanelController::UpdateTopIconMiniGame);
  // Part of the lobby's readiness check: the view sends this when its load has ended, with or
  // without a bar.
  AddEvent(KeyAction::TopPanel_LoadOk, [] {
    if (auto* check = GetModule<CheckResourcesLobbyModel>()) check->isTopReady = true;
  });
  AddEvent(KeyAction::TopPanel_ClickChargeCard, [] {
    Notify(KeyAction::TopPanel_ShowIAP);
    Tracking::LogEvent("QELO_SHOW_PAYMENT_INFO", std::nullopt, "PaymentType", std::string("LOCAL"));
  });
  AddEvent(KeyAction::TopPanel_GetVipData, [] {
    // The login waits for the VIP data: when nothing fetches it, or the fetch fails, it must not wait in vain.
    const bool fetched = HasReceiver(KeyAction::PopupVip_GetData);
    Notify(KeyAction::PopupVip_GetData);
    if (!fetched) MarkVipFetched();
  });
  // Draws only from the model, so it can be sent again at any time. One VIP answer sends it up to
  // three times: once for the numbers and once for each picture that arrives.
  AddEvent(KeyAction::TopPanel_UpdateVipView, [this] {
    if (topPanelView && topPanelView->vipView) {
      topPanelView->vipView->UpdateVipInfo(model_->sprCurVip, model_->sprNextVip, model_->requireNextVip,
                                           model_->percentVip);
    }
  });
  AddEvent(KeyAction::TopPanel_ConverDataFromPopupVip, &TopPanelController::ConvertVip);
  AddEvent(KeyAction::TopPanel_PlayCoinFlyEffect, [this] {
    if (topPanelView) topPanelView->PlayEffectCoinFly();
  });
  AddEvent(KeyAction::TopPanel_GetInfoButtonOutsideCharge, &TopPanelController::GetInfoButtonOutsideCharge);
  AddEvent(KeyAction::TopPanel_ClickButtonOutsideCharge, &TopPanelController::ClickButtonOutsideCharge);
  AddEvent(KeyAction::TopPanel_LoadButtonOutsideCharge, &TopPanelController::LoadButtonOutsideCharge);
  AddEvent(KeyAction::TopPanel_ShowButtonOutsideCharge, &TopPanelController::ShowButtonOutsideCharge);
  // A sender that passes no argument gets the home button shown.
  AddEvent(KeyAction::TopPanel_ActiveButtonHome, [this](std::optional<bool> active) {
    if (topPanelView && topPanelView->listButtonView)
      topPanelView->listButtonView->ActiveButtonHome(active.value_or(true));
  });
}

// Adding the view is all that is needed here: its own start loads the prefab and builds the bar.
void TopPanelController::OnCreated() { topPanelView = node().Add<TopPanelView>(); }

// Runs each time the controller is enabled, not just once, so every connection made here needs its
// counterpart in `OnDisabled`.
void TopPanelController::OnEnabled() {
  MasterServerManager::Instance().onGetCountUserOnline.Connect(this, &TopPanelController::onGetCountUserOnlineCallback);
  AskCoinsWhileGamesSettle(*this);
}

void TopPanelController::OnDisabled() { MasterServerManager::Instance().onGetCountUserOnline.Disconnect(this); }

void TopPanelController::OnDestroyed() { model_->ResetAll(); }

// Empty until the bar is built, or if its prefab has no coin icon, so a caller must test it before
// flying coins there.
Ref<Node> TopPanelController::getPosCoinFly() const { return topPanelView ? topPanelView->_imgCoin : Ref<Node>(); }

bool TopPanelController::IsloggedIn() const { return IsLoggedIn(); }

// The label belongs to another panel and may not have been handed over yet, or may be gone; the
// count is then dropped. It is switched on only here, after it has a number to show.
void TopPanelController::onGetCountUserOnlineCallback(std::uint32_t count) {
  Text* label = model_->textCountUserOnline.get();
  if (!label) return;
  label->SetText(std::to_string(count));
  label->node().SetActive(true);
}

// Turns the VIP answer into the model's numbers and pictures. For example, a player at level 2
// with 350 points, where entry 3 asks for 500, gets entries 2 and 3, 150 points needed and a bar
// at 0.7. At the top level both entries are the same, so one picture serves both places.
void TopPanelController::ConvertVip(const JSONVipInfoUser& answer) {
  // Comes before the answer is judged: an answer that gives no progress returns early below, and
  // the login must be released then too.
  MarkVipFetched();
  // The `ZUVI::` prefix is needed, since the plain name would find this member function instead of
  // the free one.
  const std::optional<VipProgress> progress = ZUVI::ConvertVip(answer);
  if (!progress) return;
  const auto& levels = answer.Data.VipInfo;
  // The free function returns positions inside the list or nothing at all, so neither index needs
  // a further check.
  const JSONVipLevel& current = levels[static_cast<std::size_t>(progress->current)];
  const JSONVipLevel& next = levels[static_cast<std::size_t>(progress->next)];
  model_->requireNextVip = progress->need;
  model_->percentVip = progress->percent;
  // The two downloads may finish in any order, and each redraws the block by itself. One that
  // fails leaves the model's former picture in place.
  Loader::Instance().DownloadRuntime<Picture>(current.VipImage, current.CheckSum, this,
                                              [this](std::shared_ptr<const Picture> picture) {
                                                if (!picture) return;
                                                model_->sprCurVip = *picture;
                                                Notify(KeyAction::TopPanel_UpdateVipView);
                                              });
  Loader::Instance().DownloadRuntime<Picture>(next.VipImage, next.CheckSum, this,
                                              [this](std::shared_ptr<const Picture> picture) {
                                                if (!picture) return;
                                                model_->sprNextVip = *picture;
                                                Notify(KeyAction::TopPanel_UpdateVipView);
                                              });
  // Shows the points and the bar now, without waiting for the pictures.
  Notify(KeyAction::TopPanel_UpdateVipView);
  Notify(KeyAction::InfoUserProfile_MyViP, progress->current, current.VipName, current.VipImage);
}

// Sets the more-games button from the configuration first, so that it is right even when the call
// carries no icons.
void TopPanelController::UpdateTopIconMiniGame(const Args& args) {
  if (topPanelView && topPanelView->listButtonView) {
    topPanelView->listButtonView->EnableMoreGame(GameConfig::Instance().CanShowBettingUI());
  }
  const auto icons = args.Get<std::map<int, ImgsIcon>>(0);
  if (!icons || icons->empty() || !topPanelView) return;
  if (model_->buttonIAP && model_->_PanelMiniIcon) {
    model_->buttonIAP->SetParent(*model_->_PanelMiniIcon);
    model_->buttonIAP->SetSiblingIndex(0);
  }
  // Slots 1 to 3 show the icons of the smallest article types. (Counting the shop's slot as one of the entries
  // would leave the last icon out.)
  int slot = 1;
  // The map runs in ascending order of its keys: with article types 4, 9, 12 and 20, slots 1 to 3
  // take 4, 9 and 12, and 20 is left out. An icon without pictures still uses up its slot.
  for (const auto& [articleType, icon] : *icons) {
    if (slot > 3) break;
    const Picture picture = icon.ImagesNormal.empty() ? Picture() : icon.ImagesNormal.front();
    topPanelView->UpdateDataTopMiniGame(slot++, articleType, picture);
  }
}

// First step of the external top-up button: the service is asked only while the button is not up
// yet and the configuration allows both betting and payment.
void TopPanelController::GetInfoButtonOutsideCharge() {
  if (model_->IsShowingOutside || !GameConfig::Instance().CanShowBettingUI() || !GameConfig::Instance().IsPayment) {
    return;
  }
  WebService::Instance().GetOutsideChargeIcon().Then<JSONOutsideChargeIcon>(this, [this](const auto& answer) {
    // Both fields must be filled for the button to appear, though only the link is kept; what the
    // player sees comes from the prefab.
    if (!answer.Ok() || answer.Data.Image.empty() || answer.Data.Link.empty()) return;
    // Stored before the button is shown, so a tap finds the link ready.
    model_->linkChargeOutside = answer.Data.Link;
    Notify(KeyAction::TopPanel_ShowButtonOutsideCharge);
  });
}

// Second step: puts the prefab's animation into the button. If the prefab cannot be loaded,
// control goes to `LoadButtonOutsideCharge`, which fetches the bundle and on success sends this
// action again.
void TopPanelController::ShowButtonOutsideCharge() {
  Loader::Instance().Load<Prefab>(KeyResLobby::LOADER_NewLB_Pre_BtnOutside, this,
                                  [this](std::shared_ptr<const Prefab> prefab) {
                                    if (!prefab) return Notify(KeyAction::TopPanel_LoadButtonOutsideCharge);
                                    // The bar is tested only now, because it may have changed or
                                    // gone while the prefab was loading.
                                    if (!topPanelView || !topPanelView->listButtonView) return;
                                    TopPanel_ListButton& row = *topPanelView->listButtonView;
                                    if (!row.btnOutside) return;
                                    Node& animation = prefab->Instantiate(*row.btnOutside);
                                    row.ActiveOutsideCharge(true);
                                    row.AddSpineAnimToButtonOutsideCharge(animation);
                                    row.btnOutside->SetActive(true);
                                    // Set last, so that an attempt which stopped earlier does not
                                    // keep `GetInfoButtonOutsideCharge` from asking again.
                                    model_->IsShowingOutside = true;
                                  });
}

void TopPanelController::LoadButtonOutsideCharge() {
  // The callback is handed over without an owner, so it holds a `Ref` and not a bare `this`: if
  // the controller has gone by then, nothing is sent. An error ends the attempt quietly, without a
  // button.
  BundleDone done = [self = Ref<TopPanelController>(this)](const std::string&, const std::string& error) {
    if (self && error.empty()) Notify(KeyAction::TopPanel_ShowButtonOutsideCharge);
  };
  Notify(KeyAction::AssetBundle_Load2RamFile, std::string(kOutsideBundle), std::move(done));
}

// The link is empty until the web service has answered, and a tap before that gets the popup.
void TopPanelController::ClickButtonOutsideCharge() {
  if (model_->linkChargeOutside.empty() || !OpenServerLink(model_->linkChargeOutside)) {
    ShowPopupOneBtn(Tr("key_coming_soon"));
  }
}

}  // namespace ZUVI
