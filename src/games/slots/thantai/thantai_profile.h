// The pace of ThanTai's machine and its sounds.
#pragma once

#include <cstdint>

#include "games/slots/kit/slot_sounds.h"

namespace ZUVI::XARN::THANTAI {

/// The reels' pace, in seconds.
inline constexpr double kFirstStop = 2.0;  ///< A reel keeps turning this long once the result is known.
inline constexpr double kStopStep = 0.3;   ///< From one reel's stop to the next.
inline constexpr double kSpinEnd = 0.75;   ///< From the landing to the look at what landed.
inline constexpr double kLinesShown = 1;   ///< The lines of a win, before the reels shift for the re-spin.
inline constexpr double kShiftDelay = 0.5;
inline constexpr float kShiftSeconds = 0.25f;
inline constexpr double kNextSpin = 3;  ///< After a feature, auto play and free spins go on after this.
inline constexpr double kAutoPause = 1;
inline constexpr double kNoticeCountdown = 3;  ///< The tower's closing and auto-play notices.
/// Below this many coins nothing is spun, whatever the configuration says.
inline constexpr std::int64_t kLeastCoinsToSpin = 1000;

/// Every amount shown is the stored one times this.
inline constexpr int kRate = 1;

/// Its sounds of every machine, by role (content/games/slots/thantai/sounds), and its own below.
inline const SLOTS::SlotSounds kThanTaiSounds{"tt_"};

namespace ThanTaiSound {
inline constexpr char soundSpin[] = "tt_spin";
inline constexpr char soundBonusGameStart[] = "tt_tower_start";
inline constexpr char soundBonusGameEnd[] = "tt_tower_end";
inline constexpr char soundShowThanTai[] = "tt_god";
inline constexpr char soundPushColumn[] = "tt_push";
inline constexpr char soundFreeSpinOpenDoor[] = "tt_doors";
}  // namespace ThanTaiSound

}  // namespace ZUVI::XARN::THANTAI
