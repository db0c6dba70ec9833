// The sub ids and check values of the fish room's shots and hits. The game server recomputes both from the body and
// drops a message whose sub id or check value does not match, so the client and the server share this file.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace ZUVI::wire::shots {

using SubTable = std::array<std::int32_t, 10>;

inline constexpr SubTable kFireSubs{17, 29, 41, 53, 67, 71, 83, 97, 109, 113};
inline constexpr SubTable kHitSubs{12, 26, 38, 44, 58, 62, 76, 88, 94, 106};
inline constexpr SubTable kBossHitSubs{15, 25, 35, 45, 55, 65, 75, 85, 95, 105};
inline constexpr SubTable kSkillHitSubs{14, 28, 34, 48, 54, 68, 74, 88, 94, 108};

std::int32_t FireSub(std::int32_t bulletKind, std::int32_t bulletId, std::int32_t lockFishId, std::int32_t multiple);
std::int32_t HitSub(std::int32_t fishId, std::int32_t bulletId, std::int32_t bulletKind, std::int32_t multiple);
std::int32_t HitCheck(std::int32_t bulletId, std::int32_t multiple, std::int32_t fishId);
std::int32_t BossHitSub(std::int32_t bossId, std::int32_t bulletId, std::int32_t multiple);
std::int32_t BossHitCheck(std::int32_t fishId, std::int32_t bulletId, std::int32_t multiple, std::int32_t bossId);
std::int32_t SkillHitSub(std::span<const std::int32_t> fishIds, std::int32_t skillKind, std::int32_t bulletId);
std::int32_t ArenaHitCheck(std::int32_t fishId, std::int32_t bulletId, std::int32_t multiple);

/// Whether a received sub id is one of the table's.
bool IsListed(const SubTable& table, std::int32_t sub);

}  // namespace ZUVI::wire::shots
