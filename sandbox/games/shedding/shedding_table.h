// A shedding game's table in the sandbox, on the card-table base: it deals, checks every play with the game's match,
// plays for its bots and for a turn whose time runs out, and reports each play, pass, turn and result in the
// shedding games' records. A game says how its match is made and scored, and what else its table does.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "sandbox/games/cards/card_table.h"
#include "sandbox/games/shedding/shedding_match.h"

namespace ZUVI::sandbox::shedding {

/// A deal made to order: the first human seat's hand; the others share the rest of the deck. With `follow` the seat
/// before the player's leads a lone 3 of clubs, so that the player's first turn follows a single. With `toBot` the
/// bot of that number (1 the first seated) gets the hand instead.
struct ForcedHand {
  Cards cards;
  bool follow = false;
  int toBot = 0;
};

class SheddingTable : public CardTable {
 public:
  using CardTable::CardTable;

  void ForceDeal(ForcedHand hand) { forced_ = std::move(hand); }
  void RefuseNext(std::string text) { refuseNext_ = std::move(text); }
  const SheddingMatch* match() const { return match_.get(); }
  bool InMatch() const override { return match_ && !match_->ended(); }

  void OnJoin(XarnPlayer& player) override;
  void OnStand(XarnPlayer& player, int seat) override;
  void OnCommand(XarnPlayer& player, int cmd, const json::Value& parameters) override;
  void OnRestore(XarnPlayer& player) override;

 protected:
  /// A match of the seated users, in seat order.
  virtual std::unique_ptr<SheddingMatch> MakeMatch(const Seats& seated) = 0;
  /// A match of the hands as given, in seat order, that `firstPn` leads.
  virtual std::unique_ptr<SheddingMatch> MakeMatch(std::vector<Hand> hands, int firstPn) = 0;
  /// One player's entry in the result text, its fields joined by ",".
  virtual std::string ResultFields(const Hand& hand, const std::string& name, std::int64_t change) const = 0;
  /// The whole result text; some games end it with a "|".
  virtual std::string ResultText(std::string rmi) const { return rmi; }
  /// The deal went out; false when the deal itself ended the match.
  virtual bool AfterDeal() { return true; }
  /// A play or pass went out and the next turn was announced.
  virtual void AfterTurn() {}
  /// A request of the game's own; false for one that it does not know.
  virtual bool OnGameCommand(XarnPlayer& player, const Hand* hand, int cmd, const json::Value& parameters) {
    return false;
  }
  /// Someone came in while a match runs.
  virtual void ShowRunningMatch(XarnPlayer& player) = 0;
  /// The cards each player is dealt, and so a hand made to order holds.
  virtual int CardsEach() const { return 13; }
  /// The game's plays and passes name the player who sends them (`pn`), which must be the sender's.
  virtual bool RequestsNamePlayer() const { return true; }
  /// A cut names the players by their player numbers instead of their seats.
  virtual bool CutsByPlayer() const { return false; }
  /// The first turn is armed with the deal; a game that opens its match otherwise arms it with `AnnounceTurn`.
  virtual bool ArmsFirstTurn() const { return true; }
  /// Whom the result names as the one to start the next match (`du`); -1 for nobody.
  virtual std::int64_t StarterAfterResult() const { return -1; }
  /// The result's rows and text went out, before the next start is scheduled.
  virtual void AfterResult() {}

  SheddingMatch* runningMatch() { return InMatch() ? match_.get() : nullptr; }
  std::int64_t lastWinner() const { return lastWinner_; }
  void AnnounceTurn(int pn, bool roundEnded);
  void End();
  XarnPlayer* PlayerOf(const Hand& hand) const { return CardTable::PlayerOf(hand.uid); }

 private:
  void Deal() override;
  void OnTurnExpired() override;
  void OnBotTurn() override;
  std::unique_ptr<SheddingMatch> Make(std::optional<ForcedHand> forced);
  void After(const Outcome& outcome, int actor, bool played, const Cards& cards);
  void ArmTurn();

  std::unique_ptr<SheddingMatch> match_;
  std::int64_t lastWinner_ = 0;
  std::optional<ForcedHand> forced_;
  std::optional<std::string> refuseNext_;
};

}  // namespace ZUVI::sandbox::shedding
