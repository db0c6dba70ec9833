// The BigTwo table's cards: a play lies on the slots of its size among five, and the plays before it stay there,
// dimmed.
#pragma once

#include "games/cards/kit/shedding_desk.h"

namespace ZUVI::XARN::BigTwo {

class BigTwoDeskManager : public CARDS::SheddingDesk {
 protected:
  CARDS::SheddingDeskLayout Layout() const override;
};

}  // namespace ZUVI::XARN::BigTwo
