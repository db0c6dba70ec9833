// The VarOzi table's cards: ten to a hand, each play in the middle, and the plays before it flung onto a grey heap
// above it.
#pragma once

#include "games/cards/kit/shedding_desk.h"

namespace ZUVI::XARN::VAROZI {

class VarOziDesk : public CARDS::SheddingDesk {
 protected:
  CARDS::SheddingDeskLayout Layout() const override;
};

}  // namespace ZUVI::XARN::VAROZI
