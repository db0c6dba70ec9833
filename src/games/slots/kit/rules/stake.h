// The bet of a line slot: a number of lines and a bet per line, each chosen from a list.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace ZUVI::SLOTS {

class BetLadder {
 public:
  /// Neither list may be empty; an empty one is taken as {1}.
  BetLadder(std::vector<int> lineCounts, std::vector<int> bets);

  const std::vector<int>& lineCounts() const { return lineCounts_; }
  const std::vector<int>& bets() const { return bets_; }
  int lineIndex() const { return lineIndex_; }
  int betIndex() const { return betIndex_; }

  int Lines() const { return lineCounts_[lineIndex_]; }
  int BetPerLine() const { return bets_[betIndex_]; }
  std::int64_t Total() const { return TotalAt(lineIndex_, betIndex_); }
  std::int64_t TotalAt(int lineIndex, int betIndex) const;

  /// A choice that the coins cover, equal counting as covered. Outside the lists, false.
  bool CanAfford(int lineIndex, int betIndex, std::int64_t coins) const;
  /// A spin needs strictly more coins than its total, and at least `minimum`.
  bool CanSpin(std::int64_t coins, std::int64_t minimum) const { return coins > Total() && coins >= minimum; }

  // The neighbours of the current choice; both lists wrap round at their ends.
  int NextLineIndex() const { return (lineIndex_ + 1) % Size(lineCounts_); }
  int PreviousLineIndex() const { return (lineIndex_ + Size(lineCounts_) - 1) % Size(lineCounts_); }
  int NextBetIndex() const { return (betIndex_ + 1) % Size(bets_); }
  int PreviousBetIndex() const { return (betIndex_ + Size(bets_) - 1) % Size(bets_); }
  int LastLineIndex() const { return Size(lineCounts_) - 1; }
  int LastBetIndex() const { return Size(bets_) - 1; }

  /// Ignores an index outside its list.
  void Choose(int lineIndex, int betIndex);
  /// One step down: the bet per line while it can fall, then the lines. False, with nothing changed, at the floor.
  bool StepDown();
  void Floor() { Choose(0, 0); }
  /// The choice that gives `lines` at `total`, as the server reports a pending series. False, with nothing changed,
  /// when the lists hold no such choice.
  bool Restore(int lines, std::int64_t total);

 private:
  static int Size(const std::vector<int>& list) { return static_cast<int>(list.size()); }

  std::vector<int> lineCounts_;
  std::vector<int> bets_;
  int lineIndex_ = 0;
  int betIndex_ = 0;
};

}  // namespace ZUVI::SLOTS
