// The rules of BigTwo: singles, pairs, threes and the five-card hands, ranked from the 3 up to the 2.
// A list with a repeated or unknown card has no type, beats nothing and holds no combination.
#pragma once

#include "cardrules/card.h"

namespace ZUVI::CARD::BIGTWO {

using Rank = SheddingRank;
using Card = GameCard<Rank>;

/// The five-card types are numbered in the order of their strength. The value also names a hand-type button's text.
enum class CardType {
  CARD_UNKNOWN,
  CARD_SINGLE,
  CARD_PAIR,
  CARD_THREEKIND,
  CARD_STRAIGHT,
  CARD_FLUSH,
  CARD_FULLHOUSE,
  CARD_FOURKIND,
  CARD_STRAIGHTFLUSH,
};

inline constexpr int kHandTypeCount = static_cast<int>(CardType::CARD_STRAIGHTFLUSH) + 1;

/// The first type, from the strongest down, that the whole list has. Four cards never have one.
CardType DetectType(const Cards& lc);

bool IsSingle(const Cards& lc);
bool IsPair(const Cards& lc);
bool IsThreeOfAKind(const Cards& lc);
bool IsFlush(const Cards& lc);
bool IsStraightFlush(const Cards& lc);
/// Five consecutive ranks, from 3-4-5-6-7 up to J-Q-K-A-2; a straight never turns past the 2. With `isValue` the list
/// holds ranks rather than cards.
bool IsStraight(const Cards& lc, bool isValue = false);
/// Three of one rank and two of another.
bool IsFullhouse(const Cards& lc, bool isValue = false);
/// Four of one rank and any fifth card.
bool IsFourOfAKind(const Cards& lc, bool isValue = false);

/// `rightHand` may be played over `leftHand`. Pairs compare by the sum of their cards, so two pairs of one rank may
/// tie; straights and flushes by their highest card; full houses and fours by the rank of the group; straight
/// flushes by the rank of the highest card alone. A five-card hand and a smaller one never meet.
bool IsRightHandBigerLeftHand(const Cards& rightHand, const Cards& leftHand);

/// Every combination of `type` in `lc`, each in the order of the hand sorted from the lowest card up. Singles come
/// in hand order; a pair or a three takes cards that stand next to each other in the sorted hand; straights come
/// by their lowest card, each first with the lowest card of every later rank.
Combinations GetContain(CardType type, const Cards& lc);
Combinations GetContainPair(const Cards& lc);
Combinations GetContainThreeOfaKind(const Cards& lc);
Combinations GetContainStraight(const Cards& lc);
/// Suit by suit, from the spades; within a suit every five of its cards, in order.
Combinations GetContainFlush(const Cards& lc);
/// Each three with each pair of the rest.
Combinations GetContainFullHouse(const Cards& lc);
/// Each four, rank by rank, with each card of another rank.
Combinations GetcontainFourOfaKind(const Cards& lc);
Combinations GetcontainStraightFlush(const Cards& lc);

/// The hand holds a combination of `type`; false for a single or no type at all.
bool IsContain(CardType type, const Cards& lc);
bool IsContainPair(const Cards& lc);
bool IsContainThreeOfAKind(const Cards& lc);
bool IsContainStraight(const Cards& lc);
bool IsContainFlush(const Cards& lc);
bool IsContainFullHouse(const Cards& lc);
bool IsContainFourOfAKind(const Cards& lc);
bool IsContainStraightFlush(const Cards& lc);

/// Some combination of `lHand` of the type of `rHand` beats `rHand`.
bool IsLeftHandBiggerRightHandSameCardType(const Cards& rHand, const Cards& lHand);

/// Every combination of `hand` that may be played over `table`, its own type first and then the stronger five-card
/// types; with an empty table, every combination from the singles up.
Combinations GetBeating(const Cards& hand, const Cards& table);

}  // namespace ZUVI::CARD::BIGTWO
