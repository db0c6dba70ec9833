/*
 * Runs one match from the deal to the final places. Deal makes the hands, the constructor numbers
 * and sorts them, and Start must name the first player before a play or a pass can be accepted.
 * Play and Pass check the turn, change the hand or the table, and leave it to Advance to move the
 * turn or open a new round. A place of 0 means that a hand is still in the match.
 */
#include "sandbox/games/shedding/shedding_match.h"

#include <algorithm>
#include <numeric>

namespace ZUVI::sandbox::shedding {

SheddingMatch::SheddingMatch(std::vector<Hand> hands, std::int64_t bet, bool firstOutEnds)
    : hands_(std::move(hands)), bet_(bet), firstOutEnds_(firstOutEnds) {
  // A pn is the hand's index plus one, which NextActive relies on. The cards are sorted because
  // LowestHolder, Play and TimeOut all need them in ascending order.
  for (std::size_t i = 0; i < hands_.size(); ++i) {
    hands_[i].pn = static_cast<int>(i) + 1;
    std::ranges::sort(hands_[i].cards);
  }
}

std::vector<Hand> SheddingMatch::Deal(const Seats& seated, Random& random, int cardsEach) {
  Cards deck(CARD::kCardCount);
  std::iota(deck.begin(), deck.end(), 0);
  // Shuffles from the back, swapping each card with one at or before its own position.
  for (std::size_t i = deck.size() - 1; i > 0; --i) std::swap(deck[i], deck[random.Index(i + 1)]);
  std::vector<Hand> hands;
  auto next = deck.begin();
  for (const auto& [uid, seat] : seated) {
    Hand& hand = hands.emplace_back(Hand{.uid = uid, .seat = seat});
    // Nothing checks the deck's end: the seats times cardsEach must not exceed kCardCount.
    hand.cards.assign(next, next + cardsEach);
    next += cardsEach;
  }
  return hands;
}

int SheddingMatch::LowestHolder() const {
  int lowest = CARD::kCardCount;
  int holder = 1;
  for (const Hand& hand : hands_) {
    // The front card is the lowest of a sorted hand. If all hands are empty, pn 1 is returned.
    if (!hand.cards.empty() && hand.cards.front() < lowest) lowest = hand.cards.front(), holder = hand.pn;
  }
  return holder;
}

void SheddingMatch::Start(int firstPn) { firstPn_ = turnPn_ = firstPn; }

// The named hand takes the next place unless it already has one; the others still without a place
// follow in pn order.
void SheddingMatch::EndWith(int pn) {
  if (Hand* first = Find(pn); first && first->place == 0) first->place = nextPlace_++;
  for (Hand& other : hands_) {
    if (other.place == 0) other.place = nextPlace_++;
  }
  ended_ = true;
}

Hand* SheddingMatch::Find(int pn) {
  const auto found = std::ranges::find(hands_, pn, &Hand::pn);
  return found == hands_.end() ? nullptr : &*found;
}

const Hand* SheddingMatch::ByPn(int pn) const { return const_cast<SheddingMatch*>(this)->Find(pn); }

const Hand* SheddingMatch::Of(std::int64_t uid) const {
  const auto found = std::ranges::find(hands_, uid, &Hand::uid);
  return found == hands_.end() ? nullptr : &*found;
}

int SheddingMatch::NextActive(int after) const {
  const int count = static_cast<int>(hands_.size());
  for (int step = 1; step <= count; ++step) {
    // With four hands and after = 3, the steps visit pn 4, 1, 2 and then 3 itself, which is ruled
    // out. A result of 0 means that nobody else can act.
    const Hand& hand = hands_[(after - 1 + step) % count];
    if (hand.pn != after && hand.place == 0 && !hand.passed) return hand.pn;
  }
  return 0;
}

// Hands that passed still count, as a pass lasts only for the round.
int SheddingMatch::Remaining() const { return static_cast<int>(std::ranges::count(hands_, 0, &Hand::place)); }

void SheddingMatch::Finish(Hand& hand) {
  if (hand.place == 0) hand.place = nextPlace_++;
  if (firstOutEnds_) {
    // The others follow by the cards they still hold, fewest first.
    std::vector<Hand*> rest;
    for (Hand& other : hands_) {
      if (other.place == 0) rest.push_back(&other);
    }
    // Equal counts go to the lower pn first: if pn 1, 3 and 4 hold 5, 2 and 5 cards, they are
    // placed in the order 3, 1, 4.
    std::ranges::sort(rest, {}, [](const Hand* other) { return std::pair(other->cards.size(), other->pn); });
    for (Hand* other : rest) other->place = nextPlace_++;
  }
  if (Remaining() > 1) return;
  EndWith(hand.pn);
}

Outcome SheddingMatch::Advance(Outcome outcome, int actor) {
  if (ended_) {
    outcome.matchEnded = true;
    return outcome;
  }
  int next = NextActive(actor);
  // If pn 2 of three played and 3 and 1 pass, the turn is back at 2 and the round ends. Had 2
  // emptied his hand, NextActive would give 0 instead, and 3 would lead.
  const bool othersOut = next == 0 || (next == tablePn_ && NextActive(tablePn_) == 0);
  if (next == tablePn_ || othersOut) {
    // Everybody else passed: the last player to play leads a new round, or the next one if that hand is empty.
    outcome.roundEnded = true;
    // The passes must be cleared before NextActive is asked for a new leader, since it skips hands
    // that passed.
    for (Hand& hand : hands_) hand.passed = false;
    table_.clear();
    const Hand* last = ByPn(tablePn_);
    next = last && last->place == 0 ? tablePn_ : NextActive(tablePn_);
    tablePn_ = 0;
  }
  turnPn_ = outcome.nextPn = next;
  return outcome;
}

Outcome SheddingMatch::Play(int pn, Cards cards) {
  Hand* hand = Find(pn);
  if (ended_ || !hand || pn != turnPn_) return {.refusal = "It is not your turn."};
  // Sorting puts duplicates side by side for adjacent_find and gives includes and the later
  // binary_search the order they require.
  std::ranges::sort(cards);
  if (cards.empty() || std::ranges::adjacent_find(cards) != cards.end() || !std::ranges::includes(hand->cards, cards)) {
    return {.refusal = "You do not hold those cards."};
  }
  Outcome outcome{.accepted = true};
  if (auto refusal = Judge(cards, outcome)) return {.refusal = std::move(*refusal)};
  // Must come before cards is moved to the table. Erasing keeps the hand's order, so it stays
  // sorted.
  std::erase_if(hand->cards, [&](int card) { return std::ranges::binary_search(cards, card); });
  table_ = std::move(cards);
  tablePn_ = pn;
  // Finish comes before Advance, which then sees the hand's place and whether the match has ended.
  if (hand->cards.empty()) Finish(*hand);
  return Advance(outcome, pn);
}

Outcome SheddingMatch::Pass(int pn) {
  Hand* hand = Find(pn);
  if (ended_ || !hand || pn != turnPn_) return {.refusal = "It is not your turn."};
  if (table_.empty()) return {.refusal = "You lead: play a card."};
  hand->passed = true;
  return Advance({.accepted = true}, pn);
}

Outcome SheddingMatch::TimeOut() {
  const Hand* hand = ByPn(turnPn_);
  if (ended_ || !hand) return {};
  // A leader may not pass, so his lowest card is played for him; it still goes through Judge like
  // any other play.
  if (table_.empty()) return Play(turnPn_, {hand->cards.front()});
  return Pass(turnPn_);
}

Outcome SheddingMatch::Forfeit(int pn) {
  Hand* hand = Find(pn);
  if (ended_ || !hand || hand->place != 0) return {};
  const bool onTurn = pn == turnPn_;
  hand->passed = true;
  // A hand that leaves keeps its cards and takes the last free place.
  int last = static_cast<int>(hands_.size());
  for (const Hand& other : hands_) {
    if (other.place == last) --last;
  }
  hand->place = last;
  if (Remaining() <= 1) {
    for (Hand& other : hands_) {
      if (other.place == 0) other.place = nextPlace_++;
    }
    ended_ = true;
    return {.accepted = true, .matchEnded = true};
  }
  // When someone leaves out of turn, the turn stays where it is; only the hand on turn has to hand
  // it on through Advance.
  if (!onTurn) return {.accepted = true, .nextPn = turnPn_};
  return Advance({.accepted = true}, pn);
}

// Gives 0 until some hand holds first place, which can be before the match is over.
std::int64_t SheddingMatch::Winner() const {
  for (const Hand& hand : hands_) {
    if (hand.place == 1) return hand.uid;
  }
  return 0;
}

}  // namespace ZUVI::sandbox::shedding
