// A shedding match as the server plays it, whatever the game: the deal, whose turn it is, passes, rounds and the
// order in which hands run out. A game says what may be laid, what it costs and what its bots play. No sockets and
// no clock, so that it is tested by table and shared by the bots.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/random.h"
#include "cardrules/card.h"

namespace ZUVI::sandbox::shedding {

using CARD::Cards;

struct Hand {
  std::int64_t uid = 0;
  int seat = 0;
  int pn = 0;  ///< From 1, in seat order.
  Cards cards;
  bool passed = false;  ///< Out of this round.
  int place = 0;        ///< From 1 once the hand is empty.
};

/// A play that beat another for coins on the spot: the beaten player pays the one who beat him.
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

/// The users at the table in seat order, with their seats.
using Seats = std::vector<std::pair<std::int64_t, int>>;

class SheddingMatch {
 public:
  virtual ~SheddingMatch() = default;

  const std::vector<Hand>& hands() const { return hands_; }
  const Hand* Of(std::int64_t uid) const;
  const Hand* ByPn(int pn) const;
  int turnPn() const { return turnPn_; }
  int firstPn() const { return firstPn_; }
  const Cards& table() const { return table_; }
  int tablePn() const { return tablePn_; }
  bool ended() const { return ended_; }

  Outcome Play(int pn, Cards cards);
  Outcome Pass(int pn);
  /// What the player on turn does when the time runs out: the lowest card when leading, else a pass.
  Outcome TimeOut();
  /// A player who left is out: their cards count as lost.
  Outcome Forfeit(int pn);
  /// The first place, for the next match's lead.
  std::int64_t Winner() const;

  /// Each player's coin change; zero-sum. In seat order once the match has ended.
  virtual std::vector<std::int64_t> Settlement() const = 0;
  /// What a bot plays now; a pass (empty) when it will not or cannot follow.
  virtual Cards BotChoice() const = 0;

 protected:
  /// Sorts each hand and numbers the players in the order given. With `firstOutEnds` the match ends as soon as one
  /// hand is empty, else when one hand is left.
  SheddingMatch(std::vector<Hand> hands, std::int64_t bet, bool firstOutEnds);
  /// `cardsEach` cards from a shuffled deck to each of `seated`.
  static std::vector<Hand> Deal(const Seats& seated, Random& random, int cardsEach);
  /// The player who holds the lowest card.
  int LowestHolder() const;
  void Start(int firstPn);
  /// Why these cards (sorted, held by the player on turn) may not be laid now; nothing when they may. A cut that
  /// the play makes goes into `outcome`.
  virtual std::optional<std::string> Judge(const Cards& cards, Outcome& outcome) = 0;
  /// The match ends now: `pn` takes the first place and the others follow in seat order.
  void EndWith(int pn);

  Hand* Find(int pn);
  /// Out of turn: a player who may take the turn from the one on it.
  void GiveTurn(int pn) { turnPn_ = pn; }
  std::int64_t bet() const { return bet_; }

 private:
  int NextActive(int after) const;
  int Remaining() const;
  Outcome Advance(Outcome outcome, int actor);
  void Finish(Hand& hand);

  std::vector<Hand> hands_;
  std::int64_t bet_;
  bool firstOutEnds_;
  int firstPn_ = 1;
  int turnPn_ = 1;
  Cards table_;
  int tablePn_ = 0;
  int nextPlace_ = 1;
  bool ended_ = false;
};

}  // namespace ZUVI::sandbox::shedding
