// What the BigTwo desk lets the own player send, and the combinations it completes from the first touches.
#pragma once

#include "games/cards/kit/shedding_match.h"

namespace ZUVI::XARN::BigTwo {

class BigTwoPlayRules final : public CARDS::SheddingRules {
 public:
  /// A single, or two to five cards of one hand type; four cards never are one.
  bool CanLead(const CARD::Cards& selection) const override;
  bool CanBeat(const CARD::Cards& last, const CARD::Cards& selection) const override;
  /// The strongest type that holds both cards, its first combination.
  CARD::Cards CompleteLead(const CARD::Cards& hand, int first, int second) const override;
  /// The first combination of the last play's type that holds `card` and beats it.
  CARD::Cards CompleteFollow(const CARD::Cards& hand, const CARD::Cards& last, int card) const override;
};

}  // namespace ZUVI::XARN::BigTwo
