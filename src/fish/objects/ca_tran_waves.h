// The choreographies of the fish tides in the 2D and 3D views: which entry of the server's tide record swims which
// tide path, for how long and after what wait, and the schools that two carriers take across in tide 1.
#pragma once

#include <array>
#include <vector>

#include "net/wire/records/fish.h"

namespace ZUVI {

/// One fish of a tide: entry `entry` of the record on tide path `path`, seconds of game time.
struct TideWaveFish {
  int entry = 0;
  int path = 0;
  float duration = 0;
  float delay = 0;
};

/// The tide's wave fish, in the order they are scheduled; the 2D view doubles the scaled durations and delays, and
/// starts tide 3's running delay earlier. Empty for `SCENE_KIND_3`, for tide 1 beyond its two big fish, and for an
/// unknown kind.
std::vector<TideWaveFish> PlanCaTranWaves(SceneKind kind, bool flat);

/// Places a school carrier holds in tide 1, and the record entry at each place of the first and second carrier.
inline constexpr int kSchoolPlaces = 112;
int SchoolEntry(int carrier, int place);

/// Seconds of game time that the tide's speed-up lasts, and the 2D view's cut-off for late wave fish.
inline constexpr float kTideSpeedUp3D = 12, kTideSpeedUp2D = 20, kTideLateCut2D = 80;
/// Seconds of game time between the tide's notice and its waves.
inline constexpr float kTideStartWait = 2;
/// Each fish put on tide path 21 starts this much further towards negative x than the one before.
inline constexpr int kDriftingPath = 21;
inline constexpr float kDriftStep = 2;
/// How many tide paths the choreographies use.
inline constexpr int kTidePathCount = 26;
/// Degrees a second that a school turns about its carrier.
inline constexpr float kSchoolOrbit = 50;

}  // namespace ZUVI
