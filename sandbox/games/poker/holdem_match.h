// One hand of hold'em as the sandbox's Poker table plays it: two hole cards each, the blinds (half the bet and the
// bet) from the two players after the dealer, a round of betting before the flop and after the flop, the turn and the
// river, and the pots to the best five of seven. A raise puts in at least twice what is to call (the bet when nothing
// is), or all that is left.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "games/cards/poker/protocol/poker_records.h"
#include "sandbox/games/hand_rank/hand_rank.h"

namespace ZUVI::sandbox::poker {

struct Entrant {
  std::int64_t uid = 0;
  std::int64_t money = 0;
  std::array<int, 2> hole{};
};

struct HoldemPlayer {
  int pn = 0;
  std::int64_t uid = 0;
  std::int64_t money = 0;
  std::array<int, 2> hole{};
  std::int64_t put = 0;
  std::int64_t round = 0;
  bool folded = false;
  bool acted = false;
  bool allIn() const { return money == 0; }
};

struct Bet {
  bool accepted = false;
  std::string refusal{};
  std::int64_t put = 0;
  bool allIn = false;
};

/// One winner of one pot.
struct PotWinner {
  int pn = 0;
  std::int64_t coins = 0;
  XARN::Poker::CardType type = XARN::Poker::CardType::UN_KNOWN;
  std::vector<int> fromHand;
  std::vector<int> fromTable;
};

class HoldemMatch {
 public:
  /// The first entrant deals; the next two post the blinds (with two players the dealer posts the small one).
  HoldemMatch(std::vector<Entrant> entrants, std::array<int, 5> board, std::int64_t bet);

  const std::vector<HoldemPlayer>& players() const { return players_; }
  const HoldemPlayer* Player(int pn) const;
  const HoldemPlayer* OfUser(std::int64_t uid) const;
  int dealer() const { return 1; }
  int smallBlind() const { return small_; }
  int bigBlind() const { return big_; }
  /// The blinds' bets, as the first moves of the hand.
  Bet PostBlind(int pn, std::int64_t coins);
  /// The table cards turned so far: 0, 3, 4 or 5.
  std::vector<int> Board() const;
  int turn() const { return turn_; }
  bool ended() const { return ended_; }
  int Live() const;
  int CanBet() const;
  std::vector<std::int64_t> Pots() const;

  std::int64_t ToCall(int pn) const;
  std::int64_t MinRaise(int pn) const;
  /// The best hand the player holds with the table so far.
  hands::HandValue HandOf(const HoldemPlayer& player) const;
  XARN::Poker::CardType TypeOf(const hands::HandValue& value) const;

  Bet Check(int pn);
  Bet Call(int pn);
  Bet Raise(int pn, std::int64_t coins);
  Bet Fold(int pn);
  /// The betting round is over: the next street comes (`NextStreet`), or the hand is over.
  bool RoundOver() const { return turn_ == 0; }
  bool HandOver() const { return ended_ || Live() <= 1 || (turn_ == 0 && shown_ == 5 && !streetPending_); }
  /// Turns the next table cards and opens their round: the player to act, 0 when nobody can bet.
  int NextStreet();
  /// Before the flop: the first to act after the big blind.
  int OpenPreflop();
  /// The pots to their winners, once: one list a pot.
  std::vector<std::vector<PotWinner>> Settle();

 private:
  HoldemPlayer* Mutable(int pn) { return const_cast<HoldemPlayer*>(Player(pn)); }
  Bet Refuse(std::string why) const { return {.refusal = std::move(why)}; }
  Bet Put(HoldemPlayer& player, std::int64_t coins);
  int NextToAct(int after) const;
  int NextLive(int after) const;
  std::int64_t High() const;

  std::vector<HoldemPlayer> players_;
  std::array<int, 5> board_{};
  std::int64_t bet_ = 0;
  int shown_ = 0;
  int small_ = 0;
  int big_ = 0;
  int turn_ = 0;
  bool ended_ = false;
  bool streetPending_ = false;
};

XARN::Poker::CardType TypeOf(const hands::HandValue& value);

}  // namespace ZUVI::sandbox::poker
