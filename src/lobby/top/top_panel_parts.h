// The parts of the top bar, each attached by the bar's view to its own node.
#pragma once

#include <cstdint>

#include "engine/render/picture.h"
#include "lobby/lobby_element.h"

namespace ZUVI {

class TextGold;

class TopPanel_BuyButton : public LobbyElement {
 protected:
  void OnStarted() override;
};

class TopPanel_ListButton : public LobbyElement {
 public:
  // These three stay empty until `OnStarted` has run, and afterwards too if the row has no such
  // child.
  Ref<Node> btnMoreGame;
  Ref<Node> btnOutside;
  Ref<Node> btnHome;

  void ShowPopupUserOnline();
  void ActiveOutsideCharge(bool active);
  void AddSpineAnimToButtonOutsideCharge(Node& animation);
  void ActiveButtonHome(bool active);
  void EnableMoreGame(bool enable);

 protected:
  void OnStarted() override;

 private:
  void TopPanel_ShowEvent();
};

// Shows the player's coins. `Init` has to come first: until then `UpdateUserCoin` has no label and
// drops the amount.
class TopPanel_UserInfo : public Element {
 public:
  void Init();
  void UpdateUserCoin(std::int64_t coin);

 private:
  Ref<TextGold> coin_;
};

class TopPanel_UserExpView : public LobbyElement {
 public:
  void UpdateUserExp(double) {}
};

class TopPanel_TopJackpotView : public LobbyElement {
 public:
  void UpdateListUserTopJP() {}
};

class TopPanel_VipView : public LobbyElement {
 public:
  // `need` is the number of points still missing, 0 at the top level; `percent` runs from 0 to 1.
  // Empty pictures are allowed.
  void UpdateVipInfo(const Picture& current, const Picture& next, float need, float percent);

 protected:
  void OnStarted() override;
};

}  // namespace ZUVI
