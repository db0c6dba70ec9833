#include "games/cards/varozi/var_ozi_desk.h"

#include "engine/content/script.h"

namespace ZUVI::XARN::VAROZI {

CARDS::SheddingDeskLayout VarOziDesk::Layout() const {
  // A play lies centred on the desk's "Played" node, 60 between cards. Each card flies there in 0.75 s,
  // grows to 1.25 and settles at 0.75; the play before goes to the heap over 1 s, greyed and at 0.35.
  // An own card of the deal turns edge-on as it lands and comes round face up; a touched card rises 15 in 0.1 s.
  return {.cardsPerHand = 10,
          .faceTurnSeconds = 0.25f,
          .handSpacing = 76,
          .selectedRise = 15,
          .selectSeconds = 0.1f,
          .playedFirst = {0, 0, 0},
          .playedSpacing = 60,
          .playedCentred = true,
          .heapFrom = {-190, 72, 0},
          .heapTo = {190, 102, 0},
          .heapSeconds = 1,
          .heapScale = 0.35f,
          .playSeconds = 0.75f,
          .playedRise = 1.25f,
          .playedRiseSeconds = 0.375f,
          .playedScale = 0.75f,
          .playedShrinkSeconds = 0.375f,
          .playBefore = CARDS::SheddingDeskLayout::PlayBefore::ToHeap};
}

ZUVI_SCRIPT(VarOziDesk)

}  // namespace ZUVI::XARN::VAROZI
