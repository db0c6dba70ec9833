// The big-win and super-big-win popups: a count of the win that lasts longer the more bets it holds, and closes by
// itself, by its button, or by a tap once it has shown for a while.
#pragma once

#include <cstdint>

#include "framework/singleton.h"

namespace ZUVI::XARN::ZUVIZOV {

class ZuvIzovWinPopups : public SingletonBehaviour<ZuvIzovWinPopups> {
 public:
  /// Until the popup has closed.
  Task ShowBigWin(std::int64_t winningMoney, bool superBig);
  /// A tap on the popup, which closes it only after it has shown for six seconds.
  void CheckAndHideWinDialog();
  void HideWinDialog();
  /// The popups' titles in the current language's set of pictures.
  void InitImageBigWinLangugae();
  bool IsShowing() const { return showing_; }

 private:
  void OnInstanceCreated() override;

  bool showing_ = false;
  bool canHideWinDialog = false;
};

}  // namespace ZUVI::XARN::ZUVIZOV
