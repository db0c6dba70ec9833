// One Phom match as the server plays it: nine cards each and ten for the one who leads, four rounds of drawing or
// eating the last discard and discarding, the lay-down turn of each player's fourth round with the cards he sends
// to the melds of others, swapping an eaten meld, U, and the coins that eats and the final standing move. No sockets
// and no clock, so that it is tested by table; the table turns its outcomes into records.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/random.h"
#include "cardrules/card.h"

namespace ZUVI::sandbox::phom {

using CARD::Cards;
using CARD::Combinations;

inline constexpr int kHandSize = 9;
inline constexpr int kRounds = 4;

/// Where the player whose turn it is stands; its number is the `na` that the client is told.
enum class Stage {
  Draw = 1,     ///< Draw, or eat the last discard.
  Discard = 2,  ///< Discard one card.
  LayDown = 4,  ///< Lay melds down, in the fourth round.
  Send = 7,     ///< Send cards to the others' laid melds, or pass.
};

struct Meld {
  int id = 0;
  Cards cards;     ///< Sorted.
  int eaten = -1;  ///< The discard that was eaten into it; -1 for none.
  int pn = 0;      ///< Whose it is.
};

struct Player {
  std::int64_t uid = 0;
  int seat = 0;
  int pn = 0;               ///< From 1, in seat order.
  Cards hand;               ///< Held outside every meld, sorted.
  std::vector<Meld> eaten;  ///< Eaten melds, until they are laid down.
  std::vector<int> laid;    ///< The ids of the melds he laid down.
  Cards row;                ///< His discards on the table, in order; an eaten one leaves it.
  int discards = 0;         ///< Every discard he made, eaten ones too.
  bool laidDown = false;    ///< Has had his lay-down.
  int layOrder = 0;         ///< 1 for the first to lay down; breaks a tie of points.
  bool quit = false;
  bool u = false;
  int eats = 0;       ///< Discards he ate.
  int eatenFrom = 0;  ///< His discards that were eaten.
  int lastEats = 0;   ///< Of those, in the eater's fourth round.
  int lastEatenFrom = 0;
};

/// Coins that one player owes another.
struct Transfer {
  int fromPn = 0;
  int toPn = 0;
  std::int64_t coins = 0;
};

/// What a request asks of the match.
struct Action {
  enum Kind { Draw, Eat, Discard, LayDown, Send, Pass, Swap, U } kind = Draw;
  Cards cards{};  ///< The discard; the hand's cards of an eat; the cards laid down; a swapped meld as it is to be.
  int meld = 0;   ///< The eaten meld of a swap.
  std::vector<std::pair<int, Cards>> sends{};  ///< Meld id and cards.
};

struct Outcome {
  bool accepted = false;
  std::string refusal{};
  int card = -1;             ///< Drawn or discarded.
  Meld meld{};               ///< Formed by an eat; a swapped meld after the swap.
  Meld before{};             ///< A swapped meld before the swap.
  std::vector<Meld> laid{};  ///< Laid down; for U, the melds of the hand.
  std::vector<std::pair<int, Cards>> sent{};
  std::optional<Transfer> transfer{};  ///< What an eat costs the discarder.
  bool mayDeclareU = false;            ///< The player could declare U now.
  bool ended = false;
  int nextPn = 0;
  Stage nextStage = Stage::Draw;
};

/// A player's place at the end.
struct Standing {
  int pn = 0;
  int rank = 0;  ///< From 1.
  int points = 0;
  bool mom = false;  ///< Laid no meld down.
};

class PhomMatch {
 public:
  /// The players in seat order, each with his hand; `deck` is drawn from the front; `firstPn` leads with ten cards.
  /// `rounds` shortens the match for scripted deals.
  PhomMatch(std::vector<Player> players, Cards deck, int firstPn, std::int64_t bet, int rounds = kRounds);
  /// A shuffled deal to the users in seat order.
  static PhomMatch Deal(const std::vector<std::pair<std::int64_t, int>>& seated, int firstPn, std::int64_t bet,
                        Random& random);

  const std::vector<Player>& players() const { return players_; }
  const Player* ByPn(int pn) const;
  const Player* Of(std::int64_t uid) const;
  const std::vector<Meld>& table() const { return table_; }
  int firstPn() const { return firstPn_; }
  int turnPn() const { return turnPn_; }
  Stage stage() const { return stage_; }
  /// The one who played before the player on turn.
  int previousPn() const;
  int deckLeft() const { return static_cast<int>(deck_.size()) - drawn_; }
  /// The discard that the player on turn may still eat; -1 when there is none.
  int lastDiscard() const { return lastDiscard_; }
  int round() const;
  /// The player on turn plays his lay-down turn.
  bool LayDownTurn() const;
  bool ended() const { return ended_; }
  std::int64_t bet() const { return bet_; }

  /// Anything a player asks; refused unless it fits the turn.
  Outcome Apply(int pn, const Action& action);
  /// A player who leaves: he is out, and pays as the last at the end.
  Outcome Quit(int pn);
  /// What a bot does now, or what the server does for a player whose time ran out (`eager` false: no eat, no U).
  Action Choice(bool eager) const;
  /// What the player on turn may send to the others' melds after laying down; one card always stays to discard.
  std::vector<std::pair<int, Cards>> Sendable(int pn) const;
  /// His melds would hold every card but the one to discard.
  bool CanDeclareU(int pn) const;

  /// Once ended: every player's place, in play-number order.
  std::vector<Standing> Standings() const;
  /// Once ended: what each pays the winner.
  std::vector<Transfer> Settlement() const;

 private:
  Player* Find(int pn);
  Outcome Draw(Player& player);
  Outcome Eat(Player& player, const Cards& cards);
  Outcome Discard(Player& player, int card);
  Outcome LayDown(Player& player, const Cards& cards);
  Outcome Send(Player& player, const std::vector<std::pair<int, Cards>>& sends);
  Outcome Pass(Player& player);
  Outcome Swap(Player& player, int id, const Cards& cards);
  Outcome DeclareU(Player& player);
  /// After the draw or eat: lay down in the fourth round, discard before.
  Outcome AfterTaking(Player& player, Outcome outcome);
  /// After laying down or sending: an empty hand ends the match.
  Outcome Continue(Player& player, Outcome outcome);
  void StartTurn(int pn);
  int NextActive(int after) const;
  int ActiveCount() const;
  Combinations EatenMelds(const Player& player) const;
  Meld* LaidMeld(int id);

  std::vector<Player> players_;
  Cards deck_;
  int drawn_ = 0;
  int firstPn_;
  std::int64_t bet_;
  int rounds_;
  int turnPn_;
  Stage stage_ = Stage::Discard;
  int lastDiscard_ = -1;
  int lastDiscarderPn_ = 0;
  std::vector<Meld> table_;  ///< Laid melds, in the order they were laid.
  int nextMeldId_ = 1;
  int laidCount_ = 0;
  int uPn_ = 0;
  bool ended_ = false;
};

}  // namespace ZUVI::sandbox::phom
