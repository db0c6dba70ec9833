// Phom's melds, as the match asks for them: three or four of a rank, and runs of one suit from the Ace up.
#pragma once

#include "cardrules/phom.h"
#include "games/cards/melding/meld_match.h"

namespace ZUVI::XARN::Phom {

class PhomMeldRules : public CARDS::MeldRules {
 public:
  CARD::Combinations Contain(int card, CARD::Cards& cards) const override {
    return CARD::PHOM::PhomUtils::GetContain(card, cards).value_or(CARD::Combinations{});
  }
  CARD::Combinations LayDown(const CARD::Cards& cards) const override {
    return CARD::PHOM::PhomUtils::GetContainHaPhom(cards).value_or(CARD::Combinations{});
  }
};

}  // namespace ZUVI::XARN::Phom
