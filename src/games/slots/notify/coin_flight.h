// The curve on which a notify-slot machine's coins fly from a win to the coins' label: out to the left and back in,
// wider during free spins.
#pragma once

#include <vector>

#include "base/math.h"

namespace ZUVI::SLOTS {

/// Fifty points from one step after `start` to `end`, ready for `FollowPath`. The curve bows out by a few of the
/// camera's units, `unit` world units each.
std::vector<Vec3> CoinFlightPath(Vec3 start, Vec3 end, bool freeSpins, float unit = 1);

}  // namespace ZUVI::SLOTS
