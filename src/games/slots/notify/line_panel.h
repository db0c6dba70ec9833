// The lines of a notify-slot machine, chosen one by one over a bet per line of levels: the line popup's buttons, its
// quick choices (all, none, the odd and the even lines) and the bar's steppers, which add the lowest line not chosen or
// drop the highest chosen. One line always stays chosen, and a line is added only while the coins exceed the bet of
// one line more.
//
// Its node holds the popup `LinePanelProfile::popup`, whose "Box/Lines/Line1" to "Line<n>" each show "On" when chosen,
// and takes the taps "OnShowLines", "OnCloseLines", "OnLineToggle" (on a button named "Line<n>"), "OnChooseAll",
// "OnClearLines", "OnChooseOdd", "OnChooseEven", "OnUpLine" and "OnDownLine".
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace ZUVI::SLOTS {

class AddedLevelLineStake;
class SlotScreen;

struct LinePanelProfile {
  std::string popup = "ChooseLine";
  std::string keptLastKey;      ///< The notice when the last line chosen would go.
  std::string unaffordableKey;  ///< The top-up's text when the coins do not pay for one line more.
  std::string tapSound;         ///< Empty for the screen's tap.
};

struct LinePanelHooks {
  /// Whether the lines may change now; a machine that refuses says why itself.
  std::function<bool()> allowed;
  /// A line was added or dropped by itself (not by a quick choice): the reels show it a while.
  std::function<void(int line)> toggled;
  /// The choice changed: the labels, the markers and the won lines.
  std::function<void()> changed;
};

class LinePanel : public Component {
 public:
  void Setup(LinePanelProfile profile, LinePanelHooks hooks, AddedLevelLineStake& stake, SlotScreen& screen);

  /// Toggles line `index` (from 0). Untested, a line is added whatever the coins, as a machine's own start does.
  void SelectedLine(int index, bool tested = true);
  void ChooseAll();
  void UnChooseAll();
  /// The odd lines (1, 3...) or the even ones, each step a toggle of its own after all were chosen.
  void ChooseOdd();
  void ChooseEven();
  void OnUpLineBetClicked();
  void OnDownLineBetClicked();
  void Show(bool open);
  bool IsOpen() const;
  /// The popup's buttons as the choice stands.
  void Mark();

 private:
  void Tap() const;
  void ChooseAlternate(int first);
  bool Allowed() const { return !hooks_.allowed || hooks_.allowed(); }
  void Changed();

  LinePanelProfile profile_;
  LinePanelHooks hooks_;
  AddedLevelLineStake* stake_ = nullptr;
  SlotScreen* screen_ = nullptr;
};

}  // namespace ZUVI::SLOTS
