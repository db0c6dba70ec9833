// What the VarOzi table lets the own player send, how a touch completes a selection, and how a set of cards lies.
#pragma once

#include "games/cards/kit/shedding_match.h"

namespace ZUVI::XARN::VAROZI {

class VarOziCardLogicManager final : public CARDS::SheddingRules {
 public:
  /// Leading, any set that has a type.
  bool CanLead(const CARD::Cards& selection) const override;
  /// Following, a set that may answer the play on the table: the same kind and higher, a four of a kind on a single
  /// 2, or two fours of a kind on a pair of 2s. Nothing answers ten in a row, three or four 2s.
  bool CanBeat(const CARD::Cards& last, const CARD::Cards& selection) const override;
  /// Leading, from the second raised card, the first combination of the strongest kind the hand holds that keeps the
  /// whole selection; following, the first combination that keeps it and answers the table. On any turn, and again
  /// after an earlier completion.
  CARD::Cards Complete(const CARDS::TouchState& touch) const override;
  /// By index, but a run through the 2 starts with A-2-3 or with 2-3.
  void DisplayOrder(CARD::Cards& cards) const override;

  static bool IsSequential(const CARD::Cards& cards);
};

}  // namespace ZUVI::XARN::VAROZI
