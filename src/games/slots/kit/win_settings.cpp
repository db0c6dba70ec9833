/*
 * Turns the server's win settings into profiles for the kit's features. WinSettingsOf comes first
 * and the other functions work from its result; CountByRatio and CountByWholeMultiples then adjust
 * a popup profile that is already filled, usually by PopupsOf.
 */
#include "games/slots/kit/win_settings.h"

#include <algorithm>

namespace ZUVI::SLOTS {

// A setting is taken whole or not at all: an absent one keeps all the fields of its default.
WinSettings WinSettingsOf(const XARN::XarnBaseConfig& config) {
  WinSettings wins;
  wins.normal = config.NormalWin.value_or(wins.normal);
  wins.big = config.BigWin.value_or(wins.big);
  wins.jackpot = config.NoHu.value_or(wins.jackpot);
  wins.free = config.FreeSpin.value_or(wins.free);
  return wins;
}

WinTierRule TiersOf(const WinSettings& wins) {
  return {.bigMultiple = wins.normal.XTimeWinXu, .superMultiple = wins.big.XTimeWinXu};
}

WinPopupProfile PopupsOf(const WinSettings& wins) {
  return {.bigCount = static_cast<double>(wins.normal.DurationCountDown),
          .superCount = static_cast<double>(wins.big.DurationCountDown),
          .multiple = wins.normal.XTimeWinXu,
          .cap = static_cast<double>(wins.normal.MaxDurationCountDown),
          .superCap = static_cast<double>(wins.normal.MaxDurationCountDown),
          .bigShakes = wins.normal.IsShake,
          .superShakes = wins.big.IsShake};
}

// PopupsOf gives both popups the normal win's cap, so only the super one needs replacing here.
void CountByRatio(WinPopupProfile& popups, const WinSettings& wins) {
  popups.exactRatio = popups.staysExactly = true;
  popups.superCap = static_cast<double>(wins.big.MaxDurationCountDown);
}

// The normal win's count seconds serve as the multiple: 4 by default instead of 5, and a setting
// of 0 or less gives 1.
void CountByWholeMultiples(WinPopupProfile& popups, const WinSettings& wins) {
  popups.bigCount = popups.superCount = static_cast<double>(wins.big.DurationCountDown);
  popups.multiple = std::max(wins.normal.DurationCountDown, 1);
}

JackpotProfile JackpotsOf(const WinSettings& wins) {
  return {.dialogSeconds = static_cast<double>(wins.jackpot.DurationCountDown), .shakes = wins.jackpot.IsShake};
}

FreeSpinProfile FreeSpinsOf(const WinSettings& wins) {
  return {.countPerMultiple = static_cast<double>(wins.big.DurationCountDown),
          .multiple = wins.normal.XTimeWinXu,
          .countCap = static_cast<double>(wins.big.MaxDurationCountDown)};
}

}  // namespace ZUVI::SLOTS
