// The four jackpots: their running counters, the marker of the tier that the bet plays for, and the dialog of a win.
#pragma once

#include <cstdint>

#include "framework/singleton.h"

namespace ZUVI::XARN::ZUVIZOV {

class ZuvIzovJackpots : public SingletonBehaviour<ZuvIzovJackpots> {
 public:
  /// Each counter climbs the last 500 to its amount, over and over.
  void StartCounters();
  void UpdateTypeCurrentJackpot();
  /// A tier's counter climbs again from the start, as when the player taps it.
  void UpdateTxtGrandJackpot() { CountAgain(3); }
  void UpdateTxtMajorJackpot() { CountAgain(2); }
  void UpdatetxtMinorJackpot() { CountAgain(1); }
  void UpdatetxtMiniJackpot() { CountAgain(0); }
  /// Until the dialog has closed.
  Task ShowWinJackpot(std::int64_t amount);

 private:
  void OnInstanceCreated() override;
  Task CountTier(int tier);
  void CountAgain(int tier);
  void HideWinJackpot();

  bool isClosingJackpot = true;
};

}  // namespace ZUVI::XARN::ZUVIZOV
