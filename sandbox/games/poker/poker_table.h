// A Poker table of the sandbox, on the card-table base: the money each player brings (a bot twenty bets), a hand of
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

#include "sandbox/games/cards/card_table.h"
#include "sandbox/games/poker/holdem_match.h"

namespace ZUVI::sandbox::poker {

/// A deal made to order: the hole cards of the seated humans first, then the bots, in seat order, and the table's
/// five cards; what it leaves out comes from the shuffled deck.
struct ScriptedDeal {
  std::vector<std::vector<int>> holes;
  std::vector<int> board;
};
BOOST_DESCRIBE_STRUCT(ScriptedDeal, (), (holes, board))

class PokerTable : public CardTable {
 public:
  using CardTable::CardTable;

  void Script(ScriptedDeal deal);
  enum class BotMode { ByCards, Call, Raise };
  void SetBots(BotMode mode) { bots_ = mode; }
  const HoldemMatch* match() const { return match_.get(); }
  bool InMatch() const override { return match_ && !over_; }
  std::int64_t MoneyOf(std::int64_t uid) const;
  /// How often the player's table was laid out for him again: resumed sessions and asks for the room's state.
  int RestoresOf(std::int64_t uid) const {
    const auto found = restores_.find(uid);
    return found == restores_.end() ? 0 : found->second;
  }

  void OnOpen() override;
  void OnJoin(XarnPlayer& player) override;
  void OnSit(XarnPlayer& player) override;
  void OnStand(XarnPlayer& player, int seat) override;
  void OnLeave(XarnPlayer& player) override;
  void OnCommand(XarnPlayer& player, int cmd, const json::Value& parameters) override;
  void OnRestore(XarnPlayer& player) override;

 protected:
  bool StartsByItself() const override { return true; }

 private:
  void Deal() override;
  void OnTurnExpired() override;
  void OnBotTurn() override;

  void TopUp(XarnPlayer& player, std::int64_t coins);
  void Act(int cmd, int pn, std::int64_t coins, XarnPlayer* asker);
  void AfterMove();
  void AnnounceTurn();
  void TellOptions(XarnPlayer& player) const;
  void ShowPots();
  void NextStreet();
  void End();
  void CashOut(XarnPlayer& player);
  void ShowMoney(XarnPlayer& player) const;
  XarnPlayer* PlayerOfPn(int pn) const;
  json::Object Options(const HoldemPlayer& player) const;
  std::pair<int, std::int64_t> BotChoice(int pn);

  std::unique_ptr<HoldemMatch> match_;
  std::optional<ScriptedDeal> scripted_;
  std::map<std::int64_t, std::int64_t> money_;
  std::map<std::int64_t, int> restores_;
  /// Who left during the hand, with the money he took home: what its result still pays him goes to his wallet.
  std::map<std::int64_t, std::int64_t> left_;
  std::optional<json::Value> lastResult_;
  TimerId streetTimer_ = 0;
  bool over_ = false;
  BotMode bots_ = BotMode::ByCards;
};

}  // namespace ZUVI::sandbox::poker
