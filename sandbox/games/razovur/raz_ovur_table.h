// A RazOvur table of the sandbox: it starts by itself once two sit, deals thirteen cards with the special hand they
// hold and the suggestions of its own arranger, takes every player's order, done, re-arrange and declaration, lets its
// bots arrange as suggested, and at the end of the time (or once all are done) sends the view of all the rows before
// the result. The next match waits for every human's "gecr" (30 s at the most).
#pragma once

#include <memory>
#include <optional>
#include <set>

#include "sandbox/games/cards/card_table.h"
#include "sandbox/games/razovur/raz_ovur_match.h"
#include "xarn/protocol/extension_records.h"

namespace ZUVI::sandbox::razovur {

/// What a control command asks of the next deal for the player.
enum class ForcedDeal {
  Fouled,   ///< Laid as dealt, a pair on top over a weaker middle: fouled until two cards change places.
  Special,  ///< Six pairs, a special hand to declare.
  Plain,    ///< A hand with no special hand.
};
Cards ForcedHand(ForcedDeal deal);

class RazOvurTable : public CardTable {
 public:
  using CardTable::CardTable;

  void ForceDeal(ForcedDeal deal) { forced_ = deal; }
  bool InMatch() const override { return match_ && !match_->ended(); }
  const RazOvurMatch* match() const { return match_.get(); }

  void OnJoin(XarnPlayer& player) override;
  /// A user who sits while the last result is still being shown does not start the next match before its time.
  void OnSit(XarnPlayer& player) override;
  void OnCommand(XarnPlayer& player, int cmd, const json::Value& parameters) override;
  void OnRestore(XarnPlayer& player) override;
  void OnEndMatch(XarnPlayer& player) override;

 private:
  void Deal() override;
  void OnTurnExpired() override { Showdown(); }
  void OnBotTurn() override;
  bool StartsByItself() const override { return true; }
  void Showdown();
  /// Once everybody is done the showdown need not wait for the time.
  void ShowdownWhenAllDone();
  void Answer(XarnPlayer& player, int cmd, const json::Value& content, bool everyone);

  std::unique_ptr<RazOvurMatch> match_;
  std::optional<ForcedDeal> forced_;
  std::optional<XARN::XarnMathResultInfoContent> lastResult_;
};

}  // namespace ZUVI::sandbox::razovur
