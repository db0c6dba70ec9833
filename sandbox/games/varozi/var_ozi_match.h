// One VarOzi match as the server plays it: ten cards each, plays judged by the VarOzi rules, a four of a kind that
// chops a single 2 (and two fours a pair of 2s) for coins on the spot, the first hand out wins and the others pay a bet
// for every card left. A deal may win at once; a player who announced wins or pays ten bets from every other.
#pragma once

#include "sandbox/games/shedding/shedding_match.h"

namespace ZUVI::sandbox::varozi {

using shedding::Hand;
using shedding::Outcome;

class VarOziMatch final : public shedding::SheddingMatch {
 public:
  static constexpr int kCardsEach = 10;
  /// What an announcement wins or costs, in bets, from or to every other player.
  static constexpr int kAnnounceBets = 10;

  /// The holder of the lowest card leads.
  VarOziMatch(const shedding::Seats& seated, std::int64_t bet, Random& random);
  /// For tests and scripted deals: the hands as given, in seat order. `instantKind` forces that instant win on the
  /// hand of user `instantUid`.
  VarOziMatch(std::vector<Hand> hands, std::int64_t bet, int firstPn, int instantKind = 0, std::int64_t instantUid = 0);

  /// The player whose deal won at once, and its kind; 0 for none.
  int instantWinner() const { return instantWinner_; }
  int instantKind() const { return instantKind_; }
  /// Player `pn` announces; false once someone has.
  bool Announce(int pn);
  int announcer() const { return announcer_; }
  /// The 2s and fours of a kind that `pn` chopped.
  int ChoppedBy(int pn) const;

  std::vector<std::int64_t> Settlement() const override;
  CARD::Cards BotChoice() const override;

  /// The kind of instant win a hand of ten holds: 2 five pairs, 4 one colour, 5 four 2s, 6 a run of ten; 0 none.
  static int InstantKind(const CARD::Cards& hand);

 private:
  std::optional<std::string> Judge(const CARD::Cards& cards, Outcome& outcome) override;
  void CheckInstantWin(int forced, std::int64_t forcedUid);

  int instantWinner_ = 0;
  int instantKind_ = 0;
  int announcer_ = 0;
  std::vector<int> chops_;  ///< By player number - 1.
};

}  // namespace ZUVI::sandbox::varozi
