// Where a panel's rewards stand: square cells in rows of six, a short last row centred, the rows centred on the area.
#pragma once

#include <vector>

#include "base/math.h"

namespace ZUVI {

class Node;
class Object;

struct RewardGrid {
  float cell = 0;
  std::vector<Vec2> positions;
};

inline constexpr int kRewardColumns = 6;

/// Where `count` rewards stand over a grid area of `gridSize` at `gridPos` on a screen `screenHeight` high. A cell is
/// never more than a fifth of the screen's height.
RewardGrid LayOutRewards(int count, Vec2 gridSize, Vec2 gridPos, float screenHeight);

/// The loops of a reward panel's look, owned by `owner`: its three stars "_star_1" to "_star_3" pulse, its star
/// circle "_starCircle" grows and fades again and again, and its aura "_auraImg" turns.
void PlayRewardPanelEffect(const Node& panel, const Object* owner);

}  // namespace ZUVI
