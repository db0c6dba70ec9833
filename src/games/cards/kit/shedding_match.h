// A shedding match as the own client follows it: who plays in which order, the own hand and selection, the last play
// and whose turn it is. Plain values, so that the desk, the screen and the tests share one truth.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "cardrules/card.h"

namespace ZUVI::CARDS {

using CARD::Cards;

/// What a touch of the own hand finds: the selection already holds the touched card, in touch order.
struct TouchState {
  const Cards& hand;
  const Cards& selection;
  /// The play to beat; empty when the next play leads.
  const Cards& table;
  bool ownTurn = false;
  /// The own player leads on this turn.
  bool leads = false;
  /// The search for a combination ran already since the turn began, whether or not it found one.
  bool completed = false;
};

/// What a shedding game's rules say about the own selection. TienLen and BigTwo differ here.
class SheddingRules {
 public:
  virtual ~SheddingRules() = default;
  virtual bool CanLead(const Cards& selection) const = 0;
  virtual bool CanBeat(const Cards& last, const Cards& selection) const = 0;
  /// The combination to select when the leader has touched `first` and then `second`; empty for none.
  virtual Cards CompleteLead(const Cards& hand, int first, int second) const { return {}; }
  /// The combination to select when a follower has touched `card`; empty for none.
  virtual Cards CompleteFollow(const Cards& hand, const Cards& last, int card) const { return {}; }
  /// The combination that a touch completes; empty for none. By default only the own turn completes, once: the
  /// leader's second touch, or a follower's first.
  virtual Cards Complete(const TouchState& touch) const;
  /// Whether this touch is the one that searches for a combination; once it has, found or not, the turn searches
  /// no more.
  virtual bool Searches(const TouchState& touch) const;
  /// How a set of cards lies on the table and in a hand shown face up: by index unless the game says otherwise.
  virtual void DisplayOrder(Cards& cards) const;
};

struct SheddingPlayer {
  int pn = 0;  ///< From 1, in the order of play.
  std::int64_t uid = 0;
  int seat = 0;
  int cardsLeft = 0;
};

class SheddingMatch {
 public:
  explicit SheddingMatch(const SheddingRules& rules, std::int64_t ownUid = 0) : rules_(&rules), ownUid_(ownUid) {}

  void SetOwnUser(std::int64_t uid) { ownUid_ = uid; }

  /// A new match. False, changing nothing, for fewer than two players.
  bool Deal(std::vector<SheddingPlayer> players, Cards ownCards, int firstPn, int cardsEach = 13);
  /// The turn passes to `pn`; `roundEnded` clears the table, and that player leads.
  void StartTurn(int pn, bool roundEnded);
  /// A play that the server accepted. Takes the cards from the own hand or from the player's count. False, changing
  /// nothing, for a play told again (`AlreadyPlayed`).
  bool Played(int pn, const Cards& cards);
  /// Whether a play names a card that has been played in this match already: the same record told twice, as a card
  /// leaves a hand once.
  bool AlreadyPlayed(const Cards& cards) const;
  /// After a refused play: the cards stay, and the turn's controls come back; `keepSelection` raises the cards that
  /// were sent again, as far as the hand holds them.
  void Refused(bool keepSelection = false);
  /// The own pass was accepted.
  void Passed(int pn);
  /// The round ended without a new turn yet: nothing lies on the table any more.
  void ClearTable() { lastPlay_.clear(); }
  /// The match as a resumed session finds it. The own player leads only when nothing lies on the table.
  void Restore(std::vector<SheddingPlayer> players, Cards ownCards, int turnPn, Cards table);
  /// A player number that holds no hand slot: unused slots of a resumed record are not players.
  void SetCardsLeft(int pn, int count);
  /// The result arrived.
  void End();

  /// Touching a card of the own hand selects it or puts it back; a new card may complete a combination, as the rules
  /// say. Returns false for a card that is not in the hand.
  bool Toggle(int card);
  void ClearSelection() { selection_.clear(); }
  /// Exactly `cards` rise, as a hand-type button chooses them, without completing anything; a card that is not in the
  /// hand is left out.
  void Select(const Cards& cards);
  /// After the own play was sent, the selection is gone and nothing more may be sent until the answer.
  Cards TakeSelection();
  /// The selection in the order of the hand.
  Cards SelectionInHandOrder() const;

  bool CanPlay() const;
  bool CanPass() const { return isPlayerTurn_ && !leads_ && !waiting_; }

  int ownPn() const { return ownPn_; }
  int turnPn() const { return turnPn_; }
  bool isPlayerTurn() const { return isPlayerTurn_; }
  bool leads() const { return leads_; }
  bool isPlaying() const { return isPlaying_; }
  const Cards& hand() const { return hand_; }
  const Cards& selection() const { return selection_; }
  const Cards& lastPlay() const { return lastPlay_; }
  const std::vector<SheddingPlayer>& players() const { return players_; }
  const SheddingPlayer* Player(int pn) const;
  const SheddingPlayer* PlayerOf(std::int64_t uid) const;
  /// 0 when the user plays no part.
  int PnOf(std::int64_t uid) const;

 private:
  void Sort(Cards& cards) const;
  SheddingPlayer* Find(int pn);

  const SheddingRules* rules_;
  std::int64_t ownUid_;
  std::vector<SheddingPlayer> players_;
  Cards hand_;
  Cards selection_;
  Cards lastPlay_;
  Cards played_;  ///< Every card played in this match that the client saw.
  Cards sent_;    ///< The own play on its way.
  int ownPn_ = 0;
  int turnPn_ = 0;
  bool isPlayerTurn_ = false;
  bool leads_ = false;
  bool autoSelected_ = false;
  bool isPlaying_ = false;
  bool waiting_ = false;  ///< The own play is on its way.
};

}  // namespace ZUVI::CARDS
