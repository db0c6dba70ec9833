// LockItLink's side of the one spin cycle. A spin lands with its wilds standing over their reels and its hearts
// showing their values; then, in this order: the jackpot its symbols won, the winning groups one by one with the wilds
// slid to the middle of their reels, the big win, the hold-and-respin round that six hearts open, and the free-spin
// run that diamonds bring, whose spins follow by themselves and whose total grows on the bar.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/singleton.h"
#include "games/slots/kit/spin_cycle.h"
#include "games/slots/lockitlink/rules/lockitlink_rules.h"

namespace ZUVI::SLOTS {
class ReelSet;
}

namespace ZUVI::XARN::LOCKITLINK {

class LockItLinkSlots : public SingletonBehaviour<LockItLinkSlots>, public SLOTS::SpinMachine {
 public:
  SLOTS::SpinCycle& cycle() const;
  SLOTS::ReelSet& reels() const;
  const LockItLinkRound& round() const { return round_; }
  LockItLinkRound& round() { return round_; }

  /// A visit begins: nothing of an earlier one is kept.
  void Enter(int freeSpins);
  /// A spin's result, checked before anything of it is kept; a malformed one frees the machine.
  void OnSpinResult(const LockItLinkSpinResultContent& record);
  /// Free spins that the server still owes on entry: the panel, then the first of them by itself.
  void ResumeFreeSpins(int spins);
  void OnJackpotWon(std::int64_t coin);
  void OnRefused();
  void ClearWin();
  bool FeatureOn() const;
  /// What the bar's win shows: the spin's, the run's total or the round's.
  std::int64_t shownWin() const { return shownWin_; }
  void ShowWin(std::int64_t won);
  /// The value on a heart: its value in stakes times the stake, in few digits; none below one.
  void ShowValue(int column, int row, int symbol, int value);
  void Light(int column, int row, bool on);
  void LightAll(int symbol, bool on);
  /// The cells back to their plain look, every layer off.
  void ResetCells();

 private:
  void OnInstanceCreated() override;
  void OnStarted() override;

  bool RequestSpin() override;
  Task Land() override;
  std::vector<SLOTS::SpinStage> Stages() override;
  std::optional<double> NextSpinAfter() override;
  void OnIdle() override;

  void Refuse(const std::string& why);
  Task ShowJackpot();
  Task ShowGroups();
  Task SlideWilds();
  Task ReplayGroups(std::vector<SLOTS::SymbolGroup> groups);
  Task ShowBigWin();
  Task OpenBonus();
  Task GoOn();

  LockItLinkRound round_;
  std::optional<LockItLinkSpin> spin_;
  SLOTS::Board shown_;
  bool hasJackpot_ = false;
  std::int64_t jackpotWon_ = 0;
  std::int64_t shownWin_ = 0;
  int bigMultiple_ = 5;
};

}  // namespace ZUVI::XARN::LOCKITLINK
