/*
 * Works out which hand-type buttons to offer, which cards a press selects and which combination
 * the touched cards complete. All of it builds on GetContain's listings, with
 * IsRightHandBigerLeftHand as the filter when there is a table to beat. Only HandTypeSelection
 * keeps state, one place per type, which counts positions in those listings.
 */
#include "cardrules/big_two_hand_types.h"

#include <algorithm>

namespace ZUVI::CARD::BIGTWO {
namespace {

using enum CardType;

// Runs from the weakest to the strongest; CompleteLead depends on this order.
constexpr CardType kButtonTypes[] = {CARD_PAIR,      CARD_THREEKIND, CARD_STRAIGHT,     CARD_FLUSH,
                                     CARD_FULLHOUSE, CARD_FOURKIND,  CARD_STRAIGHTFLUSH};

bool Holds(const Cards& combination, int card) { return std::ranges::find(combination, card) != combination.end(); }

}  // namespace

std::vector<CardType> LeadButtonTypes(const Cards& hand) {
  std::vector<CardType> types;
  std::ranges::copy_if(kButtonTypes, std::back_inserter(types), [&](CardType type) { return IsContain(type, hand); });
  return types;
}

std::vector<CardType> FollowButtonTypes(const Cards& hand, const Cards& table) {
  std::vector<CardType> types;
  for (const CardType type : kButtonTypes) {
    const Combinations held = GetContain(type, hand);
    if (std::ranges::any_of(held, [&](const Cards& cards) { return IsRightHandBigerLeftHand(cards, table); })) {
      types.push_back(type);
    }
  }
  return types;
}

Cards HandTypeSelection::Press(CardType type, const Cards& hand, const Cards& table, bool leading) {
  const auto index = static_cast<std::size_t>(type);
  if (index >= next_.size()) return {};
  const Combinations listing = GetContain(type, hand);
  std::size_t& next = next_[index];
  for (std::size_t tried = 0; tried < listing.size(); ++tried) {
    // Starts at the stored place and goes round once: with three combinations and place 2 it tries
    // 2, 0, 1. The remainder also brings an old place back into range when the listing has become
    // shorter.
    const std::size_t at = (next + tried) % listing.size();
    if (leading || IsRightHandBigerLeftHand(listing[at], table)) {
      next = (at + 1) % listing.size();
      return listing[at];
    }
  }
  return {};
}

Cards CompleteLead(const Cards& hand, int first, int second) {
  Cards choice;
  for (const CardType type : kButtonTypes) {
    for (const Cards& combination : GetContain(type, hand)) {
      if (Holds(combination, first) && Holds(combination, second)) {
        choice = combination;
        // Leaves only the inner loop, so a stronger type found later replaces this choice.
        break;
      }
    }
  }
  return choice;
}

Cards CompleteFollow(const Cards& hand, const Cards& table, int card) {
  for (const Cards& combination : GetContain(DetectType(table), hand)) {
    if (Holds(combination, card) && IsRightHandBigerLeftHand(combination, table)) return combination;
  }
  return {};
}

}  // namespace ZUVI::CARD::BIGTWO
