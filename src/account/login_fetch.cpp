// The after-login fetch: the lobby's features ask for the player's data one after another, and then the server's
// queued popups show.
#include "account/login_controller.h"

#include "account/top_up_banners.h"
#include "account/user_model.h"
#include "base/text.h"
#include "boot/ads_controller.h"
#include "boot/loading_view.h"
#include "boot/tracking.h"
#include "engine/scene/world.h"
#include "framework/duv_ez.h"
#include "framework/stores/static_model.h"
#include "net/config/game_config.h"
#include "net/web/web_service.h"
#include "platform/key_value_store.h"

namespace ZUVI {
namespace {

/// A feature that answers nothing in time does not hold up the ones after it.
constexpr double kStepSeconds = 15;

void LogOutOfMoney() {
  Tracking::LogEvent("QELO_USER_OUTOFMONEY", std::nullopt, "GameCode",
                     Tracking::GetGameCodeFromGameID(Tracking::LastGamePlay));
}

}  // namespace

Task LoginController::SendAndWait(int action, bool LoginModel::* flag) {
  // A step that nobody in this scene answers would wait for a report that never comes.
  const bool answered = HasReceiver(action);
  Notify(action);
  if (!answered) co_return;
  const double deadline = RealTime() + kStepSeconds;
  co_await Until([this, flag, deadline] {
    const LoginModel* login = model();
    return !login || login->*flag || RealTime() >= deadline;
  });
}

void LoginController::SendPendingPurchase() {
  // The purchase is kept under the session's own user, which is known before the full user information arrives.
  const std::string key = "key_token_iap-" + std::to_string(WebService::Instance().UserId());
  // One purchase a line, "package|product|token"; a token may itself hold "|".
  for (const std::string& line : Split(Service<KeyValueStore>().GetString(key), '\n')) {
    const std::size_t first = line.find('|');
    const std::size_t second = first == std::string::npos ? first : line.find('|', first + 1);
    if (second == std::string::npos || first == 0) continue;
    Notify(KeyAction::IAP_ConsumeCachedProduct, line.substr(0, first), line.substr(first + 1, second - first - 1),
           line.substr(second + 1));
  }
}

void LoginController::getDataServer() {
  GameConfig& config = GameConfig::Instance();
  if (std::exchange(config.HaveToShowNapThe, false)) {
    Notify(KeyAction::PopupGroupTabIAP_TabIAP);
    LogOutOfMoney();
  }
  for (const int action :
       {KeyAction::GetUserBaseInfo_CallAPIBase, KeyAction::GetUserBaseInfo_CallAPIFull, KeyAction::EventLobby_CallAPI,
        KeyAction::Inventory_CallAPI, KeyAction::TopPanel_GetVipData, KeyAction::DeepLink_Fecth,
        KeyAction::Push_CallAPIGetLocalMessage, KeyAction::CenterSlot_GetDataAllSlot,
        KeyAction::CenterSlot_GetDataAllCardGame, KeyAction::BotPanel_UpdateInfoGetReward}) {
    Notify(action);
  }
  AdsController::Instance().Init(TypeAds::None, AdsModel::LOCATION_BOT);
  Notify(KeyAction::CheckPingPongLobby_StartCheck);
  SendPendingPurchase();
}

Task LoginController::DelayGetDataServer() {
  ShowWaiting();
  GameConfig& config = GameConfig::Instance();
  if (std::exchange(config.HaveToShowNapThe, false)) {
    // The banner that opens the top-up tab says it better than the bare tab.
    const auto* banners = GetModule<ITopUpBanners>();
    const std::optional<int> banner =
        banners ? banners->IndexOfAction(KeyAction::PopupGroupTabIAP_TabIAP) : std::nullopt;
    banner ? Notify(KeyAction::BannerAds_Show, *banner) : Notify(KeyAction::PopupGroupTabIAP_TabIAP);
    LogOutOfMoney();
  }
  if (LoginModel* login = model()) {
    login->GetUserBaseInfo_CallAPIBase = login->GetUserBaseInfo_CallAPIFull = login->EventLobby_CallAPI =
        login->Inventory_CallAPI = login->GetVipData = login->Push_CallAPIGetLocalMessage =
            login->BotPanel_UpdateInfoGetReward = login->TutorialQelo_GetServerStat =
                login->TutorialQelo_GetRewardServer = login->LuckyWheel_Close = false;
  }
  LoginModel::isLoginFirst = true;
  AdsController::Instance().Init(TypeAds::None, AdsModel::LOCATION_BOT);
  Notify(KeyAction::CheckPingPongLobby_StartCheck);
  co_await SendAndWait(KeyAction::GetUserBaseInfo_CallAPIBase, &LoginModel::GetUserBaseInfo_CallAPIBase);
  Notify(KeyAction::TopPanel_GetInfoButtonOutsideCharge);
  co_await SendAndWait(KeyAction::TopPanel_GetVipData, &LoginModel::GetVipData);
  Notify(KeyAction::DeepLink_Fecth);
  co_await SendAndWait(KeyAction::BotPanel_UpdateInfoGetReward, &LoginModel::BotPanel_UpdateInfoGetReward);
  SendPendingPurchase();
  co_await SendAndWait(KeyAction::Inventory_CallAPI, &LoginModel::Inventory_CallAPI);
  Notify(KeyAction::PopupChooseCountry_GetListCountry);
  Notify(KeyAction::Push_CallAPIGetLocalMessage);
  co_await SendAndWait(KeyAction::GetUserBaseInfo_CallAPIFull, &LoginModel::GetUserBaseInfo_CallAPIFull);
  co_await SendAndWait(KeyAction::EventLobby_CallAPI, &LoginModel::EventLobby_CallAPI);
  co_await SendAndWait(KeyAction::TutorialQelo_GetServerStat, &LoginModel::TutorialQelo_GetServerStat);
  HideWaiting();
  // The event's reward popup comes before the first-run tutorial's first step. The tutorial covers the whole screen,
  // so it waits for the popup to be claimed or closed.
  if (IsTutorialDue() && model() && model()->EventLobby_isHaveShowPopup) {
    co_await Until([this] { return !model() || !model()->EventLobby_isHaveShowPopup; });
    co_await Seconds(kTutorialAfterEventPopup);
  }
  // The tutorial's ring and hand stand on the lobby, not over start-up's cover.
  co_await UntilCoverGone();
  ContinueTutorial();
  LoginModel::isLoginFirst = false;
}

Task LoginController::UntilCoverGone() {
  for (int tick = 0; LoadingView::isStateLoading() && tick < kCoverWaitTicks; ++tick) co_await Seconds(0.1);
}

bool LoginController::IsTutorialDue() const {
  return HasReceiver(KeyAction::TutorialQelo_ShowFocus) &&
         DuvEz::Instance().GetData<int>(DuvEz::kTutorialProgressKey) == kTutorialDue;
}

void LoginController::ContinueTutorial() {
  // The first-run tutorial's checkpoints, by number: it is due (104), or waits in the fish-room list (102) or in the
  // slot machine (202, 203). The login's own popups come once it is over.
  constexpr int kDue = kTutorialDue, kFishRoom = 102, kSlotSpin = 202, kSlotBack = 203, kLobbyEvent = 301;
  // A scene without the tutorial goes straight on to the login's popups.
  if (!HasReceiver(KeyAction::TutorialQelo_ShowFocus)) return Notify(KeyAction::Login_ShowAllPopupConfigServer);
  // A tutorial skipped in the fish room or the slot machine is over: the popups' queue tells the server so at once.
  // A last ring on the events would hold that back until its tap, and a restart before it would bring the whole
  // tutorial again.
  const bool skipped = StaticModel::Instance().getValue<int>(KeySatticModel::tutorialResult) < 0;
  switch (DuvEz::Instance().GetData<int>(DuvEz::kTutorialProgressKey)) {
    case kDue: return Notify(KeyAction::TutorialQelo_ShowOpenChooseDuvEz_Slot);
    case kFishRoom: Notify(KeyAction::CenterPanel_OnTapButtonOpenListRoomGillrun); [[fallthrough]];
    case kSlotSpin:
    case kSlotBack:
      if (skipped) return Notify(KeyAction::Login_ShowAllPopupConfigServer);
      return Notify(KeyAction::TutorialQelo_ShowFocus, kLobbyEvent);
    default: return Notify(KeyAction::Login_ShowAllPopupConfigServer);
  }
}

Task LoginController::IE_ShowPopupQueueServer() {
  // The login's popups open on the lobby, not on start-up's cover while its bar still fills.
  co_await UntilCoverGone();
  // The daily wheel comes first, and stays for as long as the player likes: the rest of the queue waits for it to
  // close, with no time limit.
  if (HasReceiver(KeyAction::LuckyWheel_GetListReward)) {
    if (LoginModel* login = model()) login->LuckyWheel_Close = false;
    Notify(KeyAction::LuckyWheel_GetListReward);
    co_await Until([this] {
      const LoginModel* login = model();
      return !login || login->LuckyWheel_Close;
    });
  }
  co_await SendAndWait(KeyAction::TutorialQelo_GetRewardServer, &LoginModel::TutorialQelo_GetRewardServer);
  co_await SendAndWait(KeyAction::EventLobby_CallAPI, &LoginModel::EventLobby_CallAPI);
  Notify(KeyAction::BannerAds_CallAPI);
  // The banners hand on an opened reminder's action; without them the queue does.
  if (!HasReceiver(KeyAction::BannerAds_Show)) Notify(KeyAction::DeepLink_FecthPushLink);
}

}  // namespace ZUVI
