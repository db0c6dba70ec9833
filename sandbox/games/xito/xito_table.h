// A XiTo table of the sandbox, on the buy-in table: the money that each player brings (the bots bring ten bets),
// the dealer that the clients are told of ("du"), a hand of stud dealt and bet as `StudMatch` judges it, the bots'
// and the clock's moves, the show-down's result, and the hand shown to whoever walks in or comes back.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "sandbox/games/cards/buy_in_table.h"
#include "sandbox/games/xito/stud_match.h"

namespace ZUVI::sandbox::xito {

/// A deal made to order: each hand's five cards in the server's order (up, down, then the three to come), the seated
/// humans first, then the bots, each in seat order. A hand not given is dealt from what is left.
struct ScriptedDeal {
  std::vector<std::vector<int>> hands;
};
BOOST_DESCRIBE_STRUCT(ScriptedDeal, (), (hands))

class XiToTable : public BuyInTable {
 public:
  using BuyInTable::BuyInTable;

  void Script(ScriptedDeal deal);
  enum class BotMode { ByCards, Raise, Fold };
  /// How the bots (and an autoplayed player) play: by their cards, with chance, each raising once a round, or
  /// folding to any bet.
  void SetBots(BotMode mode) { bots_ = mode; }
  /// How soon the next card follows the round's last move, and a card that nobody bets on the one before it.
  void SetCardGap(double seconds) { cardGap_ = seconds; }
  const StudMatch* match() const { return match_.get(); }
  /// From the deal until its result is out.
  bool InMatch() const override { return match_ && !over_; }
  int TurnPn() const override { return match_ ? match_->turn() : 0; }

  void OnJoin(XarnPlayer& player) override;
  void OnSit(XarnPlayer& player) override;
  void OnStand(XarnPlayer& player, int seat) override;
  void OnCommand(XarnPlayer& player, int cmd, const json::Value& parameters) override;
  void OnRestore(XarnPlayer& player) override;

 private:
  void Deal() override;
  void OnTurnExpired() override;
  void OnBotTurn() override;
  // The money at a stud table.
  std::vector<HandSeat> HandSeats() const override;
  void FoldLeaver(int pn) override;
  std::int64_t PutInHand() const override;
  void TellMoney(XarnPlayer* to, std::int64_t uid, std::int64_t brought, std::int64_t total) const override;
  BuyIn BuyInBets() const override;

  /// A move of the player on turn; `asker` is the human whose request it is, null for the server's own.
  void Act(int cmd, int pn, std::int64_t coins, XarnPlayer* asker);
  void Report(int cmd, int pn, const Move& move);
  void AfterMove();
  void NextCard();
  void End();
  void TellDealer() const;
  json::Object MidGame(std::int64_t viewer) const;
  /// A bot's move: what it does and, for a raise, how much.
  std::pair<int, std::int64_t> BotChoice(int pn);

  std::unique_ptr<StudMatch> match_;
  std::optional<ScriptedDeal> scripted_;
  TimerId cardTimer_ = 0;
  bool over_ = false;
  BotMode bots_ = BotMode::ByCards;
  std::optional<double> cardGap_;
};

}  // namespace ZUVI::sandbox::xito
