/*
 * Turns round results into bead, big road and derived road grids, working from column lengths.
 * Record is the way in: it adds a bead and lets PlaceOnBigRoad advance the big road, after which
 * StepDerived and UpdateAsk read the lengths just changed. A grid overflow comes back up as
 * Step::Restarted, and Record then clears the board and replays the round. Beads and card records
 * grow in step, so one history index serves both.
 */
#include "games/table/baccarat/roads/road_board.h"

namespace ZUVI::XARN::Baccarat {
namespace {

template <typename Mark>
void OpenColumn(Road<Mark>& road) {
  // The cursor moves before its column exists, so the road is widened here before a mark is
  // pushed.
  if (static_cast<int>(road.columns.size()) <= road.cursor.column)
    road.columns.resize(static_cast<std::size_t>(road.cursor.column) + 1);
}

/// Where the next mark goes: down the same column for the same mark, else the top of the next column.
template <typename Mark, typename Same>
void Advance(Road<Mark>& road, Same same) {
  // On an empty road the cursor stays at column 0, row 0, where the first mark belongs.
  const Mark* last = road.Last();
  if (!last) return;
  if (same(*last)) {
    ++road.cursor.row;
  } else {
    ++road.cursor.column;
    road.cursor.row = 0;
  }
}

}  // namespace

Bead BeadOf(std::span<const int> winners) {
  Bead bead;
  for (const int id : winners) {
    if (id == kPlayer || id == kBanker || id == kTie) bead.main = id;
    if (id == kPlayerPair) bead.playerPair = true;
    if (id == kBankerPair) bead.bankerPair = true;
  }
  return bead;
}

RoadBoard::RoadBoard(int beads) : capacity_(beads < 1 ? 1 : beads) {}

bool RoadBoard::Record(std::span<const int> winners, const RoundCards& cards) {
  bool restarted = false;
  // With the default capacity of 60, the 61st round wipes the plate and becomes its first bead.
  if (static_cast<int>(beads_.size()) >= capacity_) {
    Clear();
    restarted = true;
  }
  const Bead bead = BeadOf(winners);
  beads_.push_back(bead);
  if (PlaceOnBigRoad(bead.main) == Step::Restarted) {
    // The round that overflowed a grid opens the fresh board, and the history holds it once.
    Clear();
    // Goes one level deep at most: on an empty board the mark lands at column 0, row 0, and no
    // derived road has columns to compare.
    Record(winners, cards);
    return true;
  }
  rounds_.push_back(cards);
  history_.index = static_cast<int>(beads_.size()) - 1;
  RefreshHistory();
  return restarted;
}

void RoadBoard::Clear() {
  beads_.clear();
  bigRoad_ = {};
  derived_ = {};
  askPlayer_ = {};
  askBanker_ = {};
  rounds_.clear();
}

RoadBoard::Step RoadBoard::PlaceOnBigRoad(int main) {
  if (main != kPlayer && main != kBanker && main != kTie) return Step::Stopped;
  if (main == kTie) {
    // A tie before the first player or banker mark shows on the bead plate only.
    if (bigRoad_.Last()) {
      auto& column = bigRoad_.columns[static_cast<std::size_t>(bigRoad_.cursor.column)];
      ++column[static_cast<std::size_t>(bigRoad_.cursor.row)].ties;
    }
    return Step::Stopped;
  }
  Advance(bigRoad_, [main](const BigRoadMark& last) { return last.side == main; });
  OpenColumn(bigRoad_);
  Cell& at = bigRoad_.cursor;
  if (at.column >= kColumns) return Step::Restarted;
  if (at.row >= kRows) {
    // An eighth banker in a run starts the board again; a long player run keeps its last row and adds nothing.
    if (main == kBanker) return Step::Restarted;
    // Brings the cursor back from row 7 to the last mark, so Last() still finds it for later ties
    // and side changes.
    at.row = kRows - 1;
    return Step::Stopped;
  }
  bigRoad_.columns[static_cast<std::size_t>(at.column)].push_back({main, 0});
  for (int k = 1; k <= kDerivedRoads; ++k) {
    if (StepDerived(k) == Step::Restarted) return Step::Restarted;
  }
  UpdateAsk(kPlayer);
  UpdateAsk(kBanker);
  return Step::Placed;
}

RoadBoard::Step RoadBoard::StepDerived(int k) {
  const int x = bigRoad_.cursor.column;
  const int y = bigRoad_.cursor.row;
  // Row 0 needs one more column, because it compares the two finished columns x - 1 and x - 1 - k.
  // For k = 1 the first mark comes at column 1, row 1, or at column 2, row 0.
  if (x < k || (y == 0 && x < k + 1)) return Step::Stopped;
  const auto c = [this](int column) { return bigRoad_.Length(column); };
  RoadColour colour;
  if (y >= 1) {
    // Blue marks the step one past the older column: against a length of 2, the third mark is
    // blue, the second and fourth red.
    colour = c(x) - c(x - k) == 1 ? RoadColour::Blue : RoadColour::Red;
  } else {
    colour = c(x - 1) == c(x - 1 - k) ? RoadColour::Red : RoadColour::Blue;
  }
  Road<RoadColour>& road = derived_[static_cast<std::size_t>(k - 1)];
  Advance(road, [colour](RoadColour last) { return last == colour; });
  OpenColumn(road);
  if (road.cursor.column >= kColumns || road.cursor.row >= kRows) return Step::Restarted;
  road.columns[static_cast<std::size_t>(road.cursor.column)].push_back(colour);
  return Step::Placed;
}

// Applies StepDerived's comparisons to a mark not yet placed. With columns x and x - k both 3
// long, the side that would open a column gets red and the side that would lengthen gets blue.
void RoadBoard::UpdateAsk(int side) {
  const int x = bigRoad_.cursor.column;
  if (x < 2) return;
  auto& ask = side == kPlayer ? askPlayer_ : askBanker_;
  const BigRoadMark* last = bigRoad_.Last();
  const auto c = [this](int column) { return bigRoad_.Length(column); };
  for (int k = 1; k <= kDerivedRoads; ++k) {
    RoadColour& mark = ask[static_cast<std::size_t>(k - 1)];
    if (!last || x - k < 0 || c(x - k) == 0) {
      mark = RoadColour::None;
    } else if (last->side != side) {
      // The side would open the next column at its top row.
      mark = c(x) == c(x - k) ? RoadColour::Red : RoadColour::Blue;
    } else {
      // The side would lengthen this column by one mark.
      mark = c(x) + 1 - c(x - k) == 1 ? RoadColour::Blue : RoadColour::Red;
    }
  }
}

const RoundCards* RoadBoard::Shown() const {
  const auto index = static_cast<std::size_t>(history_.index);
  if (history_.index < 0 || index >= beads_.size() || index >= rounds_.size()) return nullptr;
  return &rounds_[index];
}

void RoadBoard::RefreshHistory() {
  const int last = static_cast<int>(beads_.size()) - 1;
  if (history_.index == 0) {
    history_.previous = history_.next = false;
  } else if (history_.index == last) {
    history_.previous = true;
    history_.next = false;
  }
}

void RoadBoard::ShowPrevious() {
  if (history_.index <= 0) return;
  --history_.index;
  RefreshHistory();
  // Has to follow RefreshHistory, which at index 0 turns both flags off.
  history_.previous = history_.index != 0;
  history_.next = true;
}

void RoadBoard::ShowNext() {
  const int last = static_cast<int>(beads_.size()) - 1;
  if (history_.index >= last) return;
  ++history_.index;
  RefreshHistory();
  history_.previous = true;
  history_.next = history_.index != last;
}

}  // namespace ZUVI::XARN::Baccarat
