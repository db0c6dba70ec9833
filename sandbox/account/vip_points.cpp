/*
 * Stores points as text beside the account and writes the level they reach into the account
 * itself.
 */
#include "sandbox/account/vip_points.h"

#include <algorithm>
#include <string>

namespace ZUVI::sandbox {

VipPoints::VipPoints(Sandbox& sandbox) : Feature(sandbox) {}

int VipPoints::LevelOf(int points) {
  // 450 points pass 100 and 400 but not 900, so the level is 2; the highest is kLevels - 1.
  int level = 0;
  while (level + 1 < kLevels && points >= Threshold(level + 1)) ++level;
  return level;
}

int VipPoints::Points(UserId user) const {
  const auto stored = Use<Accounts>().Load(user, "vip.points");
  return stored ? std::stoi(*stored) : 0;
}

void VipPoints::Set(UserId user, int points) {
  // A deduction larger than the balance ends at 0.
  points = std::max(points, 0);
  auto& accounts = Use<Accounts>();
  accounts.Store(user, "vip.points", std::to_string(points));
  Account account = accounts.Get(user);
  account.vip = LevelOf(points);
  accounts.Update(account);
}

ZUVI_SANDBOX_FEATURE(VipPoints);

}  // namespace ZUVI::sandbox
