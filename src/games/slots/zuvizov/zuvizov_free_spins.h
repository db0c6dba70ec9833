// Free spins: the choice of a type, chosen for the player when time runs out; the dialog that counts the spins won and
// starts them; the count on the spin button; and the panel of the series' total.
#pragma once

#include "framework/singleton.h"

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
  Task StartEffectShowChooseTypeOfFreeSpin();
  Task CountSpins();
  void Choose(int type);
  void CloseFreeSpinPanel();

  bool choosing_ = false;
  bool chosen_ = false;
  bool counted_ = false;
  bool isClosingFreeSpin = true;
};

}  // namespace ZUVI::XARN::ZUVIZOV
