// ZuvIzov's big-win and super-big-win popups, on the kit's: the configuration's tiers, the titles lettered in the
// player's language, and the machine's flags that a closed popup spends.
#pragma once

#include <cstdint>

#include "framework/singleton.h"

namespace ZUVI::SLOTS {
class WinPopups;
}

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
  bool IsShowing() const;

 private:
  void OnInstanceCreated() override;
  SLOTS::WinPopups& popups() const;
};

}  // namespace ZUVI::XARN::ZUVIZOV
