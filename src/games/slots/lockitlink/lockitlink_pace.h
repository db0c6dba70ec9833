// The pace of LockItLink's machine, and its sounds.
#pragma once

#include "games/slots/kit/slot_sounds.h"

namespace ZUVI::XARN::LOCKITLINK {

/// The machine's pace, in seconds.
inline constexpr double kFirstStop = 2.2;  ///< Once the result is known, the first reel stops after this...
inline constexpr double kStopStep = 0.2;   ///< ...and each other one this much later...
inline constexpr double kHeartWait = 0.5;  ///< ...and, right of a heart, this much more for each reel from it.
inline constexpr double kSpinEnd = 0.75;   ///< From the landing to the look at what landed.
inline constexpr double kGroupShown = 2;   ///< Each winning group, lit with its result.
inline constexpr double kWildSlide = 0.6;
inline constexpr double kFeatureLit = 2;     ///< Jackpots, hearts or diamonds lit before their feature.
inline constexpr double kCoinCount = 2.5;    ///< A win dialog's count; it stays two seconds longer.
inline constexpr double kWinShown = 2;       ///< A paid spin's win on the bar before the next spin.
inline constexpr double kFreePanel = 2.5;    ///< The free spins won, counted down before the first.
inline constexpr double kRespinTurns = 3;    ///< Each open cell of the round turns this long...
inline constexpr double kRespinStep = 0.05;  ///< ...and stops this much after the one before it.
inline constexpr double kBetweenRespins = 2;
inline constexpr double kRespinAgain = 4;  ///< A refused respin is asked for again after this.
inline constexpr double kInformationHold = 65;

/// Its sounds of every machine, by role (content/games/slots/lockitlink/sounds), and its own below.
inline const SLOTS::SlotSounds kLockItLinkSounds{"lil_"};

namespace LockItLinkSound {
inline constexpr char spin[] = "lil_spin";
inline constexpr char slide[] = "lil_slide";
inline constexpr char hearts[] = "lil_hearts";
inline constexpr char lock[] = "lil_lock";
inline constexpr char respin[] = "lil_respin";
inline constexpr char heartLands[] = "lil_heart_lands";
inline constexpr char border[] = "lil_border";
inline constexpr char roundEnd[] = "lil_round_end";
}  // namespace LockItLinkSound

}  // namespace ZUVI::XARN::LOCKITLINK
