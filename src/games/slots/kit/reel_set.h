// The reels of a machine: columns of symbols that run as a blurred strip, stop one by one on a board, drop into
// place with a small overshoot, and then stand still for the win display. What the reels show is kept apart from how
// they move, so that the board is known before the last reel lands.
//
//   <panel name="Reels" script="ReelSet" clip="true" size="760 420">
//     <node name="_cell"><image name="Picture"/><image name="Glow" active="false"/></node>
//   </panel>
#pragma once

#include <string>
#include <vector>

#include "base/random.h"
#include "base/signal.h"
#include "engine/scene/component.h"
#include "games/slots/kit/rules/board.h"

namespace ZUVI::SLOTS {

struct ReelProfile {
  int columns = 5;
  int rows = 3;
  float columnPitch = 150;  ///< From one reel's centre to the next, in pixels.
  float rowPitch = 130;
  float speed = 2600;  ///< Pixels a second while running.
  float drop = 390;    ///< How far above its place a stopping reel lands from.
  float settleSeconds = 0.5f;
  std::string sharpPicture = "symbol_";  ///< Followed by the symbol's index.
  std::string blurPicture = "symbol_blur_";
  int fillerFirst = 0;  ///< What the running strip shows, inclusive.
  int fillerLast = 0;
};

class ReelSet : public Component {
 public:
  /// Makes the reels from the child `_cell`. Once; a second call rebuilds them.
  void Build(const ReelProfile& profile, Random random);
  const ReelProfile& profile() const { return profile_; }

  /// Every reel runs, with no stop in sight.
  void StartSpin();
  /// Each reel stops at its own time, in real seconds from now, on its column of `board`.
  void Land(const Board& board, const std::vector<double>& stopTimes);
  /// Puts `board` in place at once.
  void Show(const Board& board);
  bool IsMoving() const;

  const Board& board() const { return board_; }
  /// A visible cell: row 0 is the top.
  Node& CellAt(int column, int row) const;
  void SetSymbol(int column, int row, int symbol);
  /// The reels move one place to the right, the last coming round to the first place, and their symbols with them.
  /// The slide takes `seconds`; the board is the shifted one at once.
  void ShiftColumnsToTheRight(float seconds = 0.25f);

  Signal<int> onReelStopping;  ///< A reel's time has come.
  Signal<int> onReelLanded;
  Signal<> onLanded;  ///< The last reel has settled.

 private:
  enum class State { Still, Running, Settling };
  struct Reel {
    Ref<Node> column;
    std::vector<Ref<Node>> cells;  ///< Top to bottom: one hidden above, the visible rows, one hidden below.
    State state = State::Still;
    float phase = 0;
    double stopAt = -1;  ///< Real time; below 0 while no stop is due.
  };

  void OnUpdate() override;
  void Run(Reel& reel, int column, float seconds);
  void Stop(Reel& reel, int column);
  void Place(Reel& reel) const;
  void Picture(Node& cell, int symbol, bool blurred) const;
  float ColumnX(int column) const;
  int Filler();

  ReelProfile profile_;
  Random random_;
  std::vector<Reel> reels_;
  Board board_;
};

/// The usual stop times: the first after `first` seconds, each next one `step` later.
std::vector<double> EvenStops(int columns, double first, double step);

}  // namespace ZUVI::SLOTS
