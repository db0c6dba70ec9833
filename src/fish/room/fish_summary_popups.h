// The fish room's two popups that list fish kinds: the payout rates, and the summary of the visit that asks whether
// to leave.
#pragma once

#include "engine/scene/component.h"

namespace ZUVI {

/// Shows each kind's picture with what it pays: 26 rows, without the bomb fish and kind 27.
class PopupRateGillrun : public Component {
 public:
  static constexpr int kKinds = 28;
  static constexpr int kDeny1 = 27, kDeny2 = 23;
  void Show();
  void Hide();
  bool IsShown() const;

 private:
  Ref<Node> popup_;
  bool isAlowShow_ = false;
};

/// The money, the fish score of the visit and a grid of 28 kinds with how many of each the player caught.
class PopupExitGame : public Component {
 public:
  static constexpr int kTiles = 28;
  void Show();
  void Close();
  bool IsShown() const;

 private:
  Ref<Node> popup_;
  bool isAlowShow_ = false;
};

/// Kinds in the order of the summary's grid: 0 to 22, 24 to 26, 28 and 29.
std::vector<int> SummaryKinds();

}  // namespace ZUVI
