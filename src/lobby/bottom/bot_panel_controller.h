// The bottom bar's actions: each button's feature behind the login gate and the server's switches.
#pragma once

#include <optional>

#include "framework/notify/controller.h"

namespace ZUVI {

class BotPanelView;

class BotPanelController : public Controller {
 public:
  BotPanelController();

  Ref<BotPanelView> botPanelView;

 protected:
  void OnCreated() override;

 private:
  void LoadOk();
  void ShowForum();
  void ShowGuild();
  void ShowCoinTransfer();
  void UpdateInfoReward();
  void ClaimReward(std::optional<bool> firstOfDay);
};

}  // namespace ZUVI
