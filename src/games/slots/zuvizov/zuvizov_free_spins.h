// ZuvIzov's free spins on the kit's series: the three kinds of series, the sounds and texts of its dialogs, and the
// machine's flags that a series sets and clears.
#pragma once

#include "framework/singleton.h"

namespace ZUVI::SLOTS {
class FreeSpinSeries;
}

namespace ZUVI::XARN::ZUVIZOV {

class ZuvIzovFreeSpins : public SingletonBehaviour<ZuvIzovFreeSpins> {
 public:
  /// Inside the spin cycle: until the spins won have been counted, ready for the first.
  Task ChooseType();
  /// From an idle machine, for a series that waits for its type on entry.
  void StartChoiceFromIdle();
  /// The server's answer to the choice, or a series resumed on entry.
  void ShowDialogFreeSpinTypeSelected();
  void UpdateTextCountFreeSpin(int count);
  /// Until the panel has closed; the series is over then.
  Task ShowResultEndFreeSpin();

 private:
  void OnInstanceCreated() override;
  SLOTS::FreeSpinSeries& series() const;
};

}  // namespace ZUVI::XARN::ZUVIZOV
