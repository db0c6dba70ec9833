/*
 * Runs the bar's timed video reward button: it waits out the server's countdown, makes sure a
 * video is loaded, then shows the amount and allows the tap. UpdateInfoShowAds is the entry for
 * new data and restarts the named countdown task, which ResetCountDown stops. The amount and the
 * first-of-day flag come from GetRewardAdsModel, so the model must be filled before the button is
 * updated. A tap either claims at once or plays a video.
 */
#include "lobby/bottom/bot_panel_reward.h"

#include <cmath>

#include <fmt/format.h>

#include "base/coin_text.h"
#include "boot/ads_controller.h"
#include "engine/anim/animator.h"
#include "engine/tasks/countdown.h"
#include "engine/tasks/task.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "lobby/lobby_user.h"

namespace ZUVI {
namespace {

constexpr int kLocation = AdsModel::LOCATION_BOT;
constexpr char kCountdown[] = "countdown";

}  // namespace

JSONGetRemainVideoAdsData GetRewardAdsModel::GetDataInLocation(int location) const {
  // A place with no stored data gives a default record rather than a failure, so callers need no
  // separate test.
  const auto found = data_.find(location);
  return found == data_.end() ? JSONGetRemainVideoAdsData{} : found->second;
}

void VideoClaimLost() {
  AdsModel::Instance().userIDPlayedAds = 0;
  ShowPopupOneBtn(Tr("key_popup_err_network"));
  Notify(KeyAction::GetUserBaseInfo_CallAPIBase);
}

std::string CountdownText(double seconds) {
  // For 3725 seconds the hours are 1, the minutes 62 - 60 = 2 and the rest 5, which gives
  // "01:02:05".
  const int hours = static_cast<int>(std::floor(seconds / 3600));
  const int minutes = static_cast<int>(std::floor(seconds / 60 - hours * 60));
  const int rest = static_cast<int>(std::lround(std::fmod(seconds, 60)));
  return fmt::format("{:02}:{:02}:{:02}", hours, minutes, rest);
}

void BotPanelView_GetReward::OnStarted() {
  Node& button = node();
  DisableTap();
  OnTap(button, "", this, [this] { Tap(); });
  textCountDownTime = button.FindNamed("_txtCountdown");
  _imgWatch = button.FindNamed("_watch");
  _imgCoin = button.FindNamed("_coin");
  _imgOpen = button.FindNamed("_imgOpen");
  if (const auto* model = GetModule<GetRewardAdsModel>()) {
    const JSONGetRemainVideoAdsData stored = model->GetDataInLocation(kLocation);
    // Data stored before this button started is shown at once, without waiting for a new answer.
    if (stored.CountWatch >= 1) UpdateInfoShowAds(stored.TimeCountDown, stored.CountWatch);
  }
  ServerConfig(button, LOBBY_BUTTON::ButtonAds);
}

void BotPanelView_GetReward::Glow(bool playing) {
  // Speed 0 halts the animation where it stands; it does not hide it.
  if (Animator* glow = node().Peek<Animator>()) glow->SetSpeed(playing ? 1 : 0);
}

void BotPanelView_GetReward::DisableTap() { SetInteractable(node(), "", false); }

void BotPanelView_GetReward::UpdateInfoShowAds(int time, int count) {
  // The old task goes first, or two countdowns would write to the same text.
  Stop(kCountdown);
  // The button is set back before the countdown starts, whose first step already shows the first second, or the
  // coins when there is nothing to wait for.
  DisableTap();
  Glow(false);
  if (textCountDownTime) SetText(*textCountDownTime, "", "");
  if (_imgOpen) _imgOpen->SetActive(false);
  if (_imgWatch) _imgWatch->SetActive(true);
  if (_imgCoin) _imgCoin->SetActive(false);
  // With no videos left the button stays as just set: no text, no glow and no tap.
  if (count >= 1) {
    timeCountDown = time;
    Start(CountDownTimeGetReward(), kCountdown);
  }
}

Task BotPanelView_GetReward::CountDownTimeGetReward() {
  // A negative time skips both the wait and the video: the coins and the amount are shown, and the
  // tap stays off.
  if (timeCountDown < 0) {
    if (_imgWatch) _imgWatch->SetActive(false);
    if (_imgCoin) _imgCoin->SetActive(true);
    ShowReward();
    co_return;
  }
  // A wait of N seconds shows N down to 00:00:00 and ends a second after it, by the clock: time in the background
  // counts.
  co_await CountDown(Countdown(timeCountDown + 1), [this](int left) {
    // For a wait of 3 the countdown has 4 seconds: `left` 4 shows 00:00:03 and `left` 1 shows
    // 00:00:00. At 0 nothing is written, as the value would be negative.
    if (left > 0 && textCountDownTime) SetText(*textCountDownTime, "", CountdownText(left - 1));
  });
  AdsController& ads = AdsController::Instance();
  // The wait may end before a video is loaded. One is then requested and checked for every second,
  // with the tap still off, until it is ready or the task is stopped.
  if (!ads.isVideoReady(kLocation)) {
    Notify(KeyAction::Ads_RequestVideoReward, kLocation);
    if (textCountDownTime) SetText(*textCountDownTime, "", Tr("key_LOADING"));
    while (!ads.isVideoReady(kLocation)) co_await Seconds(1);
  }
  ShowReward();
  SetInteractable(node(), "", true);
  Glow(true);
}

void BotPanelView_GetReward::ShowReward() {
  const auto* model = GetModule<GetRewardAdsModel>();
  const int reward = model ? model->GetDataInLocation(kLocation).MoneyReward : 0;
  if (reward >= 1 && textCountDownTime) SetText(*textCountDownTime, "", GoldToStringWithComma(reward));
}

void BotPanelView_GetReward::ResetCountDown() {
  if (textCountDownTime) SetText(*textCountDownTime, "", "");
  Stop(kCountdown);
  DisableTap();
  Glow(false);
}

void BotPanelView_GetReward::EffectSpineOpenOK() {
  if (_imgOpen) _imgOpen->SetActive(true);
  Glow(false);
}

void BotPanelView_GetReward::Tap() {
  // The gate may call back later, so the button is held by a Ref that is tested before Tap runs
  // again.
  if (!PassLoginGate([self = Ref<BotPanelView_GetReward>(this)] {
        if (self) self->Tap();
      }))
    return;
  const auto* model = GetModule<GetRewardAdsModel>();
  if (model && model->GetDataInLocation(kLocation).isFirstTimeInDay) {
    // The `true` tells ClaimReward that no video was played, so it skips its check of who watched
    // one.
    return Notify(KeyAction::BotPanel_OnAdsVideoRewardCompleted, true);
  }
  // This callback gives up on the video: it closes the popups, reports the error, stops the
  // request for this place and asks the server for the reward's state again.
  ShowWaiting([] {
    HideAllPopup();
    ShowPopupOneBtn(Tr("key_error_open_game_slot"));
    Notify(KeyAction::Ads_StopCacheVideoRewardl, kLocation, true);
    Notify(KeyAction::BotPanel_UpdateInfoGetReward);
  });
  Notify(KeyAction::Ads_ShowVideo, kLocation, true);
}

}  // namespace ZUVI
