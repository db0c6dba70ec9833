// The reels of a machine: columns of symbols that run as a blurred strip, stop one by one on a board, and land by
// dropping into place with a small overshoot or by settling where they are; then they stand still for the win
// display. What the reels show is kept apart from how they move, so that the board is known before the last reel
// lands. Reels may differ in height, turn round (the last one first), spin alone, or spin one cell at a time.
//
//   <panel name="Reels" script="ReelSet" clip="true" size="760 420">
//     <node name="_cell"><image name="Picture"/><image name="Glow" active="false"/><text name="Badge"
//     active="false"/></node>
//   </panel>
//
// Whatever else `_cell` holds (a glow, a badge, an overlay) every cell holds too, for the machine to use (`Layer`).
// Reels without a `_cell` take the kit's "SlotCell": a picture, a glow and a badge.
#pragma once

#include <string>
#include <vector>

#include "base/math.h"
#include "base/random.h"
#include "base/signal.h"
#include "engine/scene/component.h"
#include "games/slots/kit/rules/board.h"
#include "games/slots/kit/rules/stops.h"

namespace ZUVI::SLOTS {

enum class Landing {
  Drop,   ///< From `drop` above its place, with an overshoot.
  Settle  ///< Where it is, with a short bounce.
};

struct ReelProfile {
  int columns = 5;
  int rows = 3;
  std::vector<int> heights;  ///< Rows of each reel, when they differ; empty: `rows` each.
  float columnPitch = 150;   ///< From one reel's centre to the next, in pixels.
  float rowPitch = 130;
  float speed = 2600;  ///< Pixels a second while running.
  float drop = 390;    ///< How far above its place a stopping reel lands from.
  float settleSeconds = 0.5f;
  Landing landing = Landing::Drop;
  std::string sharpPicture = "symbol_";  ///< Followed by the symbol's index.
  std::string blurPicture = "symbol_blur_";
  int fillerFirst = 0;  ///< What the running strip shows, inclusive...
  int fillerLast = 0;
  std::vector<int> fillers;  ///< ...unless these are given: then one of them, each as likely.

  std::vector<int> Heights() const { return heights.empty() ? std::vector<int>(columns, rows) : heights; }
};

/// Reels of one height that drop into place, their pictures named after the machine's set: "<set>symbol_" sharp,
/// "<set>blur_" running.
ReelProfile DroppingReels(int columns, int rows, float columnPitch, float rowPitch, float speed, float drop,
                          const std::string& set, int fillerFirst, int fillerLast);

class ReelSet : public Component {
 public:
  /// Makes the reels from the child `_cell`. Once; a second call rebuilds them.
  void Build(const ReelProfile& profile, Random random);
  const ReelProfile& profile() const { return profile_; }

  /// Every reel runs, with no stop in sight.
  void StartSpin();
  /// Each reel sets off at its own time, in real seconds from now: the reels that start one after another.
  void StartSpin(const std::vector<double>& startTimes);
  /// One reel runs alone; the others stand.
  void StartReel(int column);
  /// Each reel stops at its own time, in real seconds from now, on its column of `board`.
  void Land(const Board& board, const std::vector<double>& stopTimes);
  /// One reel stops on its column of `board` after `seconds`; the others keep what they show.
  void LandReel(int column, const Board& board, double seconds);
  /// One cell runs alone, a symbol after another, until it lands on `symbol` after `seconds`; the reels stand. Several
  /// cells may run at once, each landing at its own time. Nothing for a cell that the reels lack.
  void SpinCell(int column, int row, int symbol, double seconds);
  /// Puts `board` in place at once.
  void Show(const Board& board);
  bool IsMoving() const;

  const Board& board() const { return board_; }
  /// A visible cell: row 0 is the top.
  Node& CellAt(int column, int row) const;
  /// Where a visible cell stands once its reel is still, in world coordinates, also while the reel runs.
  Vec3 CellHome(int column, int row) const;
  /// A cell's own child `name`, such as its glow, badge or overlay; nothing when the cell has none.
  Ref<Node> Layer(int column, int row, std::string_view name) const;
  void SetSymbol(int column, int row, int symbol);
  /// What the running strip shows from the next symbol it draws; an empty list goes back to the profile's range.
  void SetFillers(std::vector<int> symbols) { profile_.fillers = std::move(symbols); }
  /// A symbol `rows` tall from (column, row) down: its picture, or `picture` when one is named (drawn `rows` cells
  /// tall), covers the cells below it, which hide theirs. It stands until the reels spin, show a board or that cell
  /// takes another symbol. Rows past the reel's foot are not covered; a cell that the reels lack changes nothing.
  void SetTall(int column, int row, int rows, std::string_view picture = {});
  /// The reels move one place to the right, the last coming round to the first place, and their symbols with them.
  /// The slide takes `seconds`; the board is the shifted one at once.
  void ShiftColumnsToTheRight(float seconds = 0.25f);
  /// The reels stand in the opposite order, each keeping its height and symbols; the board, and the heights of the
  /// profile, are read the same way. Only still reels turn round: false, and nothing changed, while any moves.
  bool ReverseColumns();
  /// Whether the reels stand in the opposite order of the one they were built in.
  bool reversed() const { return reversed_; }

  Signal<int> onReelStopping;  ///< A reel's time has come: a machine may look at what it lands on.
  Signal<int> onReelLanded;
  Signal<> onLanded;              ///< The last reel has settled, or the last running cell has landed.
  Signal<int, int> onCellLanded;  ///< A cell that ran alone has landed: its column and row.

 private:
  enum class State { Still, Waiting, Running, Settling };
  struct Reel {
    Ref<Node> column;
    int height = 0;
    std::vector<Ref<Node>> cells;  ///< Top to bottom: one hidden above, the visible rows, one hidden below.
    State state = State::Still;
    float phase = 0;
    double startAt = -1;  ///< Real time, while waiting to set off.
    double stopAt = -1;   ///< Real time; below 0 while no stop is due.
  };
  struct RunningCell {
    int column = 0;
    int row = 0;
    int symbol = 0;
    double stopAt = 0;
    double nextFlip = 0;
  };

  void OnUpdate() override;
  void Run(Reel& reel, int column, float seconds);
  void Stop(Reel& reel, int column);
  void Settled(int column);
  void Place(Reel& reel) const;
  void Picture(Node& cell, int symbol, bool blurred) const;
  void ShowColumn(Reel& reel, int column);
  /// Every tall symbol of the reel back to one cell.
  void Untall(Reel& reel) const;
  float ColumnX(int column) const;
  int Filler();

  ReelProfile profile_;
  Random random_;
  std::vector<Reel> reels_;
  std::vector<RunningCell> cells_;
  Board board_;
  float pictureY_ = 0;  ///< Where a cell's picture stands in its cell.
  bool reversed_ = false;
};

}  // namespace ZUVI::SLOTS
