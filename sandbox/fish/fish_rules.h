// The fish room's arithmetic on the server's side: what each kind pays, how likely a hit is to catch, and where new
// fish swim.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "base/random.h"
#include "net/wire/records/fish.h"

namespace ZUVI::sandbox::fish {

/// What a catch of the kind pays, as a multiple of the bet. A kind whose rate is a range pays a draw from it.
int Multiplier(int kind, Random& random);
/// The lowest multiple of the kind, 0 for a kind that the room does not release.
int LeastMultiplier(int kind);
/// The bosses that the room sends, how much one pays, and how long one stays from its notice to its exit.
inline constexpr std::array<int, 8> kBosses{33, 51, 52, 54, 59, 101, 102, 105};
/// The bomb fish, which takes the fish around it when it is caught, and the gift box, whose catch gives a gift.
inline constexpr int kBombFish = 23;
inline constexpr int kGiftBox = 35;
/// The god of wealth, whose visit turns small fish into gold bars.
inline constexpr int kThanTai = 59;
inline constexpr int kBossLeast = 300, kBossMost = 500;
inline constexpr double kBossStay = 5 + 100;
/// The god of wealth, who visits only the 2D and 3D views, stays exactly his walk.
inline constexpr double kThanTaiStay = 5 + 65 + 1;
/// The blood that the health bars of a boss start from: one a hit.
inline constexpr std::int64_t kBossBlood = 200;
bool IsBoss(int kind);
/// A boss is no ordinary catch: what one pays, as a multiple of the bet.
int BossMultiplier(Random& random);

/// The share of what is bet that comes back in the long run.
inline constexpr double kReturn = 0.97;
/// Whether one hit with the bet catches a fish that pays `multiplier` times: fair at `kReturn`.
bool Catches(int multiplier, Random& random);

/// The design space of the CC2D view's points: 1440x900 centred on the screen, y up, the sign telling the side.
inline constexpr float kWidth = 1440, kHeight = 900;
/// A path from one side to the other: enters and leaves off screen, three points.
CMD_S_FishTrace MakeTrace(FishKind kind, int id, Random& random);
/// A release: one kind, one to seven fish that share a path, ids from `firstId` on.
std::vector<CMD_S_FishTrace> MakeRelease(int firstId, Random& random);
/// Seconds that a fish of the kind swims across in the CC2D view.
double SwimSeconds(int kind);

}  // namespace ZUVI::sandbox::fish
