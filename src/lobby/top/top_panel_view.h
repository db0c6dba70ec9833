// The lobby's top bar: it builds the bar from its prefab and gives each part its component.
#pragma once

#include <cstdint>
#include <map>

#include "engine/render/picture.h"
#include "framework/notify/element.h"

namespace ZUVI {

class BotPanelView_Profile;
class TopPanel_BuyButton;
class TopPanel_ListButton;
class TopPanel_TopJackpotView;
class TopPanel_UserExpView;
class TopPanel_UserInfo;
class TopPanel_VipView;

class TopPanelView : public Element {
 public:
  Ref<TopPanel_BuyButton> buyButtonView;
  Ref<TopPanel_ListButton> listButtonView;
  Ref<TopPanel_UserInfo> userInfoView;
  Ref<TopPanel_UserExpView> userExpView;
  Ref<TopPanel_TopJackpotView> topJackpotView;
  Ref<BotPanelView_Profile> profileView;
  Ref<TopPanel_VipView> vipView;
  Ref<Node> _imgCoin;
  Ref<Node> _effectCoinFly;
  Ref<Node> _effectLight;
  bool isInit = false;

  void RenderNotLogin();
  void RenderAlreadyLogin();
  void PlayEffectCoinFly();
  /// Puts the icons of the more-games service into the slots 1 to 3 of the icon row.
  void UpdateDataTopMiniGame(int slot, int articleType, const Picture& picture);
  void ResetAll();

 protected:
  void OnStarted() override;

 private:
  void Build(Node& bar);
};

}  // namespace ZUVI
