#include "lobby/commerce/wheel/lucky_wheel_controller.h"

#include "account/login_model.h"
#include "account/user_model.h"
#include "boot/ads_controller.h"
#include "engine/scene/world.h"
#include "framework/duv_ez.h"
#include "net/web/web_service.h"

namespace ZUVI {

LuckyWheelController::LuckyWheelController()
    : PopupController(KeyAction::LuckyWheel_Show, KeyAction::LuckyWheel_Close) {
  AddEvent(KeyAction::LuckyWheel_Show, [this] { Open(); });
  AddEvent(KeyAction::LuckyWheel_Close, &LuckyWheelController::CloseWheel);
  AddEvent(KeyAction::LuckyWheel_GetListReward, &LuckyWheelController::GetListReward);
  AddEvent(KeyAction::LuckyWheel_Spin, &LuckyWheelController::Spin);
  AddEvent(KeyAction::LuckyWheel_UpdateUIListReward, [this] {
    if (LuckyWheelView* view = Loaded()) view->LuckyWheel_UpdateUIListReward(model_.jsonListReward);
  });
  AddEvent(KeyAction::LuckyWheel_UpdateUIBonusDaily, [this] {
    if (LuckyWheelView* view = Loaded()) view->LuckyWheel_UpdateUIBonusDaily(model_.jsonDailyGet);
  });
  AddEvent(KeyAction::LuckyWheel_TapButtonGetReward, [this] {
    if (LuckyWheelView* view = Loaded()) view->LuckyWheel_TapButtonGetReward(model_.jsonDailyGet);
  });
  AddEvent(KeyAction::LuckyWheel_ViewVIPBonus, [this] {
    if (LuckyWheelView* view = Loaded()) view->LuckyWheel_ViewVIPBonus();
  });
}

void LuckyWheelController::GetListReward() {
  model_.isDoneWheel = false;
  WebService::Instance().GetInfoOfUserBonusDailyDay().WhenDone(this, [this](const WebCall& call) {
    if (call.error().empty() && !call.text().empty()) {
      const auto answer = json::Parse<JsonDataGetInfoOfUserBonusDailyDay_Wrapper>(call.text());
      const auto* user = GetModule<UserModel>();
      if (answer) model_.jsonListReward = *answer;
      // The wheel has sixteen slots and the track seven days: other lists are a broken answer.
      const auto& bonus = model_.jsonListReward.Data.Bonus;
      const bool whole = answer && answer->Result == 1 && !bonus.LoginBonus.empty() && bonus.LoginBonus.size() <= 7 &&
                         bonus.RotateRingBonus.size() == PopupLuckWheelV4_Wheel::kSlots;
      if (whole && user && !user->IsReceiveDailyBonus()) {
        if (LoginModel* login = GetModule<LoginModel>()) login->LuckyWheel_isShowing = true;
        return Notify(KeyAction::LuckyWheel_Show);
      }
    }
    if (LoginModel* login = GetModule<LoginModel>()) login->LuckyWheel_Close = true;
    model_.isDoneWheel = true;
  });
}

void LuckyWheelController::Spin() {
  WebService::Instance().BonusDailyDay().WhenDone(this, [this](const WebCall& call) {
    if (call.error().empty() && !call.text().empty()) {
      const auto answer = json::Parse<JsonBonusDailyDay_Wapper>(call.text());
      if (answer && answer->Result == 1 && answer->Data.RotationID >= 1 &&
          answer->Data.RotationID <= PopupLuckWheelV4_Wheel::kSlots) {
        model_.jsonDailyGet = *answer;
        return Notify(KeyAction::LuckyWheel_UpdateUIBonusDaily);
      }
    }
    Notify(KeyAction::LuckyWheel_Close);
  });
}

void LuckyWheelController::Hide() {
  LuckyWheelView* view = Loaded();
  if (!view) return PopupController::Hide();
  // The day's wheel has no way out before its spin, which its countdown starts by itself: a back key during the
  // countdown would lose the day's spin until the next login. The popup stays the top of the stack, so that a later
  // back key comes here again.
  Notify(KeyAction::PopUpContainer_AddStackShow, this);
  if (view->state() == LuckyWheelView::StateSpin::SpinDone) Notify(KeyAction::LuckyWheel_TapButtonGetReward);
}

void LuckyWheelController::CloseWheel() {
  if (model_.isDoneWheel) return;
  if (LoginModel* login = GetModule<LoginModel>()) {
    login->LuckyWheel_Close = true;
    login->LuckyWheel_isShowing = false;
  }
  TheClock().SetTimeScale(1);
  Notify(KeyAction::GetUserBaseInfo_CallAPIBase);
  Close();
  model_.isDoneWheel = true;
  if (DuvEz::Instance().GetData<int>(DuvEz::kTutorialProgressKey) > 0) Notify(KeyAction::Tutorial_NextCheckpoint);
  // The wheel closes onto the lobby, whose banner is the bottom panel's.
  Notify(KeyAction::Ads_ShowBaner, AdsModel::LOCATION_BOT);
  // The event banners that came while the wheel was up.
  if (HasReceiver(KeyAction::BannerAds_Show)) Notify(KeyAction::BannerAds_Show);
}

}  // namespace ZUVI
