// How big a win is, in whole bets, and for how long it is celebrated.
#pragma once

#include <cstdint>

namespace ZUVI::SLOTS {

enum class WinTier { None, Big, SuperBig };

/// The wins that open a popup, in multiples of the total bet.
struct WinTierRule {
  int bigMultiple = 5;
  int superMultiple = 10;
};

/// Exact in 64 bits, however large the bet.
WinTier ClassifyWin(std::int64_t win, std::int64_t totalBet, const WinTierRule& rule);

/// Whole multiples of the total bet in `win`, truncated; 0 when there is no bet.
std::int64_t WholeMultiples(std::int64_t win, std::int64_t totalBet);

/// Seconds of counting up: `seconds` for each `multiple` bets won, at most `cap`.
double ProportionalCount(std::int64_t multiples, double seconds, int multiple, double cap);

/// Seconds of counting up: the win over the total bet over `multiple`, times `seconds`, in single precision and
/// fractions kept, at most `cap`; the cap with no bet.
double RatioCount(std::int64_t win, std::int64_t totalBet, double seconds, int multiple, double cap);

/// Seconds of counting up in whole steps: `seconds` for every whole `multiple` bets won, one step at least, at most
/// `cap`.
double SteppedCount(std::int64_t multiples, double seconds, int multiple, double cap);

/// A count of `seconds` rounded to whole seconds, halves to the even one, and one more to read the total.
int StaySeconds(double seconds);

}  // namespace ZUVI::SLOTS
