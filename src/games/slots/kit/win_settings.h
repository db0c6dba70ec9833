// The server's win settings of a machine, read once with their defaults where the server sends none, and the profiles
// of the kit's features that follow from them: the win tiers, the win popups, the jackpot dialog, the free series' end
// panel. A machine takes these and changes only the fields in which it differs.
#pragma once

#include "games/slots/kit/free_spin_series.h"
#include "games/slots/kit/jackpot_board.h"
#include "games/slots/kit/rules/win_tiers.h"
#include "games/slots/kit/win_popups.h"
#include "xarn/config/games_config.h"

namespace ZUVI::SLOTS {

struct WinSettings {
  XARN::XarnWinConfig normal{5, 4, 15, false};  ///< The big win.
  XARN::XarnWinConfig big{10, 4, 15, true};     ///< The super big win.
  XARN::XarnWinConfig jackpot{0, 4, 15, true};
  XARN::XarnWinConfig free{0, 4, 15, false};  ///< A free series' total.
};

WinSettings WinSettingsOf(const XARN::XarnBaseConfig& config);

/// A big win from the normal win's multiple of the total bet, a super big one from the big win's.
WinTierRule TiersOf(const WinSettings& wins);
/// Both popups count at the normal win's multiple and stop at its cap; each counts at its own pace and shakes as its
/// setting says.
WinPopupProfile PopupsOf(const WinSettings& wins);
/// Has the popups count by the win's exact ratio to the bet, each tier at its own pace up to its own cap, and stay that
/// count and a second more.
void CountByRatio(WinPopupProfile& popups, const WinSettings& wins);
/// Has both popups count the whole multiples of the bet won, at the super big win's pace over the big win's, up to the
/// big win's cap.
void CountByWholeMultiples(WinPopupProfile& popups, const WinSettings& wins);
/// The dialog closes after the jackpot's count time.
JackpotProfile JackpotsOf(const WinSettings& wins);
/// The end panel counts at the super big win's pace, for each normal win's multiple, up to its cap.
FreeSpinProfile FreeSpinsOf(const WinSettings& wins);

}  // namespace ZUVI::SLOTS
