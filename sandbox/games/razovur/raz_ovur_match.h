// One RazOvur match as the server plays it: thirteen cards each, the special hands a deal may hold, the arrangement
// that its own arranger suggests, each player's arrangement and done, and the showdown: every row against the same
// row of every other player for a point, three more for winning all three, six from a fouled or unfinished hand, and
// six to a declared special hand. No sockets and no clock, so that it is tested by table and shared by the bots.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/random.h"
#include "cardrules/card.h"

namespace ZUVI::sandbox::razovur {

using CARD::Cards;

struct Player {
  std::int64_t uid = 0;
  int seat = 0;
  int pn = 0;
  Cards dealt;
  Cards order;  ///< The arrangement as last sent, in row order.
  bool done = false;
  bool declared = false;  ///< The special hand was declared.
  int special = 0;        ///< 10 to 18 for a special hand dealt; 0 for none.
};

/// One player's standing after the showdown, summed over the others.
struct Standing {
  std::array<int, 3> rows{};
  int scoop = 0;
  int aces = 0;
  int total = 0;
  bool fouled = false;
};

class RazOvurMatch {
 public:
  /// The users at the table in seat order, with their seats.
  using Seats = std::vector<std::pair<std::int64_t, int>>;

  RazOvurMatch(const Seats& seated, Random& random);
  /// The hands as given, in seat order.
  explicit RazOvurMatch(std::vector<Player> players);

  const std::vector<Player>& players() const { return players_; }
  const Player* Of(std::int64_t uid) const;
  bool ended() const { return ended_; }
  bool AllDone() const;

  /// Why the order may not be taken; nothing when it is.
  std::optional<std::string> Arrange(int pn, const Cards& order);
  std::optional<std::string> Done(int pn, const Cards& order);
  std::optional<std::string> Rearrange(int pn);
  std::optional<std::string> Declare(int pn);
  /// Ends the match; each player's standing, in seat order.
  std::vector<Standing> Showdown();

  /// The best arrangement that is not fouled, strongest rows from the bottom up; and another that keeps the middle row
  /// as strong as it can.
  static std::vector<Cards> Suggestions(const Cards& hand);
  /// The types of the three rows of an order.
  static std::array<int, 3> RowTypes(const Cards& order);
  static bool Fouled(const Cards& order);
  /// The special hand of thirteen cards: 12 six pairs, 13 a dragon, 14 a dragon of one suit, 15 to 18 by colour.
  static int SpecialOf(const Cards& hand);

 private:
  Player* Find(int pn);

  std::vector<Player> players_;
  bool ended_ = false;
};

}  // namespace ZUVI::sandbox::razovur
