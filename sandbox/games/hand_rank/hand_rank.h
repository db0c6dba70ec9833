// What a poker hand is worth, for the sandbox's betting card tables: a card is 0..51, its rank card / 4 from the 2 (0)
// to the ace (12) and its suit card % 4. The ace also plays low in the straight A-2-3-4-5, the lowest straight.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace ZUVI::sandbox::hands {

enum class Category {
  HighCard = 1,
  Pair,
  TwoPairs,
  Trips,
  Straight,
  Flush,
  FullHouse,
  Quads,
  StraightFlush,
  RoyalFlush,
};

struct HandValue {
  Category category = Category::HighCard;
  /// The ranks that break a tie, most telling first: a pair's rank before its kickers; 5 high for the low straight.
  std::vector<int> ranks;
  /// The cards that make the hand, best first; for fewer than five cards all of them.
  std::vector<int> cards;

  std::strong_ordering operator<=>(const HandValue& other) const {
    if (const auto c = category <=> other.category; c != 0) return c;
    return ranks <=> other.ranks;
  }
  bool operator==(const HandValue& other) const { return category == other.category && ranks == other.ranks; }
};

inline int RankOf(int card) { return card / 4; }
/// Cards written as rank and suit, a space between them: "Ah Kd 2c" (ranks 23456789TJQKA, suits s c d h).
std::vector<int> ParseCards(std::string_view text);
inline int SuitOf(int card) { return card % 4; }

/// One to five cards. Straights and flushes take five; fewer cards rank by their pairs and high cards alone, as the
/// face-up cards of a stud hand do.
HandValue Rank(std::span<const int> cards);
/// The best five of five to seven cards.
HandValue Best(std::span<const int> cards);

/// What a player put in, and whether he can still win.
struct Stake {
  std::int64_t amount = 0;
  bool folded = false;
};
/// One pot: its coins and the players (indices of the stakes) who may win it.
struct Pot {
  std::int64_t coins = 0;
  std::vector<int> eligible;
};
/// The main pot and the side pots that stakes of different sizes make, smallest level first. Folded stakes fill the
/// pots and win none; a level that no live player reached goes to the pot below it.
std::vector<Pot> Pots(std::span<const Stake> stakes);
/// Each pot split among the best of its players (`better(a, b)`: a beats b), the odd coins to the first of them.
std::vector<std::int64_t> Payouts(std::span<const Pot> pots, int players,
                                  const std::function<std::strong_ordering(int, int)>& compare);

}  // namespace ZUVI::sandbox::hands
