// The four jackpot tiers, and the order in which a game reads them from the adapter's lists: the server sends them
// as a bare list, and games name its places differently.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace ZUVI::GAMES {

enum class JackpotTier { Mini, Minor, Major, Grand };

/// The tier of each place in the list.
using JackpotOrder = std::array<JackpotTier, 4>;
inline constexpr JackpotOrder kMiniMinorMajorGrand{JackpotTier::Mini, JackpotTier::Minor, JackpotTier::Major,
                                                   JackpotTier::Grand};
inline constexpr JackpotOrder kMiniMajorMinorGrand{JackpotTier::Mini, JackpotTier::Major, JackpotTier::Minor,
                                                   JackpotTier::Grand};

/// The amounts of `list` by tier (mini, minor, major, grand) when its places are in `order`; nothing when it holds
/// fewer than four. Places after the fourth are not read.
std::optional<std::vector<std::int64_t>> ByTier(std::span<const std::int64_t> list, const JackpotOrder& order);

}  // namespace ZUVI::GAMES
