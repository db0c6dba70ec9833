/*
 * Computes reward positions as plain numbers and, separately, starts the looping tweens of a
 * reward panel. The layout fills rows from the top left, then shifts the last row sideways and all
 * rows vertically to centre them. It touches no nodes, so placing the rewards is up to the caller.
 */
#include "framework/widgets/reward_grid.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace ZUVI {

RewardGrid LayOutRewards(int count, Vec2 gridSize, Vec2 gridPos, float screenHeight) {
  constexpr int kCols = kRewardColumns;
  RewardGrid grid;
  // Rounds up: 7 rewards take 2 rows.
  const int rows = (count + kCols - 1) / kCols;
  const float k = screenHeight / 720;
  // The area's height is scaled from a 720-high screen. At 720, an area 300 high gives 3 rows
  // cells of 100, while a single row is capped at 144.
  grid.cell = rows > 0 ? std::min(k * gridSize.y / rows, screenHeight / 5) : screenHeight / 5;
  const float c = grid.cell;
  const Vec2 origin = gridPos + Vec2(-3 * c, gridSize.y / 2);
  for (int i = 0; i < count; ++i)
    grid.positions.push_back(origin + Vec2(c * (i % kCols + 0.5f), -c * (i / kCols + 0.5f)));
  // With 8 rewards and cells of 100, the last row holds 2 and moves right by (600 - 200) / 2 =
  // 200.
  if (const int r = count % kCols; r > 0)
    for (int i = count - r; i < count; ++i) grid.positions[i].x += (kCols * c - r * c) / 2;
  if (count > 0) {
    // Capped cells may not fill the area, so the midpoint of the first and last rows is moved to
    // the area's centre.
    const float shift = gridPos.y - (grid.positions.front().y + grid.positions.back().y) / 2;
    for (Vec2& at : grid.positions) at.y += shift;
  }
  return grid;
}

void PlayRewardPanelEffect(const Node& panel, const Object* owner) {
  struct Star {
    const char* name;
    float scale;
    float seconds;
  };
  for (const Star star : {Star{"_star_1", 1.5f, 1}, {"_star_2", 1.2f, 1.5f}, {"_star_3", 1.5f, 1.3f}})
    if (const Ref<Node> shown = panel.FindNamed(star.name))
      ScaleTo(*shown, star.scale, star.seconds).Eased(Ease::OutBack).PingPong().OwnedBy(owner);
  if (const Ref<Node> aura = panel.FindNamed("_auraImg"))
    RotateBy(*aura, -360.0f, 6).Eased(Ease::Linear).Loop().OwnedBy(owner);
  if (const Ref<Node> circle = panel.FindNamed("_starCircle")) {
    // Both tweens last 3 seconds, so the circle has faded out when it is largest and its jump back
    // to the start is not seen.
    ScaleTo(*circle, 2, 3).Eased(Ease::Linear).Loop().OwnedBy(owner);
    FadeTo(*circle, 0, 3).Eased(Ease::Linear).Loop().OwnedBy(owner);
  }
}

}  // namespace ZUVI
