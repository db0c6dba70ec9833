// The fish tide of the CC2D view: the formation sets of each scene kind, one trace for each entry of the tide record,
// in the 1280x720 world, origin bottom left.
#pragma once

#include <span>
#include <vector>

#include "base/math.h"
#include "net/wire/records/fish.h"

namespace ZUVI {

/// The tide's speed-up: game time at three times the speed; in the CC2D view the formation comes as it ends.
inline constexpr float kTideTimeScale = 3;
inline constexpr float kTideStartWaitCC2D = 4, kTideSpeedUpCC2D = 20;
/// World units a second that a tide fish swims.
inline constexpr float kTideSpeed = 50;
/// Scene kind 1 comes in bursts, 3 s apart.
inline constexpr float kTideBurstEvery = 3;

/// One trace of a formation.
using TideTrace = std::vector<Vec2>;

/// The formation of a scene kind at a world of `size`: kind 1 234 traces in bursts, kind 2 244 winding curves, kind 4
/// 232, kind 5 161, kind 6 124, kind 7 108, kind 8 46 and kind 9 136. Empty for scene kind 3 and unknown kinds. The
/// same size gives the same traces every time.
std::vector<TideTrace> BuildCaTranCC(SceneKind kind, Vec2 size);

/// The bursts of scene kind 1: the first trace and the count of each.
struct TideBurst {
  int first = 0, count = 0;
};
TideBurst CaTranBurst(int burst);
inline constexpr int kTideBursts = 16;

/// Scene kind 6's small fish, traces 0 to 109, swim in to a stop point, hold, then cross; the big ones do not stop.
inline constexpr int kCC6SmallFish = 110;
struct CC6Entrance {
  std::vector<int> stopIndex;  ///< For each small-fish trace, the point where it holds.
  int holdCount = 0;           ///< The hold lasts this many times 0.045 s.
};
CC6Entrance BuildCC6Entrance(Vec2 size);
/// The same from the traces that `BuildCaTranCC(SCENE_KIND_6, size)` made, which it then need not make again.
CC6Entrance BuildCC6Entrance(Vec2 size, std::span<const TideTrace> traces);

/// Scene kind 9's fish first circle once about the nearer of these pivots.
Vec2 CC9Pivot(Vec2 firstPoint);
/// Degrees a second that a kind 9 fish turns about its pivot before it leaves.
inline constexpr float kCC9TurnSpeed = 24;

}  // namespace ZUVI
