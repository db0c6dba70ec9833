/*
 * Builds the set-up shared by machines whose bar holds one bet amount: message keys made from the
 * game's name, the screen's profile with its control paths, and the list of bets. AmountBarScreen
 * takes its keys from MessageKeys.
 */
#include "games/slots/lockitlink/helpers/machine_keys.h"

#include <string>

namespace ZUVI::SLOTS {

ScreenKeys MessageKeys(std::string_view game) {
  const std::string prefix = "key_slot_" + std::string(game) + "_message_";
  return {.autoOn = prefix + "notify_on_auto_spin",
          .autoOff = prefix + "notify_off_auto_spin",
          .stepDown = prefix + "notify_decrease_bet_money",
          .notEnoughToPlay = prefix + "not_enough_money_to_play",
          .notEnoughToBet = prefix + "not_enough_money_to_bet",
          .minimumCoins = prefix + "not_enough_minimum_money"};
}

ScreenProfile AmountBarScreen(std::string_view game, double amountSeconds, std::int64_t leastCoins) {
  std::vector<std::string> betControls{"Bottom/Bet/Minus", "Bottom/Bet/Plus", "Bottom/Max"};
  // The bet controls are copied in here, before both lists are moved into the profile, so they are
  // locked along with the rest.
  std::vector<std::string> controls = betControls;
  controls.insert(controls.end(), {"Bottom/Spin", "Top/PayTable", "Top/Help"});
  return {.labels = {.lines = ""},
          .keys = MessageKeys(game),
          .controls = std::move(controls),
          .betControls = std::move(betControls),
          .dropUp = "",
          .amountSeconds = amountSeconds,
          .leastCoins = leastCoins,
          .spinsAfterStepDown = true};
}

// Order and duplicates are kept: 0, 100, -5, 100 gives 100, 100. The fallback is returned as it
// stands, without the check for positive bets.
std::vector<int> BetListOf(const std::vector<int>& configured, std::vector<int> fallback) {
  std::vector<int> bets;
  for (const int bet : configured) {
    if (bet > 0) bets.push_back(bet);
  }
  return bets.empty() ? fallback : bets;
}

}  // namespace ZUVI::SLOTS
