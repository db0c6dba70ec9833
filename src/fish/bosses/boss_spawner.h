// Brings the server's bosses into the room and takes them out again: the arrival after five seconds with its music,
// the registration as a fish, the death with its award, and the room put back to normal when a boss goes.
#pragma once

#include "net/wire/records/fish.h"

namespace ZUVI {

class BaseBoss;

namespace BossSpawner {

/// Seconds between the server's notice and the boss's entry, while the fish on the sea hurry away this much faster.
inline constexpr double kArrivalDelay = 5;
inline constexpr float kRushSpeed = 4;

void dealAddBossFishInfo(const CMD_S_BossFishTrace& boss);
void dealBossFishDie(const CMD_S_BossFishDie& death);
/// A boss that survived its visit: the registry lets it go as not dead, and it goes a second later.
void EndOfPath(BaseBoss& boss);
/// A boss's object goes away: the music and the spawner's flag come back.
void BossGone(BaseBoss& boss);

}  // namespace BossSpawner
}  // namespace ZUVI
