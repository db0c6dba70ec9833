// One BigTwo match as the server plays it: plays judged by the BigTwo rules, the first hand out wins, and every other
// player pays a bet for each card left. A hand dealt with all four 2s wins at once.
#pragma once

#include "sandbox/games/shedding/shedding_match.h"

namespace ZUVI::sandbox::bigtwo {

using shedding::Hand;
using shedding::Outcome;

class BigTwoMatch final : public shedding::SheddingMatch {
 public:
  /// Thirteen cards each; the holder of the lowest card leads.
  BigTwoMatch(const shedding::Seats& seated, std::int64_t bet, Random& random);
  /// For tests and scripted deals: the hands as given, in seat order.
  BigTwoMatch(std::vector<Hand> hands, std::int64_t bet, int firstPn);

  /// The player whose deal won at once; 0 for none.
  int instantWinner() const { return instantWinner_; }

  std::vector<std::int64_t> Settlement() const override;
  /// Leading, the largest hand that holds the lowest card; following, the weakest play that beats the table.
  CARD::Cards BotChoice() const override;

 private:
  std::optional<std::string> Judge(const CARD::Cards& cards, Outcome& outcome) override;
  void CheckInstantWin();

  int instantWinner_ = 0;
};

}  // namespace ZUVI::sandbox::bigtwo
