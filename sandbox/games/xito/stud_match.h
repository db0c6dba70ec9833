// One hand of five-card stud as the sandbox's XiTo table plays it: two cards each (the first face up, the second
// turned down), then three more, a round of betting after each of the three. Bets come out of the table money; a raise
// is at least the table's bet, or all that is left. The best face-up cards act first; a hand ends when one player is
// left, or at the show-down, where every pot goes to its best hand.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "games/cards/xito/protocol/xito_records.h"
#include "sandbox/games/hand_rank/hand_rank.h"

namespace ZUVI::sandbox::xito {

struct Entrant {
  std::int64_t uid = 0;
  std::int64_t money = 0;
  /// The five cards the player will get, in the server's order.
  std::vector<int> hand;
};

struct StudPlayer {
  int pn = 0;
  std::int64_t uid = 0;
  std::int64_t money = 0;  ///< What is left at the table.
  /// In the server's order: the first face-up card, the card turned down, then the later ones.
  std::vector<int> cards;
  std::vector<int> hand;   ///< All five, dealt from the front.
  std::int64_t put = 0;    ///< Into the pot, this hand.
  std::int64_t round = 0;  ///< Of that, in this betting round.
  bool folded = false;
  bool acted = false;  ///< In this betting round.
  bool allIn() const { return money == 0; }
};

/// What a move did, for the answer that reports it.
struct Move {
  bool accepted = false;
  std::string refusal{};
  std::int64_t put = 0;
  /// Who acts next, what he may do (`XARN::XiTo::Action`) and what he must put in to follow.
  int np = 0;
  int nac = 0;
  std::int64_t follow = 0;
};

/// A player's end of the hand.
struct Settled {
  int pn = 0;
  std::int64_t uid = 0;
  std::int64_t change = 0;  ///< Won less put in.
  std::int64_t money = 0;   ///< The table money after it.
  XARN::XiTo::CardType type = XARN::XiTo::CardType::UP_BAI;
};

class StudMatch {
 public:
  /// Deals each entrant the first two cards of his hand.
  StudMatch(std::vector<Entrant> entrants, std::int64_t bet);

  const std::vector<StudPlayer>& players() const { return players_; }
  const StudPlayer* Player(int pn) const;
  const StudPlayer* OfUser(std::int64_t uid) const;
  int cardsEach() const { return cardsEach_; }
  int turn() const { return turn_; }
  bool betting() const { return turn_ > 0; }
  bool ended() const { return ended_; }
  /// Every player who has not folded.
  int Live() const;
  /// Live players who still have money to bet.
  int CanBet() const;
  std::int64_t Pot() const;

  /// One card more to every live player, and a round of betting when two can bet: whoever shows the best face-up
  /// cards opens it (0 when nobody bets). Only after the first two cards and before the fifth.
  int NextCard();
  std::int64_t ToFollow(int pn) const;
  int ModeOf(int pn) const;
  /// The smallest raise the player may make now: the bet over what he must follow, or all he has.
  std::int64_t MinRaise(int pn) const;

  Move Check(int pn);
  /// With nothing to follow, `coins` in.
  Move Raise(int pn, std::int64_t coins);
  Move Follow(int pn);
  /// Following and raising: `coins` in, the follow included.
  Move FollowAndRaise(int pn, std::int64_t coins);
  Move Fold(int pn);
  /// The round's end, or the hand's, after the last move: the next card comes when the round is over and more than
  /// one player is left; with one left, or five cards each, the hand is over.
  bool RoundOver() const { return turn_ == 0 && !ended_; }
  bool HandOver() const;

  /// The pots to their best hands, once.
  std::vector<Settled> Settle();
  XARN::XiTo::CardType TypeOf(const StudPlayer& player) const;

 private:
  StudPlayer* Mutable(int pn);
  Move Refuse(std::string why) const { return {.refusal = std::move(why)}; }
  Move After(StudPlayer& player, std::int64_t put);
  /// The next player after `pn` who must still act, or 0.
  int NextToAct(int pn) const;
  int FirstToAct() const;
  std::int64_t High() const;

  std::vector<StudPlayer> players_;
  std::int64_t bet_ = 0;
  int cardsEach_ = 0;
  int turn_ = 0;
  bool ended_ = false;
};

/// XiTo's name of a hand.
XARN::XiTo::CardType TypeOf(hands::Category category);

}  // namespace ZUVI::sandbox::xito
