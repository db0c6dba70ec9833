/*
 * Puts a bare list of jackpot amounts into tier order.
 */
#include "games/common/jackpots.h"

namespace ZUVI::GAMES {

std::optional<std::vector<std::int64_t>> ByTier(std::span<const std::int64_t> list, const JackpotOrder& order) {
  if (list.size() < order.size()) return std::nullopt;
  std::vector<std::int64_t> tiers(order.size());
  // With `kMiniMajorMinorGrand`, {10, 30, 20, 40} becomes {10, 20, 30, 40}.
  for (std::size_t place = 0; place < order.size(); ++place) tiers[static_cast<int>(order[place])] = list[place];
  return tiers;
}

}  // namespace ZUVI::GAMES
