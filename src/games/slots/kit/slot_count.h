// How every amount of a slot machine counts to a new one, unless its screen profile says otherwise: a step every
// 0.05 s, whatever the count's length.
#pragma once

#include "games/common/counting_label.h"

namespace ZUVI::SLOTS {

inline constexpr float kCountTick = 0.05f;
inline constexpr GAMES::CountStyle kSlotCount{.tick = kCountTick};

}  // namespace ZUVI::SLOTS
