// The TienLen table's cards: plays land from the left of the middle in fixed steps, and the play before is scattered.
#pragma once

#include "games/cards/kit/shedding_desk.h"

namespace ZUVI::XARN::TienLen {

class TienLenDeskManager : public CARDS::SheddingDesk {
 protected:
  CARDS::SheddingDeskLayout Layout() const override;
};

}  // namespace ZUVI::XARN::TienLen
