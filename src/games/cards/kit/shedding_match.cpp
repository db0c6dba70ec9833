/*
 * Tracks one match as the local user sees it: the players and their card counts, the own hand, the
 * chosen cards, the play to beat and whose turn it is. Deal or Restore fills this state,
 * StartTurn, Played and Passed move it on, and End stops it. An own play goes from Toggle or
 * Select through CanPlay to TakeSelection, then waits until Played or Refused settles it. The
 * rules object decides which combinations are valid and which cards complete a touch.
 */
#include "games/cards/kit/shedding_match.h"

#include <algorithm>
#include <utility>

namespace ZUVI::CARDS {

// A lead needs two touched cards to show which combination is meant, while a follow needs one,
// since the table already gives the shape.
bool SheddingRules::Searches(const TouchState& touch) const {
  if (!touch.ownTurn || touch.completed) return false;
  if (touch.leads) return touch.selection.size() == 2;
  return touch.selection.size() == 1 && !touch.table.empty();
}

Cards SheddingRules::Complete(const TouchState& touch) const {
  if (!Searches(touch)) return {};
  if (touch.leads) return CompleteLead(touch.hand, touch.selection[0], touch.selection[1]);
  return CompleteFollow(touch.hand, touch.table, touch.selection[0]);
}

void SheddingRules::DisplayOrder(Cards& cards) const { std::ranges::sort(cards); }

void SheddingMatch::Sort(Cards& cards) const { std::ranges::sort(cards); }

// The pointer goes into players_, so it must not be kept across Deal or Restore, which replace the
// vector.
SheddingPlayer* SheddingMatch::Find(int pn) {
  const auto found = std::ranges::find(players_, pn, &SheddingPlayer::pn);
  return found == players_.end() ? nullptr : &*found;
}

const SheddingPlayer* SheddingMatch::Player(int pn) const { return const_cast<SheddingMatch*>(this)->Find(pn); }

const SheddingPlayer* SheddingMatch::PlayerOf(std::int64_t uid) const {
  const auto found = std::ranges::find(players_, uid, &SheddingPlayer::uid);
  return found == players_.end() ? nullptr : &*found;
}

// 0 stands for a user who is not in the match, which is why ownPn_ is tested against 0 before the
// hand or turn is used.
int SheddingMatch::PnOf(std::int64_t uid) const {
  const SheddingPlayer* player = PlayerOf(uid);
  return player ? player->pn : 0;
}

// With fewer than two players it returns false before changing anything, so the previous state
// stays.
bool SheddingMatch::Deal(std::vector<SheddingPlayer> players, Cards ownCards, int firstPn, int cardsEach) {
  if (players.size() < 2) return false;
  players_ = std::move(players);
  for (SheddingPlayer& player : players_) player.cardsLeft = cardsEach;
  ownPn_ = PnOf(ownUid_);
  hand_ = ownPn_ > 0 ? std::move(ownCards) : Cards{};
  Sort(hand_);
  // The own count follows the cards really received, not cardsEach.
  if (SheddingPlayer* own = Find(ownPn_)) own->cardsLeft = static_cast<int>(hand_.size());
  selection_.clear();
  lastPlay_.clear();
  played_.clear();
  isPlaying_ = true;
  waiting_ = false;
  turnPn_ = firstPn;
  isPlayerTurn_ = ownPn_ > 0 && firstPn == ownPn_;
  leads_ = isPlayerTurn_;
  autoSelected_ = false;
  return true;
}

// The selection is kept, so cards picked while others played are still chosen when the own turn
// comes.
void SheddingMatch::StartTurn(int pn, bool roundEnded) {
  turnPn_ = pn;
  autoSelected_ = false;
  waiting_ = false;
  if (roundEnded) lastPlay_.clear();
  isPlayerTurn_ = ownPn_ > 0 && pn == ownPn_;
  leads_ = isPlayerTurn_ && (roundEnded || lastPlay_.empty());
}

bool SheddingMatch::AlreadyPlayed(const Cards& cards) const {
  return std::ranges::any_of(cards, [&](int card) { return std::ranges::find(played_, card) != played_.end(); });
}

// One card seen before makes the whole play a repeat: with 5 and 8 in played_, a play of 8 and 9
// returns false and changes nothing, so counts are not reduced twice.
bool SheddingMatch::Played(int pn, const Cards& cards) {
  if (AlreadyPlayed(cards)) return false;
  played_.insert(played_.end(), cards.begin(), cards.end());
  lastPlay_ = cards;
  Sort(lastPlay_);
  if (pn == ownPn_ && ownPn_ > 0) {
    std::erase_if(hand_, [&](int card) { return std::ranges::find(cards, card) != cards.end(); });
    std::erase_if(selection_, [&](int card) { return std::ranges::find(cards, card) != cards.end(); });
    isPlayerTurn_ = false;
    leads_ = false;
    waiting_ = false;
  }
  if (SheddingPlayer* player = Find(pn)) {
    player->cardsLeft =
        pn == ownPn_ ? static_cast<int>(hand_.size()) : std::max(0, player->cardsLeft - static_cast<int>(cards.size()));
  }
  return true;
}

// The hand needs no repair, because TakeSelection leaves the cards in hand_ and only Played
// removes them.
void SheddingMatch::Refused(bool keepSelection) {
  waiting_ = false;
  if (!keepSelection) return;
  selection_.clear();
  for (const int card : sent_) {
    if (std::ranges::find(hand_, card) != hand_.end()) selection_.push_back(card);
  }
}

void SheddingMatch::Passed(int pn) {
  if (pn != ownPn_) return;
  selection_.clear();
  isPlayerTurn_ = false;
  waiting_ = false;
}

void SheddingMatch::Restore(std::vector<SheddingPlayer> players, Cards ownCards, int turnPn, Cards table) {
  players_ = std::move(players);
  ownPn_ = PnOf(ownUid_);
  hand_ = ownPn_ > 0 ? std::move(ownCards) : Cards{};
  Sort(hand_);
  lastPlay_ = std::move(table);
  Sort(lastPlay_);
  // Only the play on the table is known here, so repeats of earlier plays are not recognised after
  // a restore.
  played_ = lastPlay_;
  selection_.clear();
  isPlaying_ = players_.size() >= 2;
  waiting_ = false;
  turnPn_ = turnPn;
  autoSelected_ = false;
  isPlayerTurn_ = ownPn_ > 0 && turnPn == ownPn_;
  leads_ = isPlayerTurn_ && lastPlay_.empty();
}

void SheddingMatch::End() {
  isPlaying_ = false;
  isPlayerTurn_ = false;
  leads_ = false;
  waiting_ = false;
  selection_.clear();
}

// Returns false only for a card outside the hand. When leading, the first touch searches nothing
// and the second may add the rest; deselecting never triggers a completion.
bool SheddingMatch::Toggle(int card) {
  if (std::ranges::find(hand_, card) == hand_.end()) return false;
  if (const auto selected = std::ranges::find(selection_, card); selected != selection_.end()) {
    selection_.erase(selected);
    return true;
  }
  selection_.push_back(card);
  static const Cards kNothing;
  // Off the own turn the next play leads when nothing lies on the table.
  const bool leads = isPlayerTurn_ ? leads_ : lastPlay_.empty();
  const TouchState touch{.hand = hand_,
                         .selection = selection_,
                         .table = leads ? kNothing : lastPlay_,
                         .ownTurn = isPlayerTurn_,
                         .leads = leads,
                         .completed = autoSelected_};
  const bool searches = rules_->Searches(touch);
  Cards completed = rules_->Complete(touch);
  if (!completed.empty()) {
    // The cards already chosen keep their places; the rest of the hand follow in the order of the combination.
    for (const int card : completed) {
      if (std::ranges::find(selection_, card) == selection_.end()) selection_.push_back(card);
    }
  }
  // Once a turn, also when nothing was found: the later touches are the player's own choice.
  if (searches || !completed.empty()) autoSelected_ = true;
  return true;
}

void SheddingMatch::Select(const Cards& cards) {
  selection_.clear();
  for (const int card : cards) {
    if (std::ranges::find(hand_, card) != hand_.end() && std::ranges::find(selection_, card) == selection_.end()) {
      selection_.push_back(card);
    }
  }
}

void SheddingMatch::SetCardsLeft(int pn, int count) {
  if (SheddingPlayer* player = Find(pn)) player->cardsLeft = std::max(0, count);
}

// With hand 3, 7, 9 and touches 9 then 3, this gives 3, 9, while selection_ keeps the touch order.
Cards SheddingMatch::SelectionInHandOrder() const {
  Cards ordered;
  for (const int card : hand_) {
    if (std::ranges::find(selection_, card) != selection_.end()) ordered.push_back(card);
  }
  return ordered;
}

// Setting waiting_ makes CanPlay refuse a second send until the answer, or a new turn, clears it.
Cards SheddingMatch::TakeSelection() {
  waiting_ = true;
  sent_ = selection_;
  return std::exchange(selection_, {});
}

bool SheddingMatch::CanPlay() const {
  if (!isPlayerTurn_ || waiting_ || selection_.empty()) return false;
  return leads_ ? rules_->CanLead(selection_) : rules_->CanBeat(lastPlay_, selection_);
}

}  // namespace ZUVI::CARDS
