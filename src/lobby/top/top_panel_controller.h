// The top bar's actions: rendering, its buttons, the VIP block, the more-games icons and the external top-up button.
#pragma once

#include <cstdint>

#include "framework/notify/controller.h"

namespace ZUVI {

class Node;
class TopPanelModel;
class TopPanelView;
struct JSONVipInfoUser;

class TopPanelController : public Controller {
 public:
  TopPanelController();

  Ref<TopPanelView> topPanelView;

  /// The coin icon, to which coin effects elsewhere in the lobby fly.
  Ref<Node> getPosCoinFly() const;
  bool IsloggedIn() const;
  TopPanelModel& model() { return *model_; }

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;

 private:
  void onGetCountUserOnlineCallback(std::uint32_t count);
  void ConvertVip(const JSONVipInfoUser& answer);
  void UpdateTopIconMiniGame(const Args& args);
  void GetInfoButtonOutsideCharge();
  void ShowButtonOutsideCharge();
  void LoadButtonOutsideCharge();
  void ClickButtonOutsideCharge();

  std::unique_ptr<TopPanelModel> model_;
};

}  // namespace ZUVI
