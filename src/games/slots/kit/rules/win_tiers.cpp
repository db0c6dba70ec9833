/*
 * Turns a win and a total bet into a tier of win and into seconds of counting, with no state kept
 * between calls. A bet or a divisor of zero or less never reaches a division: it gives no tier, no
 * multiples or the cap.
 */
#include "games/slots/kit/rules/win_tiers.h"

#include <algorithm>
#include <cmath>

namespace ZUVI::SLOTS {
namespace {

/// Whether `win` reaches `multiple` total bets, without the product overflowing.
bool Reaches(std::int64_t win, std::int64_t totalBet, int multiple) {
  const __int128 threshold = static_cast<__int128>(totalBet) * multiple;
  return static_cast<__int128>(win) >= threshold;
}

}  // namespace

WinTier ClassifyWin(std::int64_t win, std::int64_t totalBet, const WinTierRule& rule) {
  if (totalBet <= 0 || !Reaches(win, totalBet, rule.bigMultiple)) return WinTier::None;
  // With the default rule and a bet of 100, a win of 499 has no tier, 500 is Big and 1000 is
  // SuperBig.
  return Reaches(win, totalBet, rule.superMultiple) ? WinTier::SuperBig : WinTier::Big;
}

std::int64_t WholeMultiples(std::int64_t win, std::int64_t totalBet) { return totalBet > 0 ? win / totalBet : 0; }

double ProportionalCount(std::int64_t multiples, double seconds, int multiple, double cap) {
  if (multiple <= 0) return cap;
  return std::min(seconds * static_cast<double>(multiples) / multiple, cap);
}

double RatioCount(std::int64_t win, std::int64_t totalBet, double seconds, int multiple, double cap) {
  if (multiple <= 0 || totalBet <= 0) return cap;
  const float count = static_cast<float>(win) / static_cast<float>(totalBet) / static_cast<float>(multiple) *
                      static_cast<float>(seconds);
  return std::min(static_cast<double>(count), cap);
}

double SteppedCount(std::int64_t multiples, double seconds, int multiple, double cap) {
  if (multiple <= 0) return cap;
  // For a `multiple` of 5, 14 bets make 2 steps, while 3 bets divide to 0 and are raised to 1.
  const std::int64_t steps = std::max<std::int64_t>(1, multiples / multiple);
  return std::min(seconds * static_cast<double>(steps), cap);
}

int StaySeconds(double seconds) { return static_cast<int>(std::nearbyint(seconds)) + 1; }

}  // namespace ZUVI::SLOTS
