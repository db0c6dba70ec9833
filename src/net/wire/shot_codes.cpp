/*
 * Turns the numbers of a shot or a hit into its two codes. The Sub functions weigh their fields
 * with small factors, add them up and let Pick choose a table entry; the check functions combine
 * theirs into 32 bits that Check scrambles. No state is kept, so equal arguments give equal codes.
 */
#include "net/wire/shot_codes.h"

#include <algorithm>

namespace ZUVI::wire::shots {
namespace {

// Unsigned, so that negative fields and overflow give the same result on every peer.
std::uint32_t U(std::int32_t value) { return static_cast<std::uint32_t>(value); }

// For FireSub(1, 2, 0, 5) the mix is 7 + 26 + 0 + 5 = 38, and 38 % 10 is 8, which picks 109.
std::int32_t Pick(const SubTable& table, std::uint32_t mix) { return table[mix % table.size()]; }

// Each step can be undone, so two different mixes never share a result; 0 stays 0.
std::int32_t Check(std::uint32_t mix) {
  mix ^= mix >> 16;
  mix *= 0x7feb352du;
  mix ^= mix >> 15;
  mix *= 0x846ca68bu;
  mix ^= mix >> 16;
  return static_cast<std::int32_t>(mix);
}

}  // namespace

std::int32_t FireSub(std::int32_t bulletKind, std::int32_t bulletId, std::int32_t lockFishId, std::int32_t multiple) {
  return Pick(kFireSubs, U(bulletKind) * 7 + U(bulletId) * 13 + U(lockFishId) * 3 + U(multiple));
}

std::int32_t HitSub(std::int32_t fishId, std::int32_t bulletId, std::int32_t bulletKind, std::int32_t multiple) {
  return Pick(kHitSubs, U(fishId) * 11 + U(bulletId) * 5 + U(bulletKind) * 3 + U(multiple) * 7);
}

std::int32_t HitCheck(std::int32_t bulletId, std::int32_t multiple, std::int32_t fishId) {
  return Check(U(bulletId) * 0x9e3779b1u ^ U(multiple) * 0x85ebca77u ^ U(fishId) * 0xc2b2ae3du);
}

std::int32_t BossHitSub(std::int32_t bossId, std::int32_t bulletId, std::int32_t multiple) {
  return Pick(kBossHitSubs, U(bossId) * 3 + U(bulletId) * 7 + U(multiple));
}

std::int32_t BossHitCheck(std::int32_t fishId, std::int32_t bulletId, std::int32_t multiple, std::int32_t bossId) {
  return Check(U(fishId) * 0x27d4eb2fu ^ U(bulletId) * 0x9e3779b1u ^ U(multiple) * 0x85ebca77u ^ U(bossId));
}

std::int32_t SkillHitSub(std::span<const std::int32_t> fishIds, std::int32_t skillKind, std::int32_t bulletId) {
  std::uint32_t mix = U(skillKind) * 5 + U(bulletId) * 3;
  // The sum makes the order of the ids irrelevant. Ids after the twentieth do not count, and the
  // minimum is needed because first() must not ask for more than there are.
  for (const std::int32_t id : fishIds.first(std::min<std::size_t>(fishIds.size(), 20))) mix += U(id);
  return Pick(kSkillHitSubs, mix);
}

std::int32_t ArenaHitCheck(std::int32_t fishId, std::int32_t bulletId, std::int32_t multiple) {
  return Check(U(fishId) * 0x165667b1u + U(bulletId) * 0xd3a2646cu + U(multiple));
}

bool IsListed(const SubTable& table, std::int32_t sub) { return std::ranges::find(table, sub) != table.end(); }

}  // namespace ZUVI::wire::shots
