// What the TienLen desk lets the own player send, and the combinations it completes from the first touches.
#pragma once

#include "games/cards/kit/shedding_match.h"

namespace ZUVI::XARN::TienLen {

class TienLenPlayRules final : public CARDS::SheddingRules {
 public:
  /// A single, or a set of a type that may open a round. Four 2s and five or six pairs never lead.
  bool CanLead(const CARD::Cards& selection) const override;
  bool CanBeat(const CARD::Cards& last, const CARD::Cards& selection) const override;
  /// The strongest kind of combination that holds both cards wins, the first of its kind found.
  CARD::Cards CompleteLead(const CARD::Cards& hand, int first, int second) const override;
  /// The first combination of the kind that may answer the last play, holding `card`, that beats it.
  CARD::Cards CompleteFollow(const CARD::Cards& hand, const CARD::Cards& last, int card) const override;

  /// Three 2s, or a straight that holds the Ace of hearts: the play stays on the table past the end of its round.
  static bool StaysInView(const CARD::Cards& play);
};

}  // namespace ZUVI::XARN::TienLen
