// The room's small effects that no catch owns: the ink of a hit octopus, the coins that rain when a bonus game pays,
// and the light of the waves that shows only while the sea is bright.
#pragma once

namespace ZUVI {

class BaseObject;

namespace TableEffects {

/// Seconds that an octopus's ink and the coin rain stay.
inline constexpr float kInkSeconds = 3, kCashRainSeconds = 10;

/// A hit octopus spills ink where it swims, outside the CC2D view.
void SpillInkForOctopusWhenHit(const BaseObject& octopus);
/// Coins rain down from the top of the screen.
void PlayCashCoinEffect();
/// Shows or hides the light of the waves over the sea, where the view has one.
void ActiveHardProcessLighting(bool enable);

}  // namespace TableEffects
}  // namespace ZUVI
