// The fish tide of the CC2D and 3D views: a banner, a rush that clears the sea with the cannons silent, and then a
// formation of many fish released at once.
#pragma once

#include <vector>

#include "base/math.h"
#include "net/wire/records/fish.h"

namespace ZUVI {

/// Seconds of a tide's parts: the rush at three times the speed, and the formation's pace in world units a second.
inline constexpr float kTideRushSeconds = 4;
inline constexpr float kTideTimeScale = 3;
inline constexpr float kTideSpeed = 50;

/// One straight or curved trace of a formation, in the 1280x720 world.
using TideTrace = std::vector<Vec2>;

/// The formation of a scene kind for `count` fish, one trace each: rows that cross, a ring that opens, waves and
/// spirals. An empty list for the kind that has none.
std::vector<TideTrace> MakeTideFormation(SceneKind kind, int count);

}  // namespace ZUVI
