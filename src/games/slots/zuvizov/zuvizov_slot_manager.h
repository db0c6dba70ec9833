// ZuvIzov's side of the one spin cycle: the flags of a spin, the landing with its wild change and checks, and the
// stages that follow it, in this order: big win, jackpot, red envelopes, the choice of free spins, the free series'
// end, the winning lines.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/singleton.h"
#include "games/slots/kit/rules/lines.h"
#include "games/slots/kit/spin_cycle.h"

namespace ZUVI::SLOTS {
class ReelSet;
}

namespace ZUVI::XARN::ZUVIZOV {

class ZuvIzovSlotManager : public SingletonBehaviour<ZuvIzovSlotManager>, public SLOTS::SpinMachine {
 public:
  /// The spin control: a spin when the cycle is idle, nothing otherwise.
  void StartPushingColumn();
  /// The spin's answer has been stored: the reels may run to it.
  void ExecuteSpinSlot();
  /// The server refused the spin that is out.
  void RefuseSpin();
  /// The choice of free spins, inside the spin cycle: until the spins won have been counted.
  Task ShowChooseTypeOfFreeSpin();
  /// A series that waits for its type on entry: the machine locks and offers the choice, then spins.
  void PreparingFreeSpin();

  bool IsSpinning() const;
  SLOTS::SpinCycle& cycle() const;
  SLOTS::ReelSet& reels() const;
  const std::vector<SLOTS::LineWin>& wins() const { return wins_; }
  /// Lights or puts out the cells and the picture of a won line.
  void LightLine(const SLOTS::LineWin& win, bool on);
  void UnhighlightAll();
  /// Zeroes the win and refreshes the labels.
  void ResetAllAmount();

  // The state of the machine, which the screen and the features read and clear.
  std::int64_t currentSpinWinningAmount = 0;
  bool keyCheckBigWin = false;
  bool keyCheckBigBigWin = false;
  bool keyShowWin = false;
  bool keyCheckJackpot = false;
  bool keyFireBow = false;
  std::int64_t moneyFireBow = 0;
  bool keyCheckMiniGame = false;
  bool keyScatter = false;  ///< A free series is running.
  bool keyCheck2Scaterbefore = false;
  bool keyCheck3Scatter = false;
  int typeOfFreeSpin = 0;
  int countScatter = -1;
  bool keyConfigCheckMiniGame = true;
  /// For each symbol that won, its lines' numbers from 1, joined by commas.
  std::map<int, std::string> listWinningItem;

 private:
  void OnInstanceCreated() override;
  void OnStarted() override;

  // SpinMachine
  bool RequestSpin() override;
  Task Land() override;
  std::vector<SLOTS::SpinStage> Stages() override;
  std::optional<double> NextSpinAfter() override;
  void OnIdle() override;

  void SpinButtonClickedNew();
  void CheckScatterCardcl13();
  Task DelayChangeItemWild();
  void Evaluate();
  void CheckBigWin();
  void CheckJackpot();
  void Check3HeroBonusGame();
  void CheckScatter();
  Task ShowLines();
  void OnReelStopping(int reel);

  std::vector<SLOTS::PayLine> lines_;
  std::vector<SLOTS::LineWin> wins_;
  bool answered_ = false;
};

}  // namespace ZUVI::XARN::ZUVIZOV
