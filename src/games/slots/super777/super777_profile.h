// The pace of Super777's machine and its sounds.
#pragma once

#include "games/slots/kit/slot_sounds.h"

namespace ZUVI::XARN::SUPER777 {

/// The pace of a spin, in seconds.
inline constexpr double kLeverToReels = 0.25;  ///< The lever is pulled when the answer comes; then the reels turn.
inline constexpr double kFirstStop = 3.5;      ///< The left reel stops this long after it set off...
inline constexpr double kStopStep = 0.25;      ///< ...and each next one this much later.
inline constexpr double kSpinEnd = 0.6;        ///< From the landing to the look at what landed.
inline constexpr double kLineShown = 1.5;      ///< A won line with its symbols...
inline constexpr double kLineGap = 2.5;        ///< ...and the next one this long after it.
inline constexpr double kBonusMark = 1.5;      ///< The bonus symbols light before the ships are asked for.
inline constexpr double kScatterMark = 2;      ///< The stars light before the free spins are announced.
inline constexpr double kSeriesTotalAfter = 2;
inline constexpr double kNextAutoSpin = 1;
inline constexpr double kAutoAfterFeature = 2;  ///< Auto play that a feature paused goes on after this.

/// Its sounds of every machine, by role (content/games/slots/super777/sounds), and its own below.
inline const SLOTS::SlotSounds kSuper777Sounds{"s7_"};
namespace Super777Sound {
inline constexpr char lever[] = "s7_lever";
inline constexpr char bonusStart[] = "s7_bonus_start";
inline constexpr char boom[] = "s7_boom";
inline constexpr char flyGem[] = "s7_fly_gem";
inline constexpr char freeEnd[] = "s7_free_end";
}  // namespace Super777Sound

}  // namespace ZUVI::XARN::SUPER777
