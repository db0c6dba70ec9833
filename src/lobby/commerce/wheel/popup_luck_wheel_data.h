// A second way to the daily wheel's popup, for a scene that carries it on a control: the player opens it whenever the
// day's wheel is there, it spins by itself a second after it shows (in the lobby), counts the reward up and fades out
// on Collect. The lobby's own daily wheel is `LuckyWheelController`.
#pragma once

#include <string>

#include "base/signal.h"
#include "engine/content/markup.h"
#include "framework/notify/element.h"
#include "lobby/commerce/wheel/lucky_wheel_records.h"
#include "lobby/commerce/wheel/lucky_wheel_view.h"

namespace ZUVI {

class PopupLuckWheelV4_Data : public Element {
 public:
  void Show();
  /// The popup fades out.
  void Close();
  /// The popup goes at once.
  void CloseFast();
  void DoSpins();

  Signal<JsonDataGetInfoOfUserBonusDailyDay_Wrapper> onWeekDailyBonusDay;
  Signal<JsonBonusDailyDay_Wapper> onMyBonusDailyDay;

  const JsonDataGetInfoOfUserBonusDailyDay_Wrapper& myWeekDailyBonusDay() const { return week_; }
  const JsonBonusDailyDay_Wapper& myBonusDailyDay() const { return spin_; }
  bool isShow() const { return isShow_; }
  LuckyWheelView* ui() const { return ui_.get(); }

  /// `check-in="PATH"`: a daily check-in button of the scene, beside this control, that goes once this is enabled.
  void Read(const Markup& markup);

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnStarted() override;
  void OnDisabled() override;

 private:
  void Receive(int action);
  void DropCheckInButton();
  void SpinAnswered(const JsonBonusDailyDay_Wapper& spin);

  JsonDataGetInfoOfUserBonusDailyDay_Wrapper week_;
  JsonBonusDailyDay_Wapper spin_;
  Ref<LuckyWheelView> ui_;
  bool isShow_ = false;
  bool filled_ = false;
  std::string _buttonQuaDiemDanh;
};

}  // namespace ZUVI
