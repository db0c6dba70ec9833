/*
 * Runs a machine's reels and keeps board_, the symbols they show or will stop on. StartSpin sets
 * reels waiting or running, OnUpdate moves them through Run, and Land gives the board and the stop
 * times. When a reel's time comes, Stop draws its symbols and starts a settling tween, whose end
 * calls Settled and emits the landing events. Single cells may run on their own through SpinCell,
 * in the same update. Build must come before the rest, and start, stop and flip times share the
 * real_time clock.
 */
#include "games/slots/kit/reel_set.h"

#include <algorithm>

#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

namespace ZUVI::SLOTS {

namespace {
constexpr double kCellFlip = 0.06;  ///< A running cell changes its symbol this often.
constexpr float kSettleBounce = 18;
}  // namespace

// `set` is the common start of both picture names: with "fruit_", symbol 7 is "fruit_symbol_7"
// sharp and "fruit_blur_7" blurred.
ReelProfile DroppingReels(int columns, int rows, float columnPitch, float rowPitch, float speed, float drop,
                          const std::string& set, int fillerFirst, int fillerLast) {
  return {.columns = columns,
          .rows = rows,
          .columnPitch = columnPitch,
          .rowPitch = rowPitch,
          .speed = speed,
          .drop = drop,
          .sharpPicture = set + "symbol_",
          .blurPicture = set + "blur_",
          .fillerFirst = fillerFirst,
          .fillerLast = fillerLast};
}

void ReelSet::Build(const ReelProfile& profile, Random random) {
  profile_ = profile;
  random_ = random;
  // Old columns go first, so that Build may be called again with another profile.
  for (Reel& reel : reels_) {
    if (reel.column) reel.column->Destroy();
  }
  reels_.clear();
  cells_.clear();
  // A machine's own cell, or the kit's.
  if (!node().Find("_cell")) Service<Resources>().Get<Prefab>("SlotCell")->Instantiate(node()).SetName("_cell");
  Node& cellTemplate = node().At("_cell");
  // The template stays hidden under the node and serves later builds too; its clones are switched
  // on one by one.
  cellTemplate.SetActive(false);
  // The picture's resting height, to which Untall and SetSymbol return it after a tall symbol.
  pictureY_ = cellTemplate.At("Picture").position().y;
  reversed_ = false;
  const std::vector<int> heights = profile.Heights();
  // The heights decide how many columns there are, and ColumnX needs that count to centre them.
  profile_.columns = static_cast<int>(heights.size());
  board_ = Board(heights);
  for (int column = 0; column < profile_.columns; ++column) {
    Reel& reel = reels_.emplace_back();
    reel.height = heights[column];
    Node& columnNode = node().AddChild("Reel" + std::to_string(column));
    columnNode.SetPosition(ColumnX(column), 0);
    reel.column = columnNode;
    // Two spare cells, one before and one after the visible rows. With height 3, k runs 0 to 4 and
    // k = 1 to 3 are rows 0 to 2, which is why row r is cells[r + 1] elsewhere.
    for (int k = 0; k < reel.height + 2; ++k) {
      Node& cell = cellTemplate.Clone(columnNode);
      cell.SetName("Cell" + std::to_string(k));
      cell.SetActive(true);
      reel.cells.emplace_back(cell);
      const int symbol = Filler();
      // The board records the random symbols on view, so that it agrees with the reels before the
      // first spin.
      if (k >= 1 && k <= reel.height) board_.Set(column, k - 1, symbol);
      Picture(cell, symbol, false);
    }
    Place(reel);
  }
}

// Columns stand around x = 0: five with a pitch of 100 stand at -200, -100, 0, 100 and 200.
float ReelSet::ColumnX(int column) const {
  return (static_cast<float>(column) - static_cast<float>(profile_.columns - 1) / 2) * profile_.columnPitch;
}

// A list of fillers, when given, takes the place of the range.
int ReelSet::Filler() {
  if (!profile_.fillers.empty()) return profile_.fillers[random_.Index(profile_.fillers.size())];
  return random_.Int(profile_.fillerFirst, profile_.fillerLast + 1);
}

void ReelSet::Picture(Node& cell, int symbol, bool blurred) const {
  const std::string& prefix = blurred ? profile_.blurPicture : profile_.sharpPicture;
  SetPicture(cell, "Picture", prefix + std::to_string(symbol));
}

void ReelSet::Place(Reel& reel) const {
  // Each reel is centred on the machine's middle, so reels of other heights stand as a pyramid does.
  const float top = static_cast<float>(reel.height + 1) * profile_.rowPitch / 2;
  for (std::size_t k = 0; k < reel.cells.size(); ++k) {
    reel.cells[k]->SetPosition(0, top - static_cast<float>(k) * profile_.rowPitch - reel.phase);
  }
}

void ReelSet::StartSpin() { StartSpin({}); }

void ReelSet::StartSpin(const std::vector<double>& startTimes) {
  const double now = World::Current().clock().real_time();
  for (std::size_t column = 0; column < reels_.size(); ++column) {
    Reel& reel = reels_[column];
    // Must happen before the cells rotate: a stretched or hidden picture would otherwise travel
    // with its node to another row.
    Untall(reel);
    // A settling tween left alive would pull on the column and, at its end, mark a running reel as
    // Still.
    KillTweens(*reel.column);
    reel.column->SetY(0);
    // -1 means no stop time, so the reel runs until Land or LandReel sets one.
    reel.stopAt = -1;
    // Reels beyond the list, and those with a time of 0 or less, start at once.
    const double after = column < startTimes.size() ? startTimes[column] : 0;
    reel.state = after > 0 ? State::Waiting : State::Running;
    reel.startAt = after > 0 ? now + after : -1;
  }
}

void ReelSet::StartReel(int column) {
  Reel& reel = reels_.at(column);
  Untall(reel);
  KillTweens(*reel.column);
  reel.column->SetY(0);
  reel.state = State::Running;
  reel.stopAt = -1;
}

// The board is replaced at once, while the reels still run, so board_ holds the outcome before it
// is seen. A mismatch of heights throws before anything changes.
void ReelSet::Land(const Board& board, const std::vector<double>& stopTimes) {
  if (board.heights() != board_.heights()) throw std::invalid_argument("a board of another size than the reels");
  board_ = board;
  const double now = World::Current().clock().real_time();
  for (std::size_t column = 0; column < reels_.size(); ++column) {
    Reel& reel = reels_[column];
    if (reel.state == State::Still || reel.state == State::Settling) StartReel(static_cast<int>(column));
    // Reels past the list take its last time: {1, 1.5} on four reels stops them at 1, 1.5, 1.5 and
    // 1.5 s. An empty list stops them at the next update.
    reel.stopAt = now + (column < stopTimes.size() ? stopTimes[column] : stopTimes.empty() ? 0 : stopTimes.back());
    // A reel that had not set off yet stops no earlier than it starts.
    if (reel.state == State::Waiting) reel.stopAt = std::max(reel.stopAt, reel.startAt);
  }
}

void ReelSet::LandReel(int column, const Board& board, double seconds) {
  if (board.heights() != board_.heights()) throw std::invalid_argument("a board of another size than the reels");
  // Copies this column alone, so the others keep the symbols they had.
  for (int row = 0; row < board.Height(column); ++row) board_.Set(column, row, board.At(column, row));
  Reel& reel = reels_.at(column);
  if (reel.state != State::Running) StartReel(column);
  reel.stopAt = World::Current().clock().real_time() + seconds;
}

void ReelSet::SpinCell(int column, int row, int symbol, double seconds) {
  if (!board_.Contains(column, row)) return;
  board_.Set(column, row, symbol);
  // A cell runs once at most: a new call replaces the run under way, so the earlier symbol never
  // lands.
  std::erase_if(cells_, [&](const RunningCell& cell) { return cell.column == column && cell.row == row; });
  const double now = World::Current().clock().real_time();
  cells_.push_back({.column = column, .row = row, .symbol = symbol, .stopAt = now + seconds, .nextFlip = now});
}

// Cuts spins, settling and running cells short, and emits no landing event itself.
void ReelSet::Show(const Board& board) {
  board_ = board;
  cells_.clear();
  for (std::size_t column = 0; column < reels_.size(); ++column) {
    Reel& reel = reels_[column];
    KillTweens(*reel.column);
    reel.column->SetY(0);
    reel.state = State::Still;
    reel.stopAt = -1;
    ShowColumn(reel, static_cast<int>(column));
  }
}

void ReelSet::ShowColumn(Reel& reel, int column) {
  Untall(reel);
  reel.phase = 0;
  for (int row = 0; row < reel.height; ++row) Picture(*reel.cells[row + 1], board_.At(column, row), false);
  Place(reel);
}

// Waiting and settling reels count as moving, not just running ones.
bool ReelSet::IsMoving() const {
  return !cells_.empty() || std::ranges::any_of(reels_, [](const Reel& reel) { return reel.state != State::Still; });
}

// Cells rotate within a running reel, so the node for a row holds good only until that reel spins
// again.
Node& ReelSet::CellAt(int column, int row) const {
  const Reel& reel = reels_.at(column);
  if (row < 0 || row >= reel.height) throw std::out_of_range("no such cell on the reels");
  return *reel.cells.at(row + 1);
}

Vec3 ReelSet::CellHome(int column, int row) const {
  const Reel& reel = reels_.at(column);
  if (row < 0 || row >= reel.height) throw std::out_of_range("no such cell on the reels");
  // Worked out from the row, not from the cell's node, so a running strip does not change it. With
  // height 3 and a pitch of 100, top is 200 and rows 0, 1, 2 lie at 100, 0 and -100 in the column.
  const float top = static_cast<float>(reel.height + 1) * profile_.rowPitch / 2;
  return reel.column->ToWorld(Vec3(0, top - static_cast<float>(row + 1) * profile_.rowPitch, 0));
}

Ref<Node> ReelSet::Layer(int column, int row, std::string_view name) const { return CellAt(column, row).Find(name); }

void ReelSet::SetSymbol(int column, int row, int symbol) {
  board_.Set(column, row, symbol);
  Node& cell = CellAt(column, row);
  Node& picture = cell.At("Picture");
  // Only SetTall gives a picture another y scale here, so this marks the head of a tall symbol.
  if (picture.scale().y != 1) {
    // A tall symbol gives its cells back.
    picture.SetScale(1);
    picture.SetY(pictureY_);
    for (int below = row + 1; below < board_.Height(column); ++below) {
      Node& covered = CellAt(column, below).At("Picture");
      // The covered pictures are the hidden ones right below; the first visible one ends the tall
      // symbol.
      if (covered.active()) break;
      covered.SetActive(true);
    }
  }
  picture.SetActive(true);
  Picture(cell, symbol, false);
}

// Stretches one picture over several rows and hides those below; board_ is not touched. The count
// is cut to the rows left: 3 asked from row 1 of a height of 3 becomes 2.
void ReelSet::SetTall(int column, int row, int rows, std::string_view picture) {
  if (!board_.Contains(column, row)) return;
  rows = std::clamp(rows, 1, board_.Height(column) - row);
  Node& cell = CellAt(column, row);
  if (!picture.empty()) SetPicture(cell, "Picture", picture);
  Node& shown = cell.At("Picture");
  shown.SetActive(true);
  shown.SetScale(Vec3(1, static_cast<float>(rows), 1));
  // Moves the picture to the middle of its rows: 3 rows with a pitch of 100 lower it by 100.
  shown.SetY(pictureY_ - static_cast<float>(rows - 1) * profile_.rowPitch / 2);
  for (int below = row + 1; below < row + rows; ++below) SetVisible(CellAt(column, below), "Picture", false);
}

void ReelSet::Untall(Reel& reel) const {
  for (const Ref<Node>& cell : reel.cells) {
    Node& picture = cell->At("Picture");
    picture.SetScale(1);
    picture.SetY(pictureY_);
    picture.SetActive(true);
  }
}

void ReelSet::ShiftColumnsToTheRight(float seconds) {
  // A still machine shifts: a settling reel keeps its own tween. Reels of one height only: a taller one would not fit.
  if (reels_.empty() || IsMoving() || board_.rows() * board_.columns() != static_cast<int>(board_.cells().size())) {
    return;
  }
  // The last reel becomes the first in the list, while its node still stands at the right until
  // the slide ends.
  std::rotate(reels_.rbegin(), reels_.rbegin() + 1, reels_.rend());
  Board shifted(board_.heights());
  for (int column = 0; column < profile_.columns; ++column) {
    for (int row = 0; row < board_.Height(column); ++row) {
      // The board turns the same way as the reels: of 5 columns, column 4 goes to (4 + 1) % 5 = 0.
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

// Refused while anything moves, since stop times, running cells and settling callbacks refer to
// columns by index. A second call restores the order.
bool ReelSet::ReverseColumns() {
  if (IsMoving()) return false;
  std::ranges::reverse(reels_);
  board_ = board_.ReversedColumns();
  // A machine reads its answers by the heights the reels stand in now.
  profile_.heights = board_.heights();
  reversed_ = !reversed_;
  for (std::size_t column = 0; column < reels_.size(); ++column) {
    reels_[column].column->SetX(ColumnX(static_cast<int>(column)));
    reels_[column].column->SetName("Reel" + std::to_string(column));
  }
  return true;
}

void ReelSet::OnUpdate() {
  const Clock& clock = World::Current().clock();
  const double now = clock.real_time();
  for (std::size_t column = 0; column < reels_.size(); ++column) {
    Reel& reel = reels_[column];
    if (reel.state == State::Waiting && now >= reel.startAt) reel.state = State::Running;
    if (reel.state != State::Running) continue;
    // Tested after the step from Waiting to Running, so a reel whose stop equals its start may do
    // both in one update.
    if (reel.stopAt >= 0 && now >= reel.stopAt) {
      Stop(reel, static_cast<int>(column));
      continue;
    }
    Run(reel, static_cast<int>(column), clock.real_delta());
  }
  for (std::size_t k = 0; k < cells_.size();) {
    RunningCell& cell = cells_[k];
    if (now >= cell.stopAt) {
      // Copied and erased before the event, because a handler may call SpinCell and change cells_.
      // The index stays put, as the next cell has moved into this place.
      const RunningCell landed = cell;
      cells_.erase(cells_.begin() + static_cast<std::ptrdiff_t>(k));
      Node& item = CellAt(landed.column, landed.row);
      Picture(item, landed.symbol, false);
      PunchScale(item, 0.15f, 0.3f);
      onCellLanded.Emit(landed.column, landed.row);
      if (!IsMoving()) onLanded.Emit();
      continue;
    }
    if (now >= cell.nextFlip) {
      Picture(CellAt(cell.column, cell.row), Filler(), true);
      cell.nextFlip = now + kCellFlip;
    }
    ++k;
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
  // Emitted while the reel still counts as running and before ShowColumn reads board_, so a symbol
  // that a handler puts into the board is the one drawn.
  onReelStopping.Emit(column);
  reel.state = State::Settling;
  reel.stopAt = -1;
  // ShowColumn draws only the visible rows, so the two spare cells get sharp pictures here.
  Picture(*reel.cells.front(), Filler(), false);
  Picture(*reel.cells.back(), Filler(), false);
  ShowColumn(reel, column);
  const bool drops = profile_.landing == Landing::Drop;
  // The column starts away from its place, by the profile's drop or 18 below, and the tween brings
  // it back to 0.
  reel.column->SetY(drops ? profile_.drop : -kSettleBounce);
  MoveYTo(*reel.column, 0, profile_.settleSeconds)
      .Eased(drops ? Ease::OutBack : Ease::OutElastic)
      .OwnedBy(this)
      .OnComplete([this, column] { Settled(column); });
}

// onLanded follows only when no reel or cell moves any more, so a handler of onReelLanded that
// starts one puts it off.
void ReelSet::Settled(int column) {
  reels_[column].state = State::Still;
  onReelLanded.Emit(column);
  if (!IsMoving()) onLanded.Emit();
}

ZUVI_SCRIPT(ReelSet)

}  // namespace ZUVI::SLOTS
