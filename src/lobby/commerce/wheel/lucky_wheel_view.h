// The daily reward popup: the track of login days, the VIP bonuses, the wheel, and the reward counting up.
#pragma once

#include <functional>

#include "framework/popups/popup_view.h"
#include "lobby/commerce/wheel/lucky_wheel_records.h"

namespace ZUVI {

class PopupLuckWheelV4_Wheel;

/// How a controller drives the wheel's popup, and the ways in which its two controllers differ.
struct WheelPlay {
  /// Where the popup's taps and steps go: the daily wheel's actions, or another controller.
  std::function<void(int action)> send;
  int autoSpinSeconds = 3;
  bool countdownText = true;
  /// Collect while the wheel turns brings it to rest at once.
  bool fastForward = true;
  float closeDelay = 2.6f;
  /// Spins by itself only where the lobby shows its banners.
  bool autoSpinOnlyInLobby = false;
  /// Tells the first-run tutorial's checkpoint walk of the Collect control, and when the wheel has stopped.
  bool checkpoints = true;
};

class LuckyWheelView : public PopupView {
 public:
  enum class StateSpin { NotSpin, Spinning, SpinDone };

  LuckyWheelView();

  void SetPlay(WheelPlay play) { play_ = std::move(play); }
  StateSpin state() const { return state_; }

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

  void Send(int action) const;
  bool InCheckpointWalk() const;

  WheelPlay play_;
  Ref<PopupLuckWheelV4_Wheel> wheel_;
  StateSpin state_ = StateSpin::NotSpin;
  int secondAutoSpin_ = 3;
  bool shown_ = false;
  bool collected_ = false;
};

}  // namespace ZUVI
