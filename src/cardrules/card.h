// Cards as every game and the server know them: an index from 0 to 51, which is 4 * rank + suit.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace ZUVI::CARD {

inline constexpr int kSuitCount = 4;
inline constexpr int kRankCount = 13;
inline constexpr int kCardCount = kSuitCount * kRankCount;

using Cards = std::vector<int>;
using Combinations = std::vector<Cards>;

/// Spades, clubs, diamonds, hearts: weakest first.
enum class Suit { Bich, Chuon, Ro, Co };

constexpr bool IsCard(int index) { return index >= 0 && index < kCardCount; }

/// A hand as a deal gives it: `size` cards, each a card and none twice.
constexpr bool IsDealtHand(std::span<const int> cards, std::size_t size) {
  if (cards.size() != size) return false;
  std::uint64_t seen = 0;
  for (const int card : cards) {
    if (!IsCard(card) || (seen >> card & 1) != 0) return false;
    seen |= std::uint64_t{1} << card;
  }
  return true;
}

/// A card index; its suit is the same in every game.
class BaseCard {
 public:
  constexpr explicit BaseCard(int index) : index_(index) {}

  constexpr int GetIndex() const { return index_; }
  constexpr Suit GetSuit() const { return static_cast<Suit>(index_ % kSuitCount); }

 private:
  int index_;
};

/// A card index read with one game's order of ranks.
template <class Rank>
class GameCard : public BaseCard {
 public:
  constexpr explicit GameCard(int index) : BaseCard(index) {}
  constexpr GameCard(Rank rank, Suit suit) : BaseCard(static_cast<int>(rank) * kSuitCount + static_cast<int>(suit)) {}

  constexpr Rank GetRank() const { return static_cast<Rank>(GetIndex() / kSuitCount); }
};

/// The order of the shedding games, in which the 2 (the Heo) is highest.
enum class SheddingRank { _3, _4, _5, _6, _7, _8, _9, _10, _Jack, _Queen, _King, _Ace, _2 };

}  // namespace ZUVI::CARD
