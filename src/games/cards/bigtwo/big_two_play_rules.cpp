/*
 * Answers the shedding game's questions about a selection by passing each to the shared card
 * rules, with no state of its own.
 */
#include "games/cards/bigtwo/big_two_play_rules.h"

#include "cardrules/big_two.h"
#include "cardrules/big_two_hand_types.h"

namespace ZUVI::XARN::BigTwo {

using CARD::Cards;
namespace BIGTWO = CARD::BIGTWO;

bool BigTwoPlayRules::CanLead(const Cards& selection) const {
  return BIGTWO::DetectType(selection) != BIGTWO::CardType::CARD_UNKNOWN;
}

bool BigTwoPlayRules::CanBeat(const Cards& last, const Cards& selection) const {
  // The arguments swap places here: the new cards go first, the cards to beat second.
  return BIGTWO::IsRightHandBigerLeftHand(selection, last);
}

Cards BigTwoPlayRules::CompleteLead(const Cards& hand, int first, int second) const {
  return BIGTWO::CompleteLead(hand, first, second);
}

Cards BigTwoPlayRules::CompleteFollow(const Cards& hand, const Cards& last, int card) const {
  return BIGTWO::CompleteFollow(hand, last, card);
}

}  // namespace ZUVI::XARN::BigTwo
