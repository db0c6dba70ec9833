#include "framework/widgets/reward_grid.h"

#include <algorithm>

namespace ZUVI {

RewardGrid LayOutRewards(int count, Vec2 gridSize, Vec2 gridPos, float screenHeight) {
  constexpr int kCols = kRewardColumns;
  RewardGrid grid;
  const int rows = (count + kCols - 1) / kCols;
  const float k = screenHeight / 720;
  grid.cell = rows > 0 ? std::min(k * gridSize.y / rows, screenHeight / 5) : screenHeight / 5;
  const float c = grid.cell;
  const Vec2 origin = gridPos + Vec2(-3 * c, gridSize.y / 2);
  for (int i = 0; i < count; ++i)
    grid.positions.push_back(origin + Vec2(c * (i % kCols + 0.5f), -c * (i / kCols + 0.5f)));
  if (const int r = count % kCols; r > 0)
    for (int i = count - r; i < count; ++i) grid.positions[i].x += (kCols * c - r * c) / 2;
  if (count > 0) {
    const float shift = gridPos.y - (grid.positions.front().y + grid.positions.back().y) / 2;
    for (Vec2& at : grid.positions) at.y += shift;
  }
  return grid;
}

}  // namespace ZUVI
