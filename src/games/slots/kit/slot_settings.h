// What a machine keeps on the device between its scenes: its sound switch, whether its bonus round was ever opened,
// and what the player has staked on the slot machines ("TotalSpendings").
#pragma once

#include <cstdint>

namespace ZUVI::SLOTS {

struct SlotSettings {
  bool soundOn = true;
  bool firstBonus = true;  ///< The bonus round has never been opened on this device.

  /// `sound`: the machine keeps its own sound switch; otherwise only the portal's counts.
  void Load(bool sound);
  void Save(bool sound) const;
  /// Adds a spin's total, never past the store's range.
  static void AddSpending(std::int64_t total);
  static std::int64_t Spendings();
};

}  // namespace ZUVI::SLOTS
