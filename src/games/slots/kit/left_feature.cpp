#include "games/slots/kit/left_feature.h"

#include <map>

namespace ZUVI::SLOTS {
namespace {

/// By machine: the coins when its feature was left. It outlives the machine's scene, which the back key destroys.
std::map<std::string, std::int64_t>& LeftCoins() {
  static std::map<std::string, std::int64_t> left;
  return left;
}

}  // namespace

void LeaveFeature(const std::string& machine, std::int64_t coins) { LeftCoins().try_emplace(machine, coins); }

std::optional<std::int64_t> TakeFeaturePaid(const std::string& machine, std::int64_t coins) {
  const auto left = LeftCoins().find(machine);
  if (left == LeftCoins().end() || coins <= left->second) return std::nullopt;
  const std::int64_t paid = coins - left->second;
  LeftCoins().erase(left);
  return paid;
}

void ForgetLeftFeature(const std::string& machine) { LeftCoins().erase(machine); }

}  // namespace ZUVI::SLOTS
