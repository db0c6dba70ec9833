// Coins that fly from a caught fish to the cannon of the seat that caught it, and the amount that rises over it.
#pragma once

#include <cstdint>
#include <optional>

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

/// A catch's coins and amount under `layer`, in its coordinates, by the tier of its fish: a normal catch flies
/// `coins` + 1 coins (1 to 10 counted) and its amount to `to`; a medium or big one bursts at `from` and flies its
/// amount; a super one bursts and shows its grand amount at `from`. The own seat's are larger and golder.
void PlayCoinEffect(Node& layer, Vec2 from, Vec2 to, int coins, std::int64_t score, bool mine,
                    CoinTier tier = CoinTier::Normal);
/// A bonus round's payout: the big burst and the grand amount in the middle of the screen.
void PlayAwardCoins(Node& layer, std::int64_t amount, bool mine);
/// `coins` coins fly from `from` to `to` one after another along the curve, shrinking on the way, and go back to the
/// pool at the end; `scale` sizes each coin.
void FlyCoins(Node& layer, Vec2 from, Vec2 to, int coins, bool mine, float scale = 1);
/// The burst of a tier (medium, big or super; nothing for the normal one) at `at`: coins thrown up round a flash. It
/// goes by itself, after 2 s or, a super one, 3 s.
void PlayCoinBurst(Node& layer, CoinTier tier, bool mine, Vec2 at);
/// The small amount: shown at `from`, it flies along the curve to `to` when there is one, and shrinks after half a
/// second; gone after 1.5 s. Nothing below 1.
void PlayAmount(Node& layer, std::int64_t amount, bool mine, Vec2 from, std::optional<Vec2> to, float scale = 1);
/// The grand amount: it grows to twice its size while it fades in and shakes, then fades out; gone after 2.6 s.
/// Nothing below 1.
void PlayGrandAmount(Node& layer, std::int64_t amount, bool mine, Vec2 at, float scale = 1);

}  // namespace ZUVI
