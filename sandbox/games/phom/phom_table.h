// A Phom table of the sandbox, on the card-table base: the owner starts each match (a table that a bot owns starts
// by itself once its humans have seen the last result), the server judges every draw, eat, discard, lay-down, send,
// swap and U and plays for bots and for turns that run out, moves the coins of eats and of the final standing, and
// shows a running match to whoever walks in or comes back.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "games/cards/phom/protocol/phom_records.h"
#include "sandbox/games/cards/card_table.h"
#include "sandbox/games/phom/phom_match.h"

namespace ZUVI::sandbox::phom {

/// A deal made to order. Hands and the first player count the seated humans first, then the bots, each in seat
/// order; a hand not given, or empty, is dealt from what is left. The deck is drawn from the front, and what it does
/// not name follows, shuffled.
struct ScriptedDeal {
  std::vector<Cards> hands;
  Cards deck;
  int first = 0;
  int rounds = kRounds;
};
BOOST_DESCRIBE_STRUCT(ScriptedDeal, (), (hands, deck, first, rounds))

/// Deals made to order for the player, each led by whoever sits before him:
enum class Scene {
  Eat,         ///< His first turn eats the King of hearts with the Jack and Queen.
  Swap,        ///< He may eat the seven of hearts with two sevens or with the eight and nine; after eating with the
               ///< sevens, the eight and nine can swap them out.
  Choose,      ///< One round: his lay-down holds a set and a run that share a card.
  ChooseLong,  ///< As `Choose`, with a run of six cards.
  Send,        ///< One round: after laying down he may send two cards to the meld laid before him.
  U,           ///< His first draw makes him U.
};

class PhomTable : public CardTable {
 public:
  using CardTable::CardTable;

  /// Throws `CommandError` for a deal that cannot be made.
  void Script(ScriptedDeal deal);
  void Script(Scene scene);
  void RefuseNext(std::string text) { refuseNext_ = std::move(text); }
  /// A hostile server's lay-down: `melds` copies of one meld of three cards, by the first player, to every member.
  /// Throws `CommandError` without a match.
  void FloodLayDown(int melds);
  const PhomMatch* match() const { return match_.get(); }
  bool InMatch() const override { return match_ && !match_->ended(); }

  void OnJoin(XarnPlayer& player) override;
  void OnStand(XarnPlayer& player, int seat) override;
  void OnCommand(XarnPlayer& player, int cmd, const json::Value& parameters) override;
  void OnRestore(XarnPlayer& player) override;
  void OnEndMatch(XarnPlayer& player) override;

 private:
  void Deal() override;
  void OnTurnExpired() override;
  void OnBotTurn() override;

  PhomMatch Make();
  /// Plays the action for the player on turn; `asker` is the human whose request it is, null for the server's own.
  void Act(const Action& action, XarnPlayer* asker);
  void Refuse(XarnPlayer& asker, const Action& action, const std::string& why, bool complain);
  void Report(const Action& action, const Outcome& outcome, int pn);
  void ArmTurn();
  void OfferU(int pn);
  /// Pays what `transfer` asks, as far as the payer's coins go.
  void Pay(const Transfer& transfer);
  void End();
  XarnPlayer* PlayerOf(int pn) const;
  XARN::XarnMathDataPhom PlayerData(const Player& player, std::int64_t viewer) const;

  std::unique_ptr<PhomMatch> match_;
  std::optional<ScriptedDeal> scripted_;
  std::optional<std::string> refuseNext_;
  /// The last accepted discard, which a refusal repeats so that the client keeps what may be eaten.
  CARDS::PHOM::Response::PlayCardsContent lastPlay_;
  std::map<int, std::int64_t> changes_;  ///< By play number: the coins that the match moved.
  std::optional<XARN::XarnMathResultInfoContent> lastResult_;
  std::int64_t lastWinner_ = 0;
  std::set<std::int64_t> awaitingResult_;  ///< Humans who have not yet said that they saw the result.
  TimerId restartTimer_ = 0;
};

}  // namespace ZUVI::sandbox::phom
