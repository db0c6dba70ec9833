// One TienLen match as the server plays it: the deal, whose turn it is, what may be played, passes, rounds, cuts,
// instant wins, places and coins. No sockets and no clock, so that it is tested by table and shared by the bots.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/random.h"
#include "cardrules/card.h"

namespace ZUVI::sandbox::tienlen {

using CARD::Cards;

struct Hand {
  std::int64_t uid = 0;
  int seat = 0;
  int pn = 0;  ///< From 1, in seat order.
  Cards cards;
  bool passed = false;  ///< Out of this round.
  int place = 0;        ///< From 1 once the hand is empty.
};

/// A cut: a play of 2s beaten by a set that may cut them. The cut player pays the cutter.
struct Cut {
  int cutterPn = 0;
  int cuttedPn = 0;
  std::int64_t coins = 0;
};

struct Outcome {
  bool accepted = false;
  std::string refusal{};  ///< Why not.
  std::optional<Cut> cut{};
  bool roundEnded = false;
  bool matchEnded = false;
  int nextPn = 0;
};

/// The kinds of instant win, as the client names them.
enum class InstantWin { None = 0, FourTwos = 1, Dragon = 2, SixPairs = 3, FivePairs = 4, FourThrees = 6 };
InstantWin InstantWinOf(const Cards& hand);

class TienLenMatch {
 public:
  /// Seats in order, and who led the match before (0 for none): that player leads again, else the holder of the
  /// lowest card.
  TienLenMatch(std::vector<std::pair<std::int64_t, int>> seated, std::int64_t bet, Random& random,
               std::int64_t previousWinner = 0);
  /// For tests and forced deals: the hands as given, in seat order.
  TienLenMatch(std::vector<Hand> hands, std::int64_t bet, int firstPn);

  const std::vector<Hand>& hands() const { return hands_; }
  const Hand* Of(std::int64_t uid) const;
  const Hand* ByPn(int pn) const;
  int turnPn() const { return turnPn_; }
  int firstPn() const { return firstPn_; }
  const Cards& table() const { return table_; }
  int tablePn() const { return tablePn_; }
  bool ended() const { return ended_; }
  /// Set when the deal itself ended the match.
  std::optional<std::pair<int, InstantWin>> instantWin() const { return instantWin_; }

  Outcome Play(int pn, Cards cards);
  Outcome Pass(int pn);
  /// What the player on turn does when the time runs out: the lowest card when leading, else a pass.
  Outcome TimeOut();
  /// Four consecutive pairs may cut a 2 out of turn: the holders of a set that beats the table.
  std::vector<int> CanTakeTurn() const;
  /// Gives the turn to `pn`, who holds such a set. False, changing nothing, otherwise.
  bool TakeTurn(int pn);
  /// A player who left is out: their cards count as lost.
  Outcome Forfeit(int pn);

  /// Each player's coin change, with the cuts; zero-sum. In seat order once the match has ended.
  std::vector<std::int64_t> Settlement() const;
  /// The winner, for the next match's lead.
  std::int64_t Winner() const;

  /// What a bot plays now: the weakest play that is allowed, or a pass (empty) when following is not worth it.
  Cards BotChoice() const;

 private:
  Hand* Find(int pn);
  void Start(int firstPn);
  int NextActive(int after) const;
  int Remaining() const;
  Outcome Advance(Outcome outcome, int actor);
  void Finish(Hand& hand);
  void CheckInstantWin();

  std::vector<Hand> hands_;
  std::int64_t bet_;
  int firstPn_ = 1;
  int turnPn_ = 1;
  Cards table_;
  int tablePn_ = 0;
  int nextPlace_ = 1;
  bool ended_ = false;
  std::vector<Cut> cuts_;
  std::optional<std::pair<int, InstantWin>> instantWin_;
};

}  // namespace ZUVI::sandbox::tienlen
