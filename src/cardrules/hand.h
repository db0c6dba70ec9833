// A checked set of cards, with the counting and the searches that all the games share.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "cardrules/card.h"

namespace ZUVI::CARD {

/// Ranks that follow each other, from `first` up. Past the highest rank a run goes on with the lowest.
struct Run {
  int first = 0;
  int length = 0;

  int RankAt(int step) const { return (first + step) % kRankCount; }
  std::uint64_t RankMask() const;
};

class Hand {
 public:
  /// Nothing when an index repeats or is no card. The hand refers to `cards`, which must outlive it.
  static std::optional<Hand> Read(std::span<const int> cards);

  std::span<const int> cards() const { return cards_; }
  int Size() const { return static_cast<int>(cards_.size()); }
  /// Bit i for card i.
  std::uint64_t CardMask() const { return cardMask_; }
  /// Bit r for each rank of which at least `copies` are held.
  std::uint64_t RankMask(int copies = 1) const;
  int RankCount(int copies = 1) const;
  int CountOf(int rank) const;
  bool IsOneSuit() const;
  /// The ranks in the order in which each is first met.
  std::vector<int> Ranks() const;

  /// Every choice of `size` cards of `rank`; higher suits come first, within a choice and among them.
  Combinations Sets(int rank, int size) const;
  /// The sets of every rank, rank by rank in hand order.
  Combinations Sets(int size) const;
  bool Holds(Run run, int copies) const;
  /// Every way to take `copies` cards from each rank of `run`. The choice for the first rank changes fastest.
  Combinations Runs(Run run, int copies) const;

 private:
  Hand(std::span<const int> cards, std::uint64_t cardMask) : cards_(cards), cardMask_(cardMask) {}

  std::span<const int> cards_;
  std::uint64_t cardMask_;
};

void Append(Combinations& to, Combinations more);

}  // namespace ZUVI::CARD
