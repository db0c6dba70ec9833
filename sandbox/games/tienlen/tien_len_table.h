// A TienLen table of the sandbox, on the card-table base: it deals, checks every play with the card rules, plays for
// its bots, and reports each play, turn, cut and result as the TienLen client reads them.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "sandbox/games/cards/card_table.h"
#include "sandbox/games/tienlen/tien_len_match.h"

namespace ZUVI::sandbox::tienlen {

/// What a control command asks of the next deal.
enum class ForcedDeal { None, Leading, Following, FourPairs, InstantWin };
/// The first seat's hand of a forced deal; empty for none.
Cards ForcedHand(ForcedDeal deal);

class TienLenTable : public CardTable {
 public:
  using CardTable::CardTable;

  void ForceDeal(ForcedDeal deal) { forced_ = deal; }
  void RefuseNext(std::string text) { refuseNext_ = std::move(text); }
  const TienLenMatch* match() const { return match_.get(); }
  bool InMatch() const override { return match_ && !match_->ended(); }

  void OnJoin(XarnPlayer& player) override;
  void OnStand(XarnPlayer& player, int seat) override;
  void OnCommand(XarnPlayer& player, int cmd, const json::Value& parameters) override;
  void OnRestore(XarnPlayer& player) override;

 private:
  void Deal() override;
  void OnTurnExpired() override;
  void OnBotTurn() override;
  std::unique_ptr<TienLenMatch> MakeMatch();
  void After(const Outcome& outcome, int actor, bool played, const Cards& cards);
  void AnnounceTurn(int pn, bool roundEnded);
  void ArmTurn();
  void End();
  XarnPlayer* PlayerOf(const Hand& hand) const { return CardTable::PlayerOf(hand.uid); }

  std::unique_ptr<TienLenMatch> match_;
  std::int64_t lastWinner_ = 0;
  ForcedDeal forced_ = ForcedDeal::None;
  std::optional<std::string> refuseNext_;
};

}  // namespace ZUVI::sandbox::tienlen
