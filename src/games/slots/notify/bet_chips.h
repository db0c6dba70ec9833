// The bet chips of a notify-slot machine: each adds its level to the bet per line (up to the server's cap where the
// stake has one), while the coins exceed the new stake, and a reset takes the bet back to the first level.
//
// Its node takes the taps "OnBetLevel" (on buttons named "Level<i>") and "OnResetBet".
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace ZUVI::SLOTS {

class AddedLevelLineStake;
class SlotScreen;

struct BetChipsProfile {
  std::string chipSound;
  std::string moreKey;       ///< The notice of a level added, {0} the level.
  std::string tooLargeKey;   ///< The notice when the bet stands at the cap already.
  std::string cancelKey;     ///< The notice of a reset.
  std::string notEnoughKey;  ///< The ask-top-up's text when the coins do not pay for the new bet.
  /// What the coins must exceed: the new bet per line alone, or the new stake over every chosen line.
  bool testsTotal = false;
};

struct BetChipsHooks {
  /// Whether the bet may change now; a machine that refuses says why itself.
  std::function<bool()> allowed;
  /// The bet changed: the labels and the won lines.
  std::function<void()> changed;
};

class BetChips : public Component {
 public:
  void Setup(BetChipsProfile profile, BetChipsHooks hooks, AddedLevelLineStake& stake, SlotScreen& screen);
  void OnBetButtonClicked(int index);
  void OnResetBetClicked();

 private:
  BetChipsProfile profile_;
  BetChipsHooks hooks_;
  AddedLevelLineStake* stake_ = nullptr;
  SlotScreen* screen_ = nullptr;
};

}  // namespace ZUVI::SLOTS
