// A card table at which every seat bets the money it brought, apart from its wallet: the bots' buy-in, a player's
// top-up within the table's most, the seats that a hand deals in, what a hand's end leaves at the table, and what a
// player takes home when he stands up or goes, his bets of a running hand staying in its pot. XiTo and Poker say what
// their hands are and how their answers tell the money.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "sandbox/games/cards/card_table.h"

namespace ZUVI::sandbox {

/// A player's place in the running hand, as far as the table money is concerned.
struct HandSeat {
  int pn = 0;
  std::int64_t uid = 0;
  std::int64_t money = 0;  ///< What is left of his table money.
  bool folded = false;
};

/// The players of a hand, anything with a player number, user, money and fold, as the table money sees them.
template <class Players>
std::vector<HandSeat> HandSeatsOf(const Players& players) {
  std::vector<HandSeat> seats;
  for (const auto& player : players) {
    seats.push_back({.pn = player.pn, .uid = player.uid, .money = player.money, .folded = player.folded});
  }
  return seats;
}

class BuyInTable : public CardTable {
 public:
  using CardTable::CardTable;

  /// The money that the player brought to this table: during a hand the hand's, but for one who left it and took
  /// his money home; 0 for none.
  std::int64_t MoneyOf(std::int64_t uid) const;
  /// The player on turn in the running hand, 0 for none.
  virtual int TurnPn() const = 0;
  /// The user of the player `pn` of the running hand, 0 for none.
  std::int64_t UidOfPn(int pn) const;

  void OnOpen() override;
  void OnSit(XarnPlayer& player) override;
  void OnStand(XarnPlayer& player, int seat) override;
  void OnLeave(XarnPlayer& player) override { CashOut(player); }
  /// Every seat's money, and what the running hand's players have put in.
  std::int64_t HeldCoins() const override;

 protected:
  /// Every player of the last hand dealt, in player-number order; none before the first.
  virtual std::vector<HandSeat> HandSeats() const = 0;
  /// A player who stands up from a hand that he is still in folds, as the game answers a fold.
  virtual void FoldLeaver(int pn) = 0;
  /// The answer that tells `to`, or every member when null, that the user has `total` at the table now, `brought`
  /// of it just now.
  virtual void TellMoney(XarnPlayer* to, std::int64_t uid, std::int64_t brought, std::int64_t total) const = 0;
  /// What a bot brings when it sits, or when it has lost what it brought, and the most that a player may bring, in
  /// bets: at a time, or in all.
  struct BuyIn {
    std::int64_t botBets = 0;
    std::int64_t mostBets = 0;
    bool mostInAll = false;
  };
  virtual BuyIn BuyInBets() const = 0;
  /// What the running hand's players have put in, all told.
  virtual std::int64_t PutInHand() const = 0;

  /// The player brings `coins` more from his wallet, between his hands.
  void TopUp(XarnPlayer& player, std::int64_t coins);
  /// What each seat has brought, told to a player who walks in or comes back.
  void ShowMoney(XarnPlayer& player) const;
  /// Who the next hand deals in: every seat with at least the bet, once a bot that lost its money has brought more.
  std::vector<XarnPlayer*> Entrants();
  /// A hand is dealt: nobody has left it yet.
  void HandBegins() { left_.clear(); }
  /// Whether the player stood up from the running hand and took his money home.
  bool LeftHand(std::int64_t uid) const { return left_.contains(uid); }
  /// The hand's end leaves `money` to the player: at the table, or in the wallet of one who left the hand, whose
  /// winnings beyond what he took home go after him.
  void SettleSeat(std::int64_t uid, std::int64_t money);
  /// After the hand's result, what is kept for a player who no longer sits here goes.
  void ForgetAbsent(std::span<const std::int64_t> uids);
  XarnPlayer* PlayerOfPn(int pn) const;
  /// The player's place in the last hand dealt; none when he was not dealt in.
  std::optional<HandSeat> SeatOf(std::int64_t uid) const;
  std::optional<HandSeat> SeatOfPn(int pn) const;

 private:
  /// The player's money goes back from the table to his wallet.
  void CashOut(XarnPlayer& player);

  std::map<std::int64_t, std::int64_t> money_;
  /// Who left during the hand, with the money he took home.
  std::map<std::int64_t, std::int64_t> left_;
};

/// A card game of bets at tables of five: the bets and turn times that a table may have, and the commands that print
/// the player's table money and whose turn it is.
class BuyInTableGame : public CardTableGame {
 public:
  /// The game's lasting tables, from 100 with two bots to 10.000 with none, and its commands under `prefix`.
  BuyInTableGame(Sandbox& sandbox, int id, std::string title, const std::string& prefix);

  std::optional<std::string> RefuseTable(const RoomSetup& setup) const override;
};

}  // namespace ZUVI::sandbox
