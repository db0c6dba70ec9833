#include "games/slots/kit/reel_set.h"

#include <algorithm>

#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

namespace ZUVI::SLOTS {

void ReelSet::Build(const ReelProfile& profile, Random random) {
  profile_ = profile;
  random_ = random;
  for (Reel& reel : reels_) {
    if (reel.column) reel.column->Destroy();
  }
  reels_.clear();
  Node& cellTemplate = node().At("_cell");
  cellTemplate.SetActive(false);
  board_ = Board(profile.columns, profile.rows);
  for (int column = 0; column < profile.columns; ++column) {
    Reel& reel = reels_.emplace_back();
    Node& columnNode = node().AddChild("Reel" + std::to_string(column));
    columnNode.SetPosition(ColumnX(column), 0);
    reel.column = columnNode;
    for (int k = 0; k < profile.rows + 2; ++k) {
      Node& cell = cellTemplate.Clone(columnNode);
      cell.SetName("Cell" + std::to_string(k));
      cell.SetActive(true);
      reel.cells.emplace_back(cell);
      const int symbol = Filler();
      if (k >= 1 && k <= profile.rows) board_.Set(column, k - 1, symbol);
      Picture(cell, symbol, false);
    }
    Place(reel);
  }
}

float ReelSet::ColumnX(int column) const {
  return (static_cast<float>(column) - static_cast<float>(profile_.columns - 1) / 2) * profile_.columnPitch;
}

int ReelSet::Filler() { return random_.Int(profile_.fillerFirst, profile_.fillerLast + 1); }

void ReelSet::Picture(Node& cell, int symbol, bool blurred) const {
  const std::string& prefix = blurred ? profile_.blurPicture : profile_.sharpPicture;
  SetPicture(cell, "Picture", prefix + std::to_string(symbol));
}

void ReelSet::Place(Reel& reel) const {
  const float top = (profile_.rows + 1) * profile_.rowPitch / 2;
  for (std::size_t k = 0; k < reel.cells.size(); ++k) {
    reel.cells[k]->SetPosition(0, top - static_cast<float>(k) * profile_.rowPitch - reel.phase);
  }
}

void ReelSet::StartSpin() {
  for (Reel& reel : reels_) {
    KillTweens(*reel.column);
    reel.column->SetY(0);
    reel.state = State::Running;
    reel.stopAt = -1;
  }
}

void ReelSet::Land(const Board& board, const std::vector<double>& stopTimes) {
  if (board.columns() != profile_.columns || board.rows() != profile_.rows) {
    throw std::invalid_argument("a board of another size than the reels");
  }
  board_ = board;
  const double now = World::Current().clock().real_time();
  for (std::size_t column = 0; column < reels_.size(); ++column) {
    Reel& reel = reels_[column];
    if (reel.state != State::Running) StartSpin();
    reel.stopAt = now + (column < stopTimes.size() ? stopTimes[column] : stopTimes.empty() ? 0 : stopTimes.back());
  }
}

void ReelSet::Show(const Board& board) {
  board_ = board;
  for (std::size_t column = 0; column < reels_.size(); ++column) {
    Reel& reel = reels_[column];
    KillTweens(*reel.column);
    reel.column->SetY(0);
    reel.state = State::Still;
    reel.stopAt = -1;
    reel.phase = 0;
    for (int row = 0; row < profile_.rows; ++row) Picture(*reel.cells[row + 1], board.At(column, row), false);
    Place(reel);
  }
}

bool ReelSet::IsMoving() const {
  return std::ranges::any_of(reels_, [](const Reel& reel) { return reel.state != State::Still; });
}

Node& ReelSet::CellAt(int column, int row) const { return *reels_.at(column).cells.at(row + 1); }

void ReelSet::SetSymbol(int column, int row, int symbol) {
  board_.Set(column, row, symbol);
  Picture(CellAt(column, row), symbol, false);
}

void ReelSet::ShiftColumnsToTheRight(float seconds) {
  // A still machine shifts: a settling reel keeps its own tween.
  if (reels_.empty() || IsMoving()) return;
  std::rotate(reels_.rbegin(), reels_.rbegin() + 1, reels_.rend());
  Board shifted(profile_.columns, profile_.rows);
  for (int column = 0; column < profile_.columns; ++column) {
    for (int row = 0; row < profile_.rows; ++row) {
      shifted.Set((column + 1) % profile_.columns, row, board_.At(column, row));
    }
  }
  board_ = std::move(shifted);
  // Every reel slides one place on; the one that went off the right then stands in the first place.
  for (std::size_t column = 0; column < reels_.size(); ++column) {
    Node& reel = *reels_[column].column;
    KillTweens(reel);
    Tween slide = MoveXTo(reel, reel.position().x + profile_.columnPitch, seconds).Eased(Ease::Linear).OwnedBy(this);
    if (column == 0) slide.OnComplete([this] { reels_.front().column->SetX(ColumnX(0)); });
  }
}

void ReelSet::OnUpdate() {
  const Clock& clock = World::Current().clock();
  for (std::size_t column = 0; column < reels_.size(); ++column) {
    Reel& reel = reels_[column];
    if (reel.state != State::Running) continue;
    if (reel.stopAt >= 0 && clock.real_time() >= reel.stopAt) {
      Stop(reel, static_cast<int>(column));
      continue;
    }
    Run(reel, static_cast<int>(column), clock.real_delta());
  }
}

void ReelSet::Run(Reel& reel, int column, float seconds) {
  reel.phase -= profile_.speed * seconds;
  // The strip moves down: the bottom cell goes round to the top with a new blurred symbol.
  while (reel.phase < 0) {
    reel.phase += profile_.rowPitch;
    std::rotate(reel.cells.rbegin(), reel.cells.rbegin() + 1, reel.cells.rend());
    Picture(*reel.cells.front(), Filler(), true);
  }
  Place(reel);
}

void ReelSet::Stop(Reel& reel, int column) {
  onReelStopping.Emit(column);
  reel.state = State::Settling;
  reel.stopAt = -1;
  reel.phase = 0;
  Picture(*reel.cells.front(), Filler(), false);
  Picture(*reel.cells.back(), Filler(), false);
  for (int row = 0; row < profile_.rows; ++row) Picture(*reel.cells[row + 1], board_.At(column, row), false);
  Place(reel);
  reel.column->SetY(profile_.drop);
  MoveYTo(*reel.column, 0, profile_.settleSeconds).Eased(Ease::OutBack).OwnedBy(this).OnComplete([this, column] {
    reels_[column].state = State::Still;
    onReelLanded.Emit(column);
    if (!IsMoving()) onLanded.Emit();
  });
}

std::vector<double> EvenStops(int columns, double first, double step) {
  std::vector<double> stops;
  for (int column = 0; column < columns; ++column) stops.push_back(first + step * column);
  return stops;
}

ZUVI_SCRIPT(ReelSet)

}  // namespace ZUVI::SLOTS
