// The Monopoly machine on the kit's shell. A spin goes out at its stake and lands on five reels of four, the tall
// figures standing over the cells they fill and the money notes on theirs; the meters show what was collected at the
// stake. Then, in this order: the winning symbols one by one with their ways, the jackpot, the big win, and the feature
// that the result names: the prize strip (and from it the utility bonus or free spins), a money card before each free
// spin with more to come, or extra spins, which go first and need no card; the free-spin total when none are left.
// A bet change asks first and clears the meters.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/singleton.h"
#include "games/slots/kit/slot_machine.h"
#include "games/slots/monopoly/rules/monopoly_rules.h"

namespace ZUVI::SLOTS {
class BetDropUp;
}

namespace ZUVI::XARN::MONOPOLY {

class MonopolyMachine : public SingletonBehaviour<MonopolyMachine, SLOTS::SlotMachine> {
 public:
  const MonopolyRound& round() const { return round_; }
  MonopolyRound& round() { return round_; }
  std::int64_t Stake() const { return bet_.Total(); }
  /// What was collected of a money kind at the last spin.
  std::int64_t Collected(int kind) const;
  /// A money card was turned: the next free spin may go.
  void CardTurned() { cardTurned_ = true; }
  void ShowWin(std::int64_t won);
  /// Free spins won, or held on entry: the table turns to its free-spin view, their popup counts down, and the first
  /// money card follows.
  Task WinFreeSpins();
  /// The table back to its base game once the free-spin total is paid.
  void EndFreeSpins();

 private:
  void OnInstanceCreated() override;
  void OnStarted() override;
  void RegisterCommands();
  void Bind();

  // The shell's hooks.
  bool RequestSpin() override;
  Task Land() override;
  std::vector<SLOTS::SpinStage> Stages() override;
  std::optional<double> NextSpinAfter() override;
  void OnIdle() override;
  bool InFreeSeries() const override { return round_.SpinOwed(); }
  void OnLoggedIn() override { bet_.Choose(0, 0); }
  bool HasFirstInfo() const override { return hasFirstInfo_; }
  bool HoldsFeature() const override;
  void Resume() override;

  bool ReadResult(const MonopolySpinResultContent& record);
  void AskBetChange(int index);
  SLOTS::BetDropUp& betList() const;
  void ToggleBetList();
  void ResetCells();
  void ShowMeters(bool collected);
  void Light(int column, int row, bool on);
  Task ShowGroups();
  /// How long a spin's presentation holds the table once the reels stand, by its win and the mode.
  double PresentationSeconds();
  Task ShowJackpot();
  Task ShowBigWin();
  Task Feature();
  void ShowFreeMode(bool on);

  SLOTS::BetLadder bet_{{kBetRate}, {5}};
  MonopolyRound round_;
  std::optional<MonopolySpin> spin_;
  std::optional<FirstInfo> firstInfo_;
  bool hasFirstInfo_ = false;
  bool cardTurned_ = false;
  bool extraDrawn_ = false;  ///< The extra spins' strip has just shown their number.
  int pendingBet_ = -1;
};

}  // namespace ZUVI::XARN::MONOPOLY
