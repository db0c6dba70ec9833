// The daily reward popup: the track of login days, the VIP bonuses, the wheel, and the reward counting up.
#pragma once

#include "framework/popups/popup_view.h"
#include "lobby/commerce/wheel/lucky_wheel_records.h"

namespace ZUVI {

class PopupLuckWheelV4_Wheel;

class LuckyWheelView : public PopupView {
 public:
  enum class StateSpin { NotSpin, Spinning, SpinDone };

  LuckyWheelView();

  void LuckyWheel_UpdateUIListReward(const JsonDataGetInfoOfUserBonusDailyDay_Wrapper& info);
  void LuckyWheel_UpdateUIBonusDaily(const JsonBonusDailyDay_Wapper& spin);
  void LuckyWheel_TapButtonGetReward(const JsonBonusDailyDay_Wapper& spin);
  void LuckyWheel_ViewVIPBonus();

 private:
  void Bind(Node& popup) override;
  void OnShown() override;
  void OnHidden() override;
  void OnDisabled() override;
  void TapSpin();
  void SetCollectable(bool on);
  Task CountDown();
  Task ShowResult(JsonBonusDailyDay_Wapper spin);
  Task CountUp(std::string path, double amount);
  Task CloseSoon();

  Ref<PopupLuckWheelV4_Wheel> wheel_;
  StateSpin state_ = StateSpin::NotSpin;
  int secondAutoSpin_ = 3;
  bool shown_ = false;
};

}  // namespace ZUVI
