// The statistics board of the rounds that this table has shown: a bead a round, the big road of player and banker
// runs with ties counted on their last mark, the big eye boy, small road and cockroach pig that compare the big
// road's column lengths, the marks that each of them would add if the next round went to the player or the banker,
// and the cards of every recorded round. The board restarts as a whole when one of its grids is full.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "games/table/baccarat/rules/baccarat_rules.h"

namespace ZUVI::XARN::Baccarat {

/// Blue and red marks of the derived roads; none where a road would add no mark.
enum class RoadColour : int { None = 0, Blue = 1, Red = 2 };

struct Bead {
  int main = 0;  ///< kPlayer, kBanker, kTie, or 0 when the round named none of them.
  bool playerPair = false;
  bool bankerPair = false;
};
/// The last of player, banker and tie in `winners` is the round's mark; the pairs add their markers.
Bead BeadOf(std::span<const int> winners);

struct BigRoadMark {
  int side = 0;  ///< kPlayer or kBanker.
  int ties = 0;  ///< Ties that followed it.
};

struct Cell {
  int column = 0;
  int row = 0;
  bool operator==(const Cell&) const = default;
};

/// Columns of marks, each from the top row down, and the cell of the last mark placed.
template <typename Mark>
struct Road {
  std::vector<std::vector<Mark>> columns;
  Cell cursor;

  /// The mark at the cursor, if the road has one there.
  const Mark* Last() const {
    if (columns.empty() || cursor.column >= static_cast<int>(columns.size())) return nullptr;
    const auto& column = columns[static_cast<std::size_t>(cursor.column)];
    return cursor.row < static_cast<int>(column.size()) ? &column[static_cast<std::size_t>(cursor.row)] : nullptr;
  }
  int Length(int column) const {
    return column >= 0 && column < static_cast<int>(columns.size())
               ? static_cast<int>(columns[static_cast<std::size_t>(column)].size())
               : 0;
  }
  std::size_t Marks() const {
    std::size_t marks = 0;
    for (const auto& column : columns) marks += column.size();
    return marks;
  }
};

/// Big eye boy, small road and cockroach pig compare a column with the one 1, 2 and 3 columns before it.
inline constexpr int kDerivedRoads = 3;

struct RoundCards {
  std::vector<int> player;  ///< Card ids in dealing order; an id below 0 is a card not drawn.
  std::vector<int> banker;
};

/// The history panel's place among the recorded rounds and which of its step buttons show.
struct HistoryCursor {
  int index = 0;
  bool previous = false;
  bool next = false;
};

class RoadBoard {
 public:
  static constexpr int kRows = 7;
  static constexpr int kColumns = 27;

  /// `beads` is the bead plate's capacity.
  explicit RoadBoard(int beads = 60);

  /// Records one round: its winning areas and its cards. Returns true when the round restarted the board.
  bool Record(std::span<const int> winners, const RoundCards& cards);
  void Clear();

  int BeadCapacity() const { return capacity_; }
  const std::vector<Bead>& Beads() const { return beads_; }
  const Road<BigRoadMark>& BigRoad() const { return bigRoad_; }
  /// k = 1, 2, 3.
  const Road<RoadColour>& Derived(int k) const { return derived_[static_cast<std::size_t>(k - 1)]; }
  /// The marks of the three roads if the next round went to `side` (kPlayer or kBanker).
  const std::array<RoadColour, kDerivedRoads>& Ask(int side) const { return side == kPlayer ? askPlayer_ : askBanker_; }

  const std::vector<RoundCards>& Rounds() const { return rounds_; }
  const HistoryCursor& History() const { return history_; }
  /// The round the history panel shows, if any.
  const RoundCards* Shown() const;
  void ShowPrevious();
  void ShowNext();

 private:
  enum class Step { Placed, Stopped, Restarted };
  Step PlaceOnBigRoad(int main);
  Step StepDerived(int k);
  void UpdateAsk(int side);
  void RefreshHistory();

  int capacity_;
  std::vector<Bead> beads_;
  Road<BigRoadMark> bigRoad_;
  std::array<Road<RoadColour>, kDerivedRoads> derived_;
  std::array<RoadColour, kDerivedRoads> askPlayer_{};
  std::array<RoadColour, kDerivedRoads> askBanker_{};
  std::vector<RoundCards> rounds_;
  HistoryCursor history_;
  std::vector<int> restarting_;  ///< The round that overflowed, recorded again on the fresh board.
};

}  // namespace ZUVI::XARN::Baccarat
