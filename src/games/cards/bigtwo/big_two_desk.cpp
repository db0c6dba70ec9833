#include "games/cards/bigtwo/big_two_desk.h"

#include "engine/content/script.h"

namespace ZUVI::XARN::BigTwo {
namespace {

/// The slot that a play of that many cards starts at: a single in the middle, a pair and a three from the second
/// slot, five cards across all five.
constexpr int kFirstSlotBySize[] = {-1, 2, 1, 1, -1, 0};

}  // namespace

CARDS::SheddingDeskLayout BigTwoDeskManager::Layout() const {
  // The five slots of the table run from -120 to 120 of the desk's "Played" node, 60 apart. A raised card stands 39
  // higher; after the own play the rest of the hand closes up a quarter second later and takes no touch for half a
  // second more. A card lands a little off its slot, tilted by a few degrees.
  // A touched card glides up or down in half a second; the deal sends a card every frame or two (a fortieth of a
  // second), the sorted hand is heard half a second after the deal's last card, and the first turn's countdown
  // starts half a second after that.
  return {.dealStep = 0.025f,
          .selectedRise = 39,
          .selectSeconds = 0.5f,
          .sortedAfterLast = 0.5f,
          .turnAfterSorted = 0.5f,
          .closeUpAfter = 0.25f,
          .closeUpBlocked = 0.5f,
          .playedFirst = {-120, 0, 0},
          .playedSpacing = 60,
          .firstSlotBySize = kFirstSlotBySize,
          .playedLift = 10,
          .playedTurnFrom = -3,
          .playedTurnTo = 2,
          .playedScale = 0.6f,
          .playBefore = CARDS::SheddingDeskLayout::PlayBefore::DimmedInPlace};
}

ZUVI_SCRIPT(BigTwoDeskManager)

}  // namespace ZUVI::XARN::BigTwo
