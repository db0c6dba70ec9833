#include "games/cards/bigtwo/big_two_desk.h"

#include "engine/content/script.h"

namespace ZUVI::XARN::BigTwo {

CARDS::SheddingDeskLayout BigTwoDeskManager::Layout() const {
  // The five slots of the table run from -120 to 120 of the desk's "Played" node, 60 apart, and a play lies centred
  // on them: a single in the middle slot, a three on the middle three, five cards on all; a raised card stands 39
  // higher.
  return {.cardPrefab = "PlayingCard",
          .selectedRise = 39,
          .playedFirst = {0, 0, 0},
          .playedSpacing = 60,
          .playedCentred = true,
          .playedScale = 0.6f,
          .playBefore = CARDS::SheddingDeskLayout::PlayBefore::DimmedInPlace,
          .leftRowDrop = -52,
          .sideLeftScale = 0.5f,
          .sideLeftSpacing = 22,
          .leftRowInward = 100,
          .leftRowLift = -68};
}

ZUVI_SCRIPT(BigTwoDeskManager)

}  // namespace ZUVI::XARN::BigTwo
