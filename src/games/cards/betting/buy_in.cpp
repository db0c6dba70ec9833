/*
 * Holds the buy-in as a share of the maximum and converts it to coins on demand.
 */
#include "games/cards/betting/buy_in.h"

#include <algorithm>
#include <cmath>

namespace ZUVI::CARDS::BETTING {
namespace {

double Tenths(double share) { return std::nearbyint(share * 10) / 10; }

}  // namespace

std::int64_t BuyIn::Amount() const {
  return static_cast<std::int64_t>(std::nearbyint(share_ * static_cast<double>(most_)));
}

void BuyIn::SetShare(double share) { share_ = std::clamp(share, 0.0, 1.0); }

void BuyIn::StepUp() {
  const double tenths = Tenths(share_);
  // Stepping starts from the rounded share: 0.34 counts as 0.3, so up gives 0.4 and down 0.2.
  SetShare(tenths < 1 ? tenths + 0.1 : 1);
}

void BuyIn::StepDown() {
  const double tenths = Tenths(share_);
  SetShare(tenths > 0 ? tenths - 0.1 : 0);
}

}  // namespace ZUVI::CARDS::BETTING
