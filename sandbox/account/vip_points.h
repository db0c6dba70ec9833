// A player's VIP points and the level they reach: the VIP table, the base info, the rewards and the seats all read
// them here, so that every VIP figure agrees.
#pragma once

#include "sandbox/core/accounts.h"

namespace ZUVI::sandbox {

class VipPoints : public Feature {
 public:
  static constexpr int kLevels = 7;

  explicit VipPoints(Sandbox& sandbox);

  /// The points that a level starts at: 0, 100, 400, 900...
  static int Threshold(int level) { return level * level * 100; }
  static int LevelOf(int points);

  int Points(UserId user) const;
  /// Keeps the account's level in step with its points.
  void Set(UserId user, int points);
  void Add(UserId user, int points) { Set(user, Points(user) + points); }
};

}  // namespace ZUVI::sandbox
