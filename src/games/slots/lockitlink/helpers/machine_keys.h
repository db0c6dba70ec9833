// What the LockItLink and Monopoly screens share of their set-up: the language keys of the screen's own messages,
// named by the game as "key_slot_<game>_message_…", and the bet list of the server's configuration.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "games/slots/kit/slot_screen.h"

namespace ZUVI::SLOTS {

ScreenKeys MessageKeys(std::string_view game);
/// The screen of a machine whose bar holds one bet amount and its stake (no lines): its controls, locked while a spin
/// is out, and a spin the coins do not cover that goes at the lowered bet.
ScreenProfile AmountBarScreen(std::string_view game, double amountSeconds, std::int64_t leastCoins);
/// The configured bets that are above nothing, or `fallback` when none is.
std::vector<int> BetListOf(const std::vector<int>& configured, std::vector<int> fallback);

}  // namespace ZUVI::SLOTS
