/*
 * Tests and searches a hand for a shape, either a run of consecutive ranks or a set of one rank.
 * Runs supplies the candidate runs that both IsIn and FindIn go through.
 */
#include "cardrules/shedding.h"

#include <algorithm>

namespace ZUVI::CARD {

std::vector<Run> Shape::Runs() const {
  std::vector<Run> runs;
  if (lowRuns) runs = {{static_cast<int>(SheddingRank::_Ace), length}, {kHeo, length}};
  for (int first = 0; first + length <= kHeo; ++first) runs.push_back({first, length});
  return runs;
}

bool Shape::Fits(const Hand& hand) const {
  // With the card count equal to that of the shape, containing the shape means being it.
  if (hand.Size() != copies * length || !IsIn(hand)) return false;
  // IsIn lets a plain set be made of 2s, so this keeps the plain and the 2s types apart.
  return length > 1 || heo == (hand.CountOf(kHeo) > 0);
}

bool Shape::IsIn(const Hand& hand) const {
  // Without this an empty hand would fit the empty shape, as both count 0 cards.
  if (copies == 0) return false;
  if (length > 1) return std::ranges::any_of(Runs(), [&](Run run) { return hand.Holds(run, copies); });
  return heo ? hand.CountOf(kHeo) >= copies : hand.RankCount(copies) > 0;
}

Combinations Shape::FindIn(const Hand& hand) const {
  Combinations found;
  if (length > 1) {
    for (const Run run : Runs()) Append(found, hand.Runs(run, copies));
  } else if (copies == 1) {
    for (const int card : hand.cards()) {
      if (!heo || GameCard<SheddingRank>(card).GetRank() == SheddingRank::_2) found.push_back({card});
    }
  } else if (copies > 1) {
    found = heo ? hand.Sets(kHeo, copies) : hand.Sets(copies);
  }
  return found;
}

}  // namespace ZUVI::CARD
