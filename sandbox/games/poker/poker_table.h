// A Poker table of the sandbox, on the buy-in table: the money each player brings (a bot thirty bets), a hand of
// hold'em dealt and bet as `HoldemMatch` judges it, started by the server and confirmed by the clients ("resg"), the
// turn and each player's options after every move, the pots after every round, the result by pot, and the hand shown
// to whoever comes back or asks for the room's state ("ggd").
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "sandbox/games/cards/buy_in_table.h"
#include "sandbox/games/poker/holdem_match.h"

namespace ZUVI::sandbox::poker {

/// A deal made to order: the hole cards of the seated humans first, then the bots, in seat order, and the table's
/// five cards; what it leaves out comes from the shuffled deck.
struct ScriptedDeal {
  std::vector<std::vector<int>> holes;
  std::vector<int> board;
};
BOOST_DESCRIBE_STRUCT(ScriptedDeal, (), (holes, board))

class PokerTable : public BuyInTable {
 public:
  using BuyInTable::BuyInTable;

  void Script(ScriptedDeal deal);
  enum class BotMode { ByCards, Call, Raise };
  void SetBots(BotMode mode) { bots_ = mode; }
  /// The next hand is dealt this long after the running one's result, with no start to confirm.
  void DealNextAfter(double seconds) { nextHandAfter_ = seconds; }
  /// The next bot to act raises by the least it may, whatever its mode, when its money allows.
  void RaiseNext() { raiseNext_ = true; }
  const HoldemMatch* match() const { return match_.get(); }
  bool InMatch() const override { return match_ && !over_; }
  int TurnPn() const override { return match_ ? match_->turn() : 0; }
  /// How often the player's table was laid out for him again: resumed sessions and asks for the room's state.
  int RestoresOf(std::int64_t uid) const {
    const auto found = restores_.find(uid);
    return found == restores_.end() ? 0 : found->second;
  }

  void OnJoin(XarnPlayer& player) override;
  void OnCommand(XarnPlayer& player, int cmd, const json::Value& parameters) override;
  void OnRestore(XarnPlayer& player) override;

 protected:
  bool StartsByItself() const override { return true; }

 private:
  void Deal() override;
  void OnTurnExpired() override;
  void OnBotTurn() override;
  // The money at a hold'em table.
  std::vector<HandSeat> HandSeats() const override;
  void FoldLeaver(int pn) override;
  std::int64_t PutInHand() const override;
  void TellMoney(XarnPlayer* to, std::int64_t uid, std::int64_t brought, std::int64_t total) const override;
  BuyIn BuyInBets() const override;

  void Act(int cmd, int pn, std::int64_t coins, XarnPlayer* asker);
  void AfterMove();
  void AnnounceTurn();
  void TellOptions(XarnPlayer& player) const;
  void ShowPots();
  void NextStreet();
  void End();
  json::Object Options(const HoldemPlayer& player) const;
  std::pair<int, std::int64_t> BotChoice(int pn);

  std::unique_ptr<HoldemMatch> match_;
  std::optional<ScriptedDeal> scripted_;
  std::map<std::int64_t, int> restores_;
  std::optional<json::Value> lastResult_;
  TimerId streetTimer_ = 0;
  std::optional<double> nextHandAfter_;
  bool over_ = false;
  BotMode bots_ = BotMode::ByCards;
  bool raiseNext_ = false;
};

}  // namespace ZUVI::sandbox::poker
