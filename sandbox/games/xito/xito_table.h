// A XiTo table of the sandbox, on the card-table base: the money that each player brings (the bots bring ten bets),
// the dealer that the clients are told of ("du"), a hand of stud dealt and bet as `StudMatch` judges it, the bots'
// and the clock's moves, the show-down's result, and the hand shown to whoever walks in or comes back.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "sandbox/games/cards/card_table.h"
#include "sandbox/games/xito/stud_match.h"

namespace ZUVI::sandbox::xito {

/// A deal made to order: each hand's five cards in the server's order (up, down, then the three to come), the seated
/// humans first, then the bots, each in seat order. A hand not given is dealt from what is left.
struct ScriptedDeal {
  std::vector<std::vector<int>> hands;
};
BOOST_DESCRIBE_STRUCT(ScriptedDeal, (), (hands))

class XiToTable : public CardTable {
 public:
  using CardTable::CardTable;

  void Script(ScriptedDeal deal);
  enum class BotMode { ByCards, Raise, Fold };
  /// How the bots (and an autoplayed player) play: by their cards, with chance, each raising once a round, or
  /// folding to any bet.
  void SetBots(BotMode mode) { bots_ = mode; }
  const StudMatch* match() const { return match_.get(); }
  /// From the deal until its result is out.
  bool InMatch() const override { return match_ && !over_; }
  /// The money that the player brought to this table; 0 for none.
  std::int64_t MoneyOf(std::int64_t uid) const;

  void OnOpen() override;
  void OnJoin(XarnPlayer& player) override;
  void OnSit(XarnPlayer& player) override;
  void OnStand(XarnPlayer& player, int seat) override;
  void OnLeave(XarnPlayer& player) override;
  void OnCommand(XarnPlayer& player, int cmd, const json::Value& parameters) override;
  void OnRestore(XarnPlayer& player) override;

 private:
  void Deal() override;
  void OnTurnExpired() override;
  void OnBotTurn() override;

  void TopUp(XarnPlayer& player, std::int64_t uid, std::int64_t coins);
  /// A move of the player on turn; `asker` is the human whose request it is, null for the server's own.
  void Act(int cmd, int pn, std::int64_t coins, XarnPlayer* asker);
  void Report(int cmd, int pn, const Move& move);
  void AfterMove();
  void NextCard();
  void End();
  void TellDealer() const;
  void ShowMoney(XarnPlayer& player) const;
  XarnPlayer* PlayerOfPn(int pn) const;
  json::Object MidGame(std::int64_t viewer) const;
  /// A bot's move: what it does and, for a raise, how much.
  std::pair<int, std::int64_t> BotChoice(int pn);
  /// The player's money goes back from the table to his wallet.
  void CashOut(XarnPlayer& player);

  std::unique_ptr<StudMatch> match_;
  std::optional<ScriptedDeal> scripted_;
  std::map<std::int64_t, std::int64_t> money_;
  TimerId cardTimer_ = 0;
  bool over_ = false;
  /// Who left during the hand, with the money he took home: what its result still pays him goes to his wallet.
  std::map<std::int64_t, std::int64_t> left_;
  BotMode bots_ = BotMode::ByCards;
};

}  // namespace ZUVI::sandbox::xito
