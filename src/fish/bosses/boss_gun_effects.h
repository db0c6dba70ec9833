// What the boss guns draw in screen pixels: the Centaur's arrows and their burst, the Mermaid's bubbles, the dust of
// the Medusa's stone and the Poseidon's chain between two points.
#pragma once

#include <string_view>

#include "base/math.h"

namespace ZUVI {

/// Seconds that the Centaur's arrow flies to where it was aimed, and its split arrows on to their fish.
inline constexpr float kCentaurFlight = 0.4f;
inline constexpr float kCentaurSplitFlight = 0.5f;

/// An arrow of the Centaur from one point to another, bursting where it lands.
void PlayCentaurArrow(Vec2 from, Vec2 to, float seconds);
/// The Mermaid's ten bubble rings, rolling from the muzzle along the aim.
void PlayMermaid(Vec2 muzzle, float angle);
/// A puff of grey dust where a fish turns to stone.
void PlayStoneDust(Vec2 at);
/// One link of a chain of lightning, stretched from one point to another: the Poseidon's unless told otherwise.
void PlayChainLink(Vec2 from, Vec2 to, std::string_view prefab = "PoseidonChain");

}  // namespace ZUVI
