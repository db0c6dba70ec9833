#include "lobby/top/vip_records.h"

#include <algorithm>

namespace ZUVI {

std::optional<VipProgress> ConvertVip(const JSONVipInfoUser& answer) {
  const std::vector<JSONVipLevel>& levels = answer.Data.VipInfo;
  if (answer.Result != 1 || levels.empty()) return std::nullopt;
  const int count = static_cast<int>(levels.size());
  const int level = answer.Data.UserVipInfo.VipLevel;
  const float points = answer.Data.UserVipInfo.VipPoint;
  if (level < 0 || level >= count) return std::nullopt;
  // A player at the top level has no next entry: the top entry stands for both, with the bar full.
  if (level + 1 >= count) return VipProgress{.current = level, .next = level, .need = 0, .percent = 1};
  const float target = levels[static_cast<std::size_t>(level + 1)].VipPoint;
  const float percent = target > 0 ? std::clamp(points / target, 0.0f, 1.0f) : 1.0f;
  return VipProgress{.current = level, .next = level + 1, .need = std::max(0.0f, target - points), .percent = percent};
}

}  // namespace ZUVI
