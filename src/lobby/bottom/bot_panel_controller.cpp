/*
 * Binds the bottom bar's actions to their features, mostly behind the login gate, and runs the
 * cycle of the bar's video reward. In that cycle UpdateInfoReward asks the server for the wait and
 * the remaining count, stores them in GetRewardAdsModel and hands them to the button, which counts
 * down. A finished video, or the day's first free reward, comes back as an action to ClaimReward,
 * which asks for the coins and a few seconds later starts the cycle again. LoadOk applies the
 * server's switches to the forum and guild buttons once the bar is loaded.
 */
#include "lobby/bottom/bot_panel_controller.h"

#include "account/login_model.h"
#include "base/math.h"
#include "boot/ads_controller.h"
#include "boot/tracking.h"
#include "engine/scene/world.h"
#include "engine/tasks/task.h"
#include "framework/language/tr.h"
#include "lobby/bottom/bot_panel_buttons.h"
#include "lobby/bottom/bot_panel_model.h"
#include "lobby/bottom/bot_panel_reward.h"
#include "lobby/bottom/bot_panel_view.h"
#include "lobby/lobby_element.h"
#include "lobby/lobby_user.h"
#include "lobby/reward_records.h"
#include "lobby/start/check_resources_lobby.h"
#include "net/config/game_config.h"
#include "net/web/web_service.h"

namespace ZUVI {
namespace {

struct JSONMiniGameInfoData {
  int IsOpenNewTab = 0;
  std::string link{};
};
BOOST_DESCRIBE_STRUCT(JSONMiniGameInfoData, (), (IsOpenNewTab, link))

/// Sends `then` once the login gate is passed, and logs `event` when there is one.
auto Gated(int then, std::string_view event = {}) {
  // The lambdas copy `event` as a view, not its characters, so the name must outlive the handler;
  // the string literals passed in this file do.
  return [then, event] {
    WhenLoggedIn([then, event] {
      Notify(then);
      if (!event.empty()) Tracking::LogEvent(event, std::nullopt, "MethodName", std::string(event));
    });
  };
}

void ComingSoon() { ShowPopupOneBtn(Tr("key_coming_soon")); }

constexpr int kVideoPlace = AdsModel::LOCATION_BOT;
constexpr double kNextVideoAfter = 4;

}  // namespace

// The handlers are registered here, but botPanelView is set later, in OnCreated, and its parts may
// be null too. That is why each handler that uses the view tests it first.
BotPanelController::BotPanelController() {
  AddEvent(KeyAction::BotPanel_OnLoadingShow, [this] {
    if (botPanelView) botPanelView->HideOnLoading();
  });
  AddEvent(KeyAction::BotPanel_RenderNotLogin, [this] {
    if (botPanelView) botPanelView->RenderNotLogin();
  });
  AddEvent(KeyAction::BotPanel_RenderAlreadyLogin, [this] {
    const LobbyUser user = CurrentUser();
    if (botPanelView) botPanelView->RenderAlreadyLogin(user.DisplayName, user.UserId, user.Avatar, user.AvatarChecksum);
  });
  AddEvent(KeyAction::BotPanel_ReceiveIncomingChat, [this](const std::string& text) {
    if (!text.empty() && botPanelView && botPanelView->chatView) botPanelView->chatView->OnReceiveIncomingChat(text);
  });
  AddEvent(KeyAction::BotPanel_OnClickChat, [] {
    WhenLoggedIn([] {
      const BotPanelModel* model = GetModule<BotPanelModel>();
      // The tap is a toggle: it closes an open chat and opens a closed one. The state is read
      // inside the gate's callback, so it is the one at the time the gate is passed. Without a
      // model the chat opens.
      Notify(model && model->isChatShowing ? KeyAction::ChatLobby_Close : KeyAction::ChatLobby_ShowUI);
    });
  });
  AddEvent(KeyAction::BotPanel_ReceiveMissionInfo, [this](const Args& args) {
    if (PassLoginGate() && !args.empty() && botPanelView && botPanelView->missionView) {
      botPanelView->missionView->OnReceiveMissionInfo();
    }
  });
  AddEvent(KeyAction::BotPanel_OnClickCoinTransfer, &BotPanelController::ShowCoinTransfer);
  AddEvent(KeyAction::BotPanel_OnClickVIP, Gated(KeyAction::PopupVip_Show, "QELO_VIEW_VIP_INFO"));
  AddEvent(KeyAction::BotPanel_OnClickForum, &BotPanelController::ShowForum);
  AddEvent(KeyAction::BotPanel_OnClickGuild, &BotPanelController::ShowGuild);
  AddEvent(KeyAction::BotPanel_OnClickShop, Gated(KeyAction::Shop_ShowUI));
  AddEvent(KeyAction::BotPanel_OnClickInventory, Gated(KeyAction::Inventory_ShowUI, "QELO_VIEW_ITEMS"));
  AddEvent(KeyAction::BotPanel_OnClickLeaderBoard, Gated(KeyAction::TopPlayer_CallAPIAndShow));
  AddEvent(KeyAction::BotPanel_ReceiveLeaderboardInfo, [] {});
  AddEvent(KeyAction::BotPanel_OnClickProfile, Gated(KeyAction::PopupUserProfile_TabUserinfo, "QELO_SHOW_PROFILE"));
  AddEvent(KeyAction::BotPanel_OnClickMission, Gated(KeyAction::PopupUserProfile_TabAchievement, "QELO_VIEW_MISSIONS"));
  AddEvent(KeyAction::BotPanel_OnClickBanner, ComingSoon);
  AddEvent(KeyAction::BotPanel_OnClickCommingSoon, ComingSoon);
  AddEvent(KeyAction::BotPanel_StoreProfilePosition, [](Vec3 position) {
    if (BotPanelModel* model = GetModule<BotPanelModel>()) model->userProfilePosition = position;
  });
  AddEvent(KeyAction::BotPanel_OnClickEvents, Gated(KeyAction::PopupGroupTabEvents_TabEvents, "QELO_VIEW_EVENTS"));
  AddEvent(KeyAction::BotPanel_UpdateVIPinfo, [this](int level, const std::string& name, const std::string& link) {
    if (botPanelView && botPanelView->vipView) botPanelView->vipView->BotPanel_UpdateVIPinfo(level, name, link);
  });
  AddEvent(KeyAction::BotPanel_LoadOk, &BotPanelController::LoadOk);
  AddEvent(KeyAction::BotPanel_UpdateChatRedDot, [this] {
    if (botPanelView && botPanelView->chatView) botPanelView->chatView->UpdateInfoChatText();
  });
  AddEvent(KeyAction::BotPanel_HideChatRedDot, [this] {
    if (botPanelView && botPanelView->chatView) botPanelView->chatView->HideChatRedDotInfo();
  });
  AddEvent(KeyAction::BotPanel_UpdateInfoGetReward, &BotPanelController::UpdateInfoReward);
  // Clears the button and the stored data together; with the data left in place, a button started
  // later would take up the old countdown in its OnStarted.
  AddEvent(KeyAction::BotPanel_ResetGetReward, [this] {
    if (!botPanelView) return;
    if (botPanelView->reward) botPanelView->reward->ResetCountDown();
    if (auto* rewards = GetModule<GetRewardAdsModel>()) rewards->ResetAll();
  });
  AddEvent(KeyAction::BotPanel_OnAdsVideoRewardCompleted, &BotPanelController::ClaimReward);
  AddEvent(KeyAction::BotPanel_Init, [this] {
    if (botPanelView) botPanelView->BotPanel_Init();
  });
}

// Asks how long the player must wait and how many videos remain on this place's ad channel, then
// stores the answer before it shows it. The order matters: the button's countdown reads the
// reward's amount from the model, not from the arguments it is given.
void BotPanelController::UpdateInfoReward() {
  const auto channel = static_cast<int>(AdsModel::Instance().Get_TypeAdsLocation(kVideoPlace));
  WebService::Instance()
      .GetRemainVideoAds(channel, kVideoPlace)
      .Then<JSONGetRemainVideoAdsData>(this, [this](const auto& answer) {
        // Set before the answer is examined, so an answer that carries an error sets it too.
        if (LoginModel* login = GetModule<LoginModel>()) login->BotPanel_UpdateInfoGetReward = true;
        // An error with both Result and Code at 0 carries no decision from the server, so the
        // stored data and the button stay as they are. With either of them set, the code goes on
        // and treats the answer as granted or refused.
        if (!answer.error.empty() && answer.Result == 0 && answer.Code == 0) return;
        // A refused answer stores zeros, so that the button offers nothing.
        const JSONGetRemainVideoAdsData data = answer.Result == 1 ? answer.Data : JSONGetRemainVideoAdsData{};
        if (auto* rewards = GetModule<GetRewardAdsModel>()) rewards->UpdateDataReward(data, kVideoPlace);
        if (botPanelView && botPanelView->reward)
          botPanelView->reward->UpdateInfoShowAds(data.TimeCountDown, data.CountWatch);
      });
}

// Claims the coins for a watched video or, with `true`, for the day's first reward, which needs no
// video and so skips the checks below. Without it, the claim goes on if the player is logged in,
// is the one recorded as having played the video, and has no claim under way for this place. For
// example, a video recorded for user 7 is not claimed once user 8 is logged in.
void BotPanelController::ClaimReward(std::optional<bool> firstOfDay) {
  HideWaiting();
  AdsModel& ads = AdsModel::Instance();
  if (!firstOfDay.value_or(false)) {
    const LobbyUser user = CurrentUser();
    if (!user.isLoggedIn || ads.userIDPlayedAds == 0 || ads.userIDPlayedAds != user.UserId ||
        ads.Get_isWatingRewardInLocation(kVideoPlace)) {
      return;
    }
  }
  // Raised before the request goes out, so that a second completed action for the same video is
  // dropped by the check above while this claim is under way.
  ads.Set_isWatingRewardInLocation(kVideoPlace, true);
  if (botPanelView && botPanelView->reward) botPanelView->reward->DisableTap();
  const auto channel = static_cast<int>(ads.Get_TypeAdsLocation(kVideoPlace));
  // The reward is the player's whichever lobby is on when it comes: a language change rebuilds the one that asked.
  const WebCall call = WebService::Instance().GetRewardVideoAds(channel, kVideoPlace);
  // Lowers the flag when the call is done. It captures nothing of this controller and is separate
  // from the handler below, whose condition may not hold; a flag left up would block later video
  // claims here.
  call.WhenDone(&WebService::Instance(),
                [](const WebCall&) { AdsModel::Instance().Set_isWatingRewardInLocation(kVideoPlace, false); });
  // The answer is handled under the condition that a lobby with this controller exists and the
  // player is logged in. It need not be the controller that made the claim.
  call.WhenDoneInSession(
      [] { return World::Current().FindComponent<BotPanelController>() && IsLoggedIn(); },
      [](const WebCall& call) {
        const auto answer = call.Answer<std::vector<VipObtainedData>>();
        // Looked up anew instead of capturing `this`, since the controller that asked may have
        // been replaced by now. The button is taken from the one found, and both are tested for
        // null.
        const Ref<BotPanelController> shown = World::Current().FindComponent<BotPanelController>();
        // This condition and the next are exact opposites, so one branch runs: an error without a
        // result counts as a lost claim, and everything else as the server's answer, granted or
        // refused.
        if (!answer.error.empty() && answer.Result == 0) VideoClaimLost();
        if (answer.error.empty() || answer.Result != 0) {
          // Zero makes the check at the top of ClaimReward refuse another claim for the video just
          // answered.
          AdsModel::Instance().userIDPlayedAds = 0;
          BotPanelView_GetReward* button = shown && shown->botPanelView ? shown->botPanelView->reward.get() : nullptr;
          if (button) button->EffectSpineOpenOK();
          if (answer.Ok()) {
            // The bottom bar's timed reward is the lobby's reward for time spent online.
            Tracking::LogEvent("QELO_RECIEVE_BONUS", static_cast<float>(SumCoinAwards(answer.Data)), "MethodName",
                               std::string("QELO_RECIEVE_BONUS"));
            // Starts one coin flight for each coin award counted: a count of 3 calls
            // PlayAnimCoinFly three times, and a count of 0 starts none.
            for (int i = CountCoinAwards(answer.Data); i > 0; --i) {
              if (button) button->PlayAnimCoinFly();
            }
          } else {
            ShowPopupOneBtn(answer.Message.empty() ? Tr("key_error_open_game_slot") : answer.Message);
          }
          // Asks for the player's base data again after a refusal as well as a reward.
          // VideoClaimLost sends the same action itself, so the other branch needs no call here.
          Notify(KeyAction::GetUserBaseInfo_CallAPIBase);
        }
        if (shown) {
          // Leaves the opened reward on show for 4 seconds before asking for the next one, because
          // the new state sets the button back and hides the open picture. The task is started on
          // the controller now shown, not on the one that claimed.
          shown->Start(
              []() -> Task {
                co_await RealSeconds(kNextVideoAfter);
                Notify(KeyAction::BotPanel_UpdateInfoGetReward);
                Notify(KeyAction::PopupGroupTabIAP_VideoAdsUpdateInfoGetReward);
              },
              "nextVideo");
        }
      });
}

void BotPanelController::OnCreated() { botPanelView = node().Add<BotPanelView>(); }

void BotPanelController::LoadOk() {
  // Marked before the view is tested, so the bar counts as ready even when there is no view to
  // configure.
  if (CheckResourcesLobbyModel* check = GetModule<CheckResourcesLobbyModel>()) check->isBotReady = true;
  if (!botPanelView) return;
  const GameConfig& config = GameConfig::Instance();
  // The forum stays on when the betting UI may be shown and a link is set. The guild below also
  // needs its own switch, so it can be off while the forum is on.
  if (!config.CanShowBettingUI() || config.LinkForum.empty()) botPanelView->DisableForum();
  if (!config.CanShowBettingUI() || !config.IsEnableBangHoi || config.BangHoiLink.empty()) {
    botPanelView->DisableGuild();
  }
}

void BotPanelController::ShowForum() {
  Tracking::LogEvent("QELO_SHOW_FORUM");
  const GameConfig& config = GameConfig::Instance();
  if (!config.CanShowBettingUI()) return ComingSoon();
  if (!config.LinkForum.empty()) Notify(KeyAction::WebView_ShowPopup, config.LinkForum);
}

void BotPanelController::ShowGuild() {
  const GameConfig& config = GameConfig::Instance();
  if (config.CanShowBettingUI()) {
    // The gate is given this button's own action, so a tap resumed through it runs ShowGuild from
    // the start and reads the configuration again.
    if (!PassLoginGate([] { Notify(KeyAction::BotPanel_OnClickGuild); })) return;
    if (!config.BangHoiLink.empty()) return Notify(KeyAction::WebView_ShowPopup, config.BangHoiLink);
  }
  ComingSoon();
}

void BotPanelController::ShowCoinTransfer() {
  if (!PassLoginGate([] { Notify(KeyAction::BotPanel_OnClickCoinTransfer); })) return;
  const std::string& article = GameConfig::Instance().LinkTransferCoin;
  if (article.empty()) return ComingSoon();
  // The waiting screen goes up just before the request and comes down first thing in the answer,
  // ahead of the checks, so a refused answer or one without a link cannot leave it standing.
  ShowWaiting();
  WebService::Instance().GetMiniGameInfo("0", article).Then<JSONMiniGameInfoData>(this, [](const auto& answer) {
    HideWaiting();
    if (!answer.Ok() || answer.Data.link.empty()) return;
    OpenServerLink(answer.Data.link);
  });
}

}  // namespace ZUVI
