// The tall hero pictures over the reels whose heroes won together.
#pragma once

#include "framework/singleton.h"
#include "games/slots/zuvizov/rules/zuvizov_rules.h"

namespace ZUVI::XARN::ZUVIZOV {

class ZuvIzovHeroColumns : public SingletonBehaviour<ZuvIzovHeroColumns> {
 public:
  void ResetAllColumn();
  /// A winning hero at this reel and row.
  void CheckItemWinColumn(int column, int row, int hero);
  /// Shows the pictures that the won heroes make.
  void ReUpdateTypeColumn();

 private:
  HeroWins wins_{};
};

}  // namespace ZUVI::XARN::ZUVIZOV
