// How a Phom hand stands at the end of a deal: the melds it lays down, the points of the cards left outside them,
// whether it is U, and the moves that the melds allow: eating a discard and sending cards to melds on the table.
#pragma once

#include <optional>
#include <vector>

#include "cardrules/phom.h"

namespace ZUVI::CARD::PHOM {

/// The Ace counts 1 and the King 13.
int Points(int card);
int Points(const Cards& cards);

/// Three or four different cards of one rank, or three or more of one suit in consecutive ranks; the Ace is only low.
bool IsMeld(const Cards& cards);

struct Arrangement {
  Combinations melds;  ///< The melds kept as they were first, then the new ones; each sorted.
  Cards rest;          ///< Outside every meld, sorted.
  int points = 0;      ///< Of the rest.
};

/// The melds of `hand` that leave the fewest points outside them, after the melds in `kept` (the eaten ones, which
/// stay as they are and hold none of the hand's cards). Nothing for a repeated or unknown card, or a kept meld that
/// is none.
std::optional<Arrangement> Arrange(const Cards& hand, const Combinations& kept = {});

/// `cards` split wholly into melds, none of which holds two of `eaten` (the discards that were eaten into melds).
/// Nothing when they do not split so, or for a repeated or unknown card; no melds for no cards.
std::optional<Combinations> LayDown(const Cards& cards, const Cards& eaten);

/// U: the melds hold every card of the hand but at most `spare`, the one that a player who has just drawn would
/// discard.
bool IsU(const Cards& hand, const Combinations& kept = {}, int spare = 0);

/// The deal's outcome for one player. U beats everyone; then fewer points; a player without a meld (mom) comes last.
struct Score {
  bool u = false;
  bool mom = false;
  int points = 0;
};
Score ScoreOf(const Cards& hand, const Combinations& kept = {});
/// `a` stands above `b`.
bool Outranks(const Score& a, const Score& b);

/// `cards` from the hand, none of them in an eaten meld, make a meld with the discard. The hand may hold the cards of
/// its eaten melds too.
bool CanEat(const Cards& hand, const Combinations& eaten, int discard, const Cards& cards);

/// What the hand may send to one laid meld.
struct Sending {
  std::size_t meld = 0;  ///< Position in the list of laid melds.
  Cards cards;
};
/// The cards of `hand` that lengthen the laid melds, each card to the first meld that takes it; a run grows a card
/// at a time at either end, so a sent card may make room for the next.
std::vector<Sending> SendTargets(const Cards& hand, const Combinations& laid);

}  // namespace ZUVI::CARD::PHOM
