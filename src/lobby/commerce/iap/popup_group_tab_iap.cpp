/*
 * Runs the purchase popup, its rewarded-video button and the local store's question. Showing the
 * popup hands its main panel to the pack list and asks for the video's state; the answer sets the
 * button and starts its countdown. A tap plays a video, and the done event claims the reward. Some
 * seconds after the claim is answered, the state is fetched again, which closes the circle. The
 * claim's progress lives in AdsModel, outside the popup, so it outlasts the lobby that began it.
 */
#include "lobby/commerce/iap/popup_group_tab_iap.h"

#include "base/coin_text.h"
#include "boot/ads_controller.h"
#include "boot/tracking.h"
#include "engine/scene/world.h"
#include "engine/tasks/countdown.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "lobby/bottom/bot_panel_reward.h"
#include "lobby/commerce/iap/iap_controller.h"
#include "lobby/commerce/shop/shop_model.h"
#include "lobby/lobby_user.h"
#include "lobby/reward_records.h"
#include "net/web/web_service.h"

namespace ZUVI {
namespace {

constexpr char kMain[] = "_BG/_mainPanel";
constexpr char kStorePopup[] = "local_store";
constexpr char kVideo[] = "_BG/_adsView";
constexpr float kNextVideoAfter = 4;

}  // namespace

void PopupGroupTabIAPView::Bind(Node& popup) {
  if (popup.Find("_BG/_btnClose")) NotifyOnTap(popup, "_BG/_btnClose", KeyAction::PopupGroupTabIAP_HideAll);
  if (popup.Find(kVideo)) {
    // Hidden until UpdateInfoShowAds learns that a video pays coins.
    SetVisible(popup, kVideo, false);
    OnTap(popup, kVideo, this, [] {
      // Checked before the waiting popup goes up, so a player who is not logged in goes to the
      // login panel and no video is requested.
      if (!CurrentUser().isLoggedIn) return Notify(KeyAction::Login_ShowLoginPanel);
      ShowWaiting([] {
        Notify(KeyAction::MiniPopup_HideAll);
        ShowPopupOneBtn(Tr("key_error_open_game_slot"));
        // Fetching the state again sets the button up afresh after the failure.
        Notify(KeyAction::PopupGroupTabIAP_VideoAdsUpdateInfoGetReward);
      });
      Notify(KeyAction::Ads_ShowVideo, AdsModel::LOCATION_IAP);
    });
  }
}

void PopupGroupTabIAPView::DisableTap() {
  if (IsLoaded() && popup().Find(kVideo)) SetInteractable(popup(), kVideo, false);
}

// The button starts out untappable, and CountDown makes it tappable at its end. With 50 coins and
// a count of 0 it is visible but has no text and takes no tap.
void PopupGroupTabIAPView::UpdateInfoShowAds(int coins, int seconds, int count) {
  if (!IsLoaded() || !popup().Find(kVideo)) return;
  // The earlier countdown must end first, or two tasks would write the same label and the older
  // one could enable the button too early.
  Stop("video");
  SetVisible(popup(), kVideo, coins > 0);
  SetInteractable(popup(), kVideo, false);
  SetText(popup(), std::string(kVideo) + "/_txt", "");
  // A wait below zero is no wait.
  if (count > 0) Start(CountDown(std::max(seconds, 0), coins), "video");
}

// Waits out the seconds, then waits for a loaded video, and only then shows the coins and allows
// the tap. The popup can be unloaded during a wait, so IsLoaded is checked again before the nodes
// are touched.
Task PopupGroupTabIAPView::CountDown(int seconds, int coins) {
  const std::string label = std::string(kVideo) + "/_txt";
  // By the clock, so that time in the background counts.
  co_await ZUVI::CountDown(Countdown(seconds), [this, label](int left) {
    if (IsLoaded()) SetText(popup(), label, ShopCountdownText(left));
  });
  if (!IsLoaded()) co_return;
  // A tap before a video is loaded would only wait for the store and fail: the button waits for one, as the bottom
  // bar's does.
  AdsController& ads = AdsController::Instance();
  if (!ads.isVideoReady(AdsModel::LOCATION_IAP)) {
    // Requested once; the loop below then looks once a second until the video is ready.
    Notify(KeyAction::Ads_RequestVideoReward, AdsModel::LOCATION_IAP);
    SetText(popup(), label, Tr("key_LOADING"));
    while (!ads.isVideoReady(AdsModel::LOCATION_IAP)) co_await Seconds(1);
    if (!IsLoaded()) co_return;
  }
  SetText(popup(), label, GoldToStringWithComma(coins));
  SetInteractable(popup(), kVideo, true);
}

void PopupGroupTabIAPView::OnShown() {
  popup().MoveToFront();
  // IAPController draws its list inside the node passed here.
  if (popup().Find(kMain)) Notify(KeyAction::IAP_ShowUI, &popup().At(kMain));
  Notify(KeyAction::PopupGroupTabIAP_OnShowOk);
  Notify(KeyAction::PopupGroupTabIAP_VideoAdsUpdateInfoGetReward);
}

PopupGroupTabIAPController::PopupGroupTabIAPController()
    : PopupController(KeyAction::PopupGroupTabIAP_TabIAP, KeyAction::PopupGroupTabIAP_HideAll) {
  AddEvent(KeyAction::PopupGroupTabIAP_TabIAP, [this] {
    Tracking::LogEvent("QELO_SHOW_PAYMENT_INFO");
    Open();
  });
  AddEvent(KeyAction::PopupGroupTabIAP_HideAll, [this] {
    Close();
    Notify(KeyAction::BannerAds_Show);
  });
  AddEvent(KeyAction::PopupGroupTabIAP_OnShowOk, [] {});
  AddEvent(KeyAction::PopupGroupTabIAP_VideoAdsUpdateInfoGetReward, &PopupGroupTabIAPController::FetchVideo);
  AddEvent(KeyAction::PopupGroupTabIAP_VideoAdsDone, &PopupGroupTabIAPController::ClaimVideo);
}

// Fetches the coins, the wait and the count for this location. The reward model is updated even
// when the popup is not loaded; the button needs a loaded view.
void PopupGroupTabIAPController::FetchVideo() {
  const auto channel = static_cast<int>(AdsModel::Instance().Get_TypeAdsLocation(AdsModel::LOCATION_IAP));
  WebService::Instance()
      .GetRemainVideoAds(std::to_string(channel), AdsModel::LOCATION_IAP)
      .Then<JSONGetRemainVideoAdsData>(this, [this](const auto& answer) {
        // An error with Result 0 leaves both the model and the button as they were.
        if (!answer.error.empty() && answer.Result == 0) return;
        if (auto* rewards = GetModule<GetRewardAdsModel>())
          rewards->UpdateDataReward(answer.Data, AdsModel::LOCATION_IAP);
        if (PopupGroupTabIAPView* shown = Loaded()) {
          shown->UpdateInfoShowAds(answer.Data.MoneyReward, answer.Data.TimeCountDown, answer.Data.CountWatch);
        }
      });
}

void PopupGroupTabIAPController::ClaimVideo(std::optional<bool> forced) {
  // Runs before the checks, so the waiting popup put up by the tap goes away even when no claim
  // follows.
  HideWaiting();
  AdsModel& ads = AdsModel::Instance();
  const LobbyUser user = CurrentUser();
  // Unless forced, the claim needs a logged-in player who is also the one the video was played
  // for, and no other claim under way. If the video was played for user 7 and user 9 is signed in
  // now, nothing is claimed.
  if (!forced.value_or(false) && (!user.isLoggedIn || ads.userIDPlayedAds == 0 || ads.userIDPlayedAds != user.UserId ||
                                  ads.Get_isWatingRewardInLocation(AdsModel::LOCATION_IAP))) {
    return;
  }
  // Raised before the request, so that a second done event is turned away until the answer lowers
  // it.
  ads.Set_isWatingRewardInLocation(AdsModel::LOCATION_IAP, true);
  if (PopupGroupTabIAPView* shown = Loaded()) shown->DisableTap();
  const auto channel = static_cast<int>(ads.Get_TypeAdsLocation(AdsModel::LOCATION_IAP));
  // The reward is the player's whichever lobby is on when it comes: a language change rebuilds the one that asked.
  const WebCall call = WebService::Instance().GetRewardVideoAds(channel, AdsModel::LOCATION_IAP);
  // Tied to the web service, so the flag is lowered even if this popup's controller is gone by
  // then.
  call.WhenDone(&WebService::Instance(), [](const WebCall&) {
    AdsModel::Instance().Set_isWatingRewardInLocation(AdsModel::LOCATION_IAP, false);
  });
  call.WhenDoneInSession(
      [] { return HasReceiver(KeyAction::GetUserBaseInfo_CallAPIBase) && IsLoggedIn(); },
      [](const WebCall& call) {
        const auto answer = call.Answer<std::vector<VipObtainedData>>();
        if (!answer.error.empty() && answer.Result == 0) VideoClaimLost();
        if (answer.error.empty() || answer.Result != 0) {
          // The video is used up once the server has answered, and 0 makes an unforced claim fail
          // the check above. When the claim is lost, the id stays.
          AdsModel::Instance().userIDPlayedAds = 0;
          if (!answer.Ok()) ShowPopupOneBtn(answer.Message.empty() ? Tr("key_error_open_game_slot") : answer.Message);
          Notify(KeyAction::GetUserBaseInfo_CallAPIBase);
        }
        // Looked up anew, because the controller that sent the claim may have been replaced.
        if (const Ref<PopupGroupTabIAPController> shown =
                World::Current().FindComponent<PopupGroupTabIAPController>()) {
          shown->Start(
              []() -> Task {
                co_await RealSeconds(kNextVideoAfter);
                Notify(KeyAction::PopupGroupTabIAP_VideoAdsUpdateInfoGetReward);
              },
              "nextVideo");
        }
      });
}

void AskToPayLocally(const std::string& productId, std::function<void(bool)> answer) {
  // The pack as the list shows it, with its bonus coins, as they are credited; a product bought before the list came
  // is named by its id.
  const Ref<IAPController> packs = World::Current().FindComponent<IAPController>();
  // Points into the controller's list, so it is used up in the question below and not captured by
  // the buttons. With Gold 1000 and GoldBonus 200, the question names 1200 coins.
  const JSONGoogleIapItem* pack = packs ? packs->PackOf(productId) : nullptr;
  const std::string question =
      pack ? Tr("key_iap_local_store_pack", GoldToStringWithComma(pack->Gold + pack->GoldBonus), PackPrice(*pack))
           : Tr("key_iap_local_store", productId);
  ShowPopupTwoBtn(
      question, kStorePopup,
      [answer] {
        // The popup closes before the answer is passed on, so whatever the answer opens is not
        // closed with it.
        HidePopup(kStorePopup);
        answer(true);
      },
      [answer] {
        HidePopup(kStorePopup);
        answer(false);
      });
}

}  // namespace ZUVI
