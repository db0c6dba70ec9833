// Coins that fly from a caught fish to the cannon of the seat that caught it, and the amount that rises over it.
#pragma once

#include <cstdint>

#include "base/math.h"
#include "fish/objects/fish_kinds.h"

namespace ZUVI {

class Node;

/// Seconds that a coin takes to reach the cannon.
inline constexpr float kCoinFlight = 1.2f;

/// The point that a coin's flight from `from` to `to` curves through: three quarters of the way back from the end,
/// lifted by its distance from the start (a tenth to a third of the screen's height), or lowered where lifting would
/// leave the band between a tenth and nine tenths of the height.
Vec2 CoinFlightControl(Vec2 from, Vec2 to, float screenHeight);

/// Makes the coins and amounts that catches show, so that the first catches need not.
void PrewarmCoinEffects(Node& layer);

/// Under `layer`, in its coordinates. The own seat's coins and amount are larger and golder than another's; a bigger
/// tier throws more coins and a grander amount. `coins` counts for the normal tier only.
void PlayCoinEffect(Node& layer, Vec2 from, Vec2 to, int coins, std::int64_t score, bool mine,
                    CoinTier tier = CoinTier::Normal);

}  // namespace ZUVI
