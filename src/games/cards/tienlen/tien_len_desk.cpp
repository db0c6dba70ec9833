#include "games/cards/tienlen/tien_len_desk.h"

#include "engine/content/script.h"

namespace ZUVI::XARN::TienLen {

CARDS::SheddingDeskLayout TienLenDeskManager::Layout() const {
  // The desk's "Played" node is 10 above the middle of the table: the first card lies at (-90, 25) from there.
  // A touched card glides up or down in half a second; the sorted hand is heard half a second after the deal's last
  // card, and the first turn's countdown starts half a second after that.
  return {.selectSeconds = 0.5f,
          .sortedAfterLast = 0.5f,
          .turnAfterSorted = 0.5f,
          .playedFirst = {-90, 15, 0},
          .playedSpacing = 50,
          .playedScale = 0.7f,
          .playBefore = CARDS::SheddingDeskLayout::PlayBefore::Scattered};
}

ZUVI_SCRIPT(TienLenDeskManager)

}  // namespace ZUVI::XARN::TienLen
