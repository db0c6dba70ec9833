// Where a panel's rewards stand: square cells in rows of six, a short last row centred, the rows centred on the area.
#pragma once

#include <vector>

#include "base/math.h"

namespace ZUVI {

struct RewardGrid {
  float cell = 0;
  std::vector<Vec2> positions;
};

inline constexpr int kRewardColumns = 6;

/// Where `count` rewards stand over a grid area of `gridSize` at `gridPos` on a screen `screenHeight` high. A cell is
/// never more than a fifth of the screen's height.
RewardGrid LayOutRewards(int count, Vec2 gridSize, Vec2 gridPos, float screenHeight);

}  // namespace ZUVI
