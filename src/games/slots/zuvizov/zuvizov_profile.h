// The numbers that make ZuvIzov's scene what it is: reels, times, sounds and pictures.
#pragma once

#include <string_view>
#include <vector>

#include "games/slots/kit/reel_set.h"
#include "games/slots/kit/slot_sounds.h"
#include "games/slots/zuvizov/rules/zuvizov_rules.h"

namespace ZUVI::XARN::ZUVIZOV {

inline const SLOTS::ReelProfile kZuvIzovReels = SLOTS::DroppingReels(kReels, kRows, 146, 124, 2440, 372, "zv_", 2, 13);

inline constexpr double kTimeOfSpin = 2.0;  ///< Seconds from the answer to the first reel's stop.
inline constexpr double kStopStep = 0.25;
/// With two scatters on the reels, the last two take this much longer for each reel past the third.
inline constexpr double kAnticipationStep = 0.5;
inline constexpr double kLandPause = 0.5;
inline constexpr double kFreeLandPause = 2.0;
inline constexpr double kWildChangeDelay = 1.0;  ///< Real seconds after the landing of a free spin.
inline constexpr double kCompletionPause = 0.5;
inline constexpr double kNextSpinPause = 1.0;
inline constexpr double kFreeChoiceSeconds = 9.0;
inline constexpr double kFreeChoiceNotice = 10.0;
inline constexpr double kCanCloseWinAfter = 6.0;
inline constexpr double kAmountSeconds = 0.75;
/// Every amount shown is the stored one times this.
inline constexpr int kRate = 1;

// The scene's sounds of every machine, by role (content/games/slots/zuvizov/sounds), and its own below.
inline const SLOTS::SlotSounds kZuvIzovSounds{"zv_"};

namespace ZuvIzovSound {
inline constexpr char soundWinMiniGame[] = "zv_win_minigame";
inline constexpr char ZuvIzovDragonFireBall[] = "zv_fireball";
inline constexpr char ZuvIzovDragonBanner[] = "zv_banner";
inline constexpr char ZuvIzovPhuc[] = "zv_scatter";
inline constexpr char ZuvIzovPhucQuay[] = "zv_scatter_spin";
inline constexpr char ZuvIzovWinDragon[] = "zv_win_wild";
inline constexpr char ZuvIzovWinPhoenix[] = "zv_win_phoenix";
inline constexpr char ZuvIzovWinMonkey[] = "zv_win_monkey";
inline constexpr char ZuvIzovPop8FreeStart[] = "zv_free_count";
/// A hero's column, by hero: red, blue, green.
inline constexpr const char* ZuvIzovGeranicWin[] = {"zv_hero_red", "zv_hero_blue", "zv_hero_green"};
}  // namespace ZuvIzovSound

}  // namespace ZUVI::XARN::ZUVIZOV
