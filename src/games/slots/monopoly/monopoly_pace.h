// The pace of Monopoly's machine, and its sounds.
#pragma once

#include "games/slots/kit/slot_sounds.h"

namespace ZUVI::XARN::MONOPOLY {

/// The machine's pace, in seconds.
inline constexpr double kFirstStop = 2.2;   ///< Once the result is known, the first reel stops after this...
inline constexpr double kStopStep = 0.2;    ///< ...and each other one this much later.
inline constexpr double kGroupShown = 1.5;  ///< Each winning symbol, lit with its ways...
inline constexpr double kGroupStep = 2;     ///< ...one after another, while the table goes on.
/// From the reels' stop to what follows: a win of the normal multiple of the stake and more waits this much a group,
/// and a half second more...
inline constexpr double kGroupWait = 1.5;
inline constexpr double kRestAfterSpin = 0.5;    ///< ...any other spin this...
inline constexpr double kRestAfterAutoSpin = 1;  ///< ...or this, in auto spin or extra spins.
inline constexpr double kJackpotLit = 2;
inline constexpr int kAutoSeconds = 5;          ///< A strip or a hand goes by itself after this.
inline constexpr double kCardSeconds = 3.5;     ///< A money card is turned for the player after this...
inline constexpr double kFirstCardSeconds = 3;  ///< ...the first of a run after this, once its popup has gone.
inline constexpr int kFreePopupSeconds = 5;     ///< The popup of free spins won counts down this long...
inline constexpr double kFreePopupIn = 1;       ///< ...after standing this long, and goes this long after it.
inline constexpr double kFreePopupOut = 0.5;
inline constexpr double kFeatureEnd = 2;    ///< From a strip's or a wheel's stop to what follows.
inline constexpr double kBigWinCount = 5;   ///< A big win's amount counts this long...
inline constexpr int kBigWinCountdown = 5;  ///< ...then its dialog counts down this many seconds, and a second more.
inline constexpr double kTotalShown = 6;    ///< A bonus's total, before its dialog closes by itself.
inline constexpr double kNextSpin = 1;
inline constexpr double kAskAgain = 2;  ///< A feature's request that the server refused goes again after this.

inline const SLOTS::SlotSounds kMonopolySounds{"mo_"};

namespace MonopolySound {
inline constexpr char spin[] = "mo_spin";
inline constexpr char money[] = "mo_money";
inline constexpr char curtain[] = "mo_curtain";
inline constexpr char strip[] = "mo_strip";
inline constexpr char hand[] = "mo_hand";
inline constexpr char card[] = "mo_card";
inline constexpr char dog[] = "mo_dog";
inline constexpr char man[] = "mo_man";
}  // namespace MonopolySound

}  // namespace ZUVI::XARN::MONOPOLY
