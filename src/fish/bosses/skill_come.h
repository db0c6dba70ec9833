// The banner of a charged skill of the own seat: the skill's emblem comes to the middle of the screen, floats there
// and leaves, while two hundred streaks sweep across from right to left and the sea dims and comes back.
#pragma once

#include "net/wire/records/kinds.h"

namespace ZUVI::SkillCome {

inline constexpr int kStreaks = 200;

/// The laser's emblem slides in and out; the wave's shrinks in and grows away; the bomb's shrinks in and away. Other
/// kinds have no banner.
void PlaySkillComeEffect(SkillKind kind);
/// Starts decoding the banner's pages while the bar fills, so that its first showing in a visit finds them ready.
void PrepareSkillComeEffect(SkillKind kind);

}  // namespace ZUVI::SkillCome
