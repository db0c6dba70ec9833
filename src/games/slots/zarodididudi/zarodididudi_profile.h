// The pace of ZarodIdidudi's machine, its reels and its sounds.
#pragma once

#include <cstdint>

#include "games/slots/kit/reel_set.h"
#include "games/slots/kit/slot_sounds.h"
#include "games/slots/zarodididudi/rules/zarodididudi_rules.h"

namespace ZUVI::XARN::ZARODIDIDUDI {

inline constexpr double kFirstStop = 2;  ///< The reels are told to stop 2, 2.5 and 3 s after the spin starts.
inline constexpr double kStopStep = 0.5;
inline constexpr double kLandPause = 0.4;
inline constexpr double kWayShown = 1.5;  ///< Each winning symbol's ways, then a dark moment.
inline constexpr double kWayGap = 0.5;
inline constexpr double kEmptyWay = 0.5;            ///< A row of the first reel that counts no ways.
inline constexpr double kNextSpin = 1;              ///< Before auto play's or a free series' next spin.
inline constexpr double kPopupSpins = 2;            ///< The spins won again stay this long.
inline constexpr float kCardTurn = 0.5f;            ///< A card of the choice turns away in this...
inline constexpr double kOthersTurnAfter = 1;       ///< ...the other two this long after the chosen one...
inline constexpr double kFireworkAfter = 0.5;       ///< ...then the firework...
inline constexpr double kCountAfterFirework = 1.5;  ///< ...and the count of the spins won.
inline constexpr char kChoiceTask[] = "choice";
inline constexpr std::int64_t kLeastCoinsToSpin = 1000;
inline constexpr int kRate = 1;

/// Three reels of three rows that drop into place.
inline SLOTS::ReelProfile ZarodReels() {
  return SLOTS::DroppingReels(kReels, kRows, 170, 130, 2400, 390, "zd_", kFillerFirst, kFillerLast);
}

inline const SLOTS::SlotSounds kZarodSounds{"zd_"};

namespace ZarodIdidudiSound {
inline constexpr char soundSpin[] = "zd_spin";
inline constexpr char soundGong[] = "zd_gong";
inline constexpr char soundBoom[] = "zd_boom";
inline constexpr char soundPickCoin[] = "zd_coin";
inline constexpr char soundEndBonusGame[] = "zd_end_pick";
inline constexpr char soundWinBonusGame[] = "zd_win_pick";
inline constexpr char soundShuffle[] = "zd_shuffle";
}  // namespace ZarodIdidudiSound

}  // namespace ZUVI::XARN::ZARODIDIDUDI
