// The own seat's item bag in the fish room: a button that opens a panel of the player's items, one tab a group. A
// tap on an item uses it; a tomato or brick first asks at whom it is thrown.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "fish/room/item_rules.h"
#include "framework/singleton.h"

namespace ZUVI {

class ButtonItemIngame : public SingletonBehaviour<ButtonItemIngame> {
 public:
  static constexpr float kToggleSeconds = 0.5f;
  static constexpr double kFetchWait = 30;
  /// Seconds that a finger rests on an item before its description shows.
  static constexpr double kHoldToDescribe = 0.4;

  static ButtonItemIngame* Instance();

  /// Moves the bag beside the own cannon, or hides it when the own user has no cannon.
  void Init();
  void onClickButtonItem();
  /// Opens or closes the panel.
  void ToggleUI();
  /// Closes the panel, once its opening has ended if it is still opening.
  void Close();
  /// Keeps the list as the item manager's, and fills the panel from it.
  void SetData(std::vector<ItemUserGetInfoData> items);
  void onSelectTab(int groupId);
  void onClickItemIngame(int itemId);
  void SetButtonClickable(bool clickable);

  bool isShowing() const { return isShowing_; }
  int currentGroupSelected() const { return currentGroupSelected_; }

 private:
  void OnInstanceCreated() override;
  void OnStarted() override;
  void FillSlots();

  std::vector<ItemUserGetInfoData> shown_;
  std::vector<int> groups_;
  bool isShowing_ = false;
  bool isPlayingAnim_ = false;
  bool isGettingData_ = false;
  bool pendingClose_ = false;
  bool currentHold_ = false;
  bool describing_ = false;
  Ref<Node> description_;
  int currentGroupSelected_ = -1;
};

}  // namespace ZUVI
