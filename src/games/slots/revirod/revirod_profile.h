// The pace of ReviRod's machine, its reels and its sounds.
#pragma once

#include <cstdint>

#include "games/slots/kit/reel_set.h"
#include "games/slots/kit/slot_sounds.h"
#include "games/slots/revirod/rules/revirod_rules.h"

namespace ZUVI::XARN::REVIROD {

/// The reels' pace, in seconds.
inline constexpr double kLandPause = 0.5;       ///< From the landing to the look at what landed.
inline constexpr double kAutoPause = 1;         ///< Before auto play's next spin after a losing one...
inline constexpr double kAutoWinPause = 2;      ///< ...and after a winning one.
inline constexpr double kLinesTogether = 1;     ///< Every won line at once...
inline constexpr double kLineAlone = 2;         ///< ...then each for this long.
inline constexpr double kBonusToFreeSpins = 2;  ///< From the coin board's close to the free spins it held back.
/// Below this many coins nothing is spun, whatever the configuration says.
inline constexpr std::int64_t kLeastCoinsToSpin = 1000;
/// Every amount shown is the stored one times this.
inline constexpr int kRate = 1;
/// Lines of a held bet below this many are no bet to restore.
inline constexpr int kLeastRestoredLines = 10;

/// Five reels of four rows; a stopping reel drops into place from four rows up and overshoots a little.
inline SLOTS::ReelProfile ReviRodReels() {
  return SLOTS::DroppingReels(kReels, kRows, 142, 100, 2200, 400, "rr_", kFillerFirst, kFillerLast);
}

/// Its sounds of every machine, by role (content/games/slots/revirod/sounds), and its own below.
inline const SLOTS::SlotSounds kReviRodSounds{"rr_"};

namespace ReviRodSound {
inline constexpr char soundSpin[] = "rr_spin";
inline constexpr char soundEffectDragon[] = "rr_dragon";
inline constexpr char soundEffectPhoenix[] = "rr_phoenix";
inline constexpr char soundEffectTiger[] = "rr_tiger";
inline constexpr char soundEffectCollectBonus[] = "rr_beasts";
inline constexpr char soundStar[] = "rr_star";
inline constexpr char soundPlusOneScatter[] = "rr_plus_spin";
inline constexpr char soundEndFreeGame[] = "rr_free_end";
inline constexpr char soundDoors[] = "rr_doors";
inline constexpr char soundPickCoinMiniGame[] = "rr_coin";
}  // namespace ReviRodSound

}  // namespace ZUVI::XARN::REVIROD
