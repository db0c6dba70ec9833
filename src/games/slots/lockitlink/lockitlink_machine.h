// The LockItLink machine on the kit's shell. A spin goes out at its bet amount, lands with its wilds standing over
// their reels and its hearts showing their values; then, in this order: the jackpot its symbols won, the winning
// groups one by one with the wilds slid to the middle of their reels, the big win, the hold-and-respin round that six
// hearts open, and the free-spin run that three diamonds bring, whose spins follow by themselves and whose total grows
// on the bar. Free spins that the server still owes on entry start by themselves.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/singleton.h"
#include "games/slots/kit/slot_machine.h"
#include "games/slots/lockitlink/rules/lockitlink_rules.h"

namespace ZUVI::XARN::LOCKITLINK {

class LockItLinkMachine : public SingletonBehaviour<LockItLinkMachine, SLOTS::SlotMachine> {
 public:
  const LockItLinkRound& round() const { return round_; }
  LockItLinkRound& round() { return round_; }
  /// The bet amount that a spin sends, and the stake it costs.
  std::int64_t Amount() const { return bet_.BetPerLine(); }
  std::int64_t Stake() const { return bet_.Total(); }

  /// What the bar's win shows: the spin's, the run's total or the round's.
  void ShowWin(std::int64_t won);
  /// The value on a heart: its value in stakes times the stake, in few digits; none below one.
  void ShowValue(int column, int row, int symbol, int value);
  void Light(int column, int row, bool on);
  void ClearWin();

 private:
  void OnInstanceCreated() override;
  void OnStarted() override;
  void RegisterCommands();

  // The shell's hooks.
  bool RequestSpin() override;
  Task Land() override;
  std::vector<SLOTS::SpinStage> Stages() override;
  std::optional<double> NextSpinAfter() override;
  void OnIdle() override;
  void OnRefused() override;
  bool InFreeSeries() const override { return round_.freeSpins() > 0; }
  void OnLoggedIn() override { bet_.Choose(0, 0); }
  bool HasFirstInfo() const override { return hasFirstInfo_; }
  bool HoldsFeature() const override { return round_.bonusOn(); }
  void Resume() override;

  bool ReadResult(const LockItLinkSpinResultContent& record);
  void LightAll(int symbol, bool on);
  void ResetCells();
  Task ShowJackpot();
  Task SlideWilds();
  Task ShowGroups();
  Task ReplayGroups(std::vector<SLOTS::SymbolGroup> groups);
  Task OpenBonus();
  Task GoOn();
  void ResumeFreeSpins(int spins);

  SLOTS::BetLadder bet_{{kBetRate}, {10}};
  LockItLinkRound round_;
  std::optional<LockItLinkSpin> spin_;
  bool landing_ = false;  ///< The reels are landing on `spin_`.
  SLOTS::Board shown_;
  std::optional<FirstInfo> firstInfo_;
  bool hasFirstInfo_ = false;
};

}  // namespace ZUVI::XARN::LOCKITLINK
