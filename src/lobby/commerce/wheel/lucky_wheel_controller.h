// The daily wheel's actions: the first popup after a login, once a day.
#pragma once

#include "framework/popups/popup_controller.h"
#include "lobby/commerce/wheel/lucky_wheel_records.h"
#include "lobby/commerce/wheel/lucky_wheel_view.h"
#include "lobby/commerce/wheel/wheel_parts.h"

namespace ZUVI {

struct LuckyWheekModel {
  JsonBonusDailyDay_Wapper jsonDailyGet{};
  JsonDataGetInfoOfUserBonusDailyDay_Wrapper jsonListReward{};
  bool isDoneWheel = true;
};

class LuckyWheelController : public PopupController<LuckyWheelView> {
 public:
  LuckyWheelController();

  const LuckyWheekModel& model() const { return model_; }

  /// The back key. A spin on its way runs to its end and shows its award first: the server has credited it, and the
  /// player would never see what he won. Once the award stands, the back key collects it, as Collect does.
  void Hide() override;

 private:
  void GetListReward();
  void Spin();
  void CloseWheel();

  LuckyWheekModel model_;
};

}  // namespace ZUVI
