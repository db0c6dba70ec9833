/*
 * Finds melds in a hand: sets of one rank and runs of one suit. Both searches gather sets from
 * Hand and runs from ShortRuns; GetContain keeps the melds of three with a given card, while
 * GetContainHaPhom joins runs into longer ones.
 */
#include "cardrules/phom.h"

#include <algorithm>

#include "cardrules/hand.h"

namespace ZUVI::CARD::PHOM {
namespace {

constexpr int kMeldSize = 3;

/// The runs of three, from the lowest rank up and the highest suit down.
Combinations ShortRuns(const Hand& hand) {
  const auto holds = [&](int card) { return (hand.CardMask() >> card & 1) != 0; };
  Combinations runs;
  // The last start is rank 10, so runs do not wrap past the highest rank.
  for (int rank = 0; rank + kMeldSize <= kRankCount; ++rank) {
    for (int suit = kSuitCount - 1; suit >= 0; --suit) {
      const int low = rank * kSuitCount + suit;
      const int high = low + 2 * kSuitCount;
      if (holds(low) && holds(low + kSuitCount) && holds(high)) runs.push_back({low, low + kSuitCount, high});
    }
  }
  return runs;
}

/// Joins overlapping runs of three, which come lowest first, into the longest runs.
Combinations MergePhomSanh(const Combinations& shortRuns) {
  Combinations merged;
  for (const Cards& run : shortRuns) {
    // An overlapping run shares its first two cards with the end of a longer one: 4 8 12 finds 0 4
    // 8 by its last card 8 and adds 12.
    const auto longer = std::ranges::find(merged, run[1], [](const Cards& cards) { return cards.back(); });
    if (longer == merged.end()) {
      merged.push_back(run);
    } else {
      longer->push_back(run.back());
    }
  }
  return merged;
}

}  // namespace

std::optional<Combinations> PhomUtils::GetContain(int card, Cards& hand) {
  // The card stays in the caller's hand afterwards, even when the result is nothing because the
  // card was already there.
  hand.push_back(card);
  const auto held = Hand::Read(hand);
  if (!held) return std::nullopt;
  Combinations melds = held->Sets(kMeldSize);
  Append(melds, ShortRuns(*held));
  std::erase_if(melds, [&](const Cards& meld) { return std::ranges::count(meld, card) == 0; });
  return melds;
}

std::optional<Combinations> PhomUtils::GetContainHaPhom(const Cards& hand) {
  const auto held = Hand::Read(hand);
  if (!held) return std::nullopt;
  Combinations melds;
  // Four of a rank give one set of four, not four threes; fewer than three give none.
  for (const int rank : held->Ranks()) Append(melds, held->Sets(rank, std::max(kMeldSize, held->CountOf(rank))));
  Append(melds, MergePhomSanh(ShortRuns(*held)));
  return melds;
}

bool PhomUtils::CheckThung(const Cards& cards) {
  const auto hand = Hand::Read(cards);
  return hand && hand->IsOneSuit();
}

}  // namespace ZUVI::CARD::PHOM
