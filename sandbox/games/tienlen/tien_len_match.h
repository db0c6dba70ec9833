// One TienLen match as the server plays it: what may be played, cuts, instant wins, places and coins.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/random.h"
#include "cardrules/card.h"
#include "sandbox/games/shedding/shedding_match.h"

namespace ZUVI::sandbox::tienlen {

using CARD::Cards;

using shedding::Cut;
using shedding::Hand;
using shedding::Outcome;

/// The kinds of instant win, as the client names them.
enum class InstantWin { None = 0, FourTwos = 1, Dragon = 2, SixPairs = 3, FivePairs = 4, FourThrees = 6 };
InstantWin InstantWinOf(const Cards& hand);

class TienLenMatch final : public shedding::SheddingMatch {
 public:
  /// Seats in order, and who led the match before (0 for none): that player leads again, else the holder of the
  /// lowest card.
  TienLenMatch(const shedding::Seats& seated, std::int64_t bet, Random& random, std::int64_t previousWinner = 0);
  /// For tests and forced deals: the hands as given, in seat order.
  TienLenMatch(std::vector<Hand> hands, std::int64_t bet, int firstPn);

  /// Set when the deal itself ended the match.
  std::optional<std::pair<int, InstantWin>> instantWin() const { return instantWin_; }

  /// Four consecutive pairs may cut a 2 out of turn: the holders of a set that beats the table.
  std::vector<int> CanTakeTurn() const;
  /// Gives the turn to `pn`, who holds such a set. False, changing nothing, otherwise.
  bool TakeTurn(int pn);

  /// With the cuts.
  std::vector<std::int64_t> Settlement() const override;
  /// The weakest play that is allowed, or a pass when following is not worth it.
  Cards BotChoice() const override;

 private:
  std::optional<std::string> Judge(const Cards& cards, Outcome& outcome) override;
  void CheckInstantWin();

  std::vector<Cut> cuts_;
  std::optional<std::pair<int, InstantWin>> instantWin_;
};

}  // namespace ZUVI::sandbox::tienlen
