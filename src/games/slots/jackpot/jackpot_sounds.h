// The coin pick's sounds, played through the screen.
#pragma once

#include <string_view>

namespace ZUVI::XARN::JACKPOT {

// The names of the coin pick's sounds, kept together for the tap, the pick, the end of a round and
// the win of each tier. They view string literals, so a copy of one never dangles.
struct JackpotSounds {
  static constexpr std::string_view kClick = "jp_click";
  static constexpr std::string_view kCoinPick = "jp_coin_pick";
  static constexpr std::string_view kRoundWon = "jp_round_won";
  static constexpr std::string_view kCoinsAdded = "jp_coins_added";
  static constexpr std::string_view kLose = "jp_lose";
  static constexpr std::string_view kMini = "jp_mini";
  static constexpr std::string_view kMinor = "jp_minor";
  static constexpr std::string_view kMajor = "jp_major";
  static constexpr std::string_view kGrand = "jp_grand";
};

}  // namespace ZUVI::XARN::JACKPOT
