// The pace of ThoDan's machine and its sounds.
#pragma once

#include "games/slots/kit/slot_sounds.h"

namespace ZUVI::XARN::THODAN {

/// The pace of a spin, in seconds.
inline constexpr double kFirstStop = 0.8;  ///< The left reel stops this long after the answer...
inline constexpr double kStopStep = 0.28;  ///< ...and each next one this much later.
inline constexpr double kSpinEnd = 0.6;    ///< From the landing to the look at what landed.
inline constexpr double kWinShown = 2.5;   ///< Each winning symbol in turn.
inline constexpr double kMarkSeconds = 2;  ///< The stars' and the scatters' light.
inline constexpr float kStarFlight = 0.8f;

/// Its sounds of every machine, by role (content/games/slots/thodan/sounds), and its own below.
inline const SLOTS::SlotSounds kThoDanSounds{"td_"};
namespace ThoDanSound {
inline constexpr char bonus[] = "td_bonus";
inline constexpr char coinPick[] = "td_coin_pick";
inline constexpr char collect[] = "td_collect";
inline constexpr char boardEnd[] = "td_board_end";
inline constexpr char star[] = "td_star";
inline constexpr char plus[] = "td_plus";
inline constexpr char bangUpEnd[] = "td_bang_up_end";
inline constexpr char openDoor[] = "td_open_door";
}  // namespace ThoDanSound

}  // namespace ZUVI::XARN::THODAN
