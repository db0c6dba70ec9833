// The Super777 machine on the kit's shell. A spin's answer pulls the lever, the three reels turn and land showing one,
// two or three symbols each, and then, in this order: the jackpot won, the big win, the won lines one by one with
// their combinations, the ship bonus, and the free spins: their announcement, or the total of a series that has ended.
// Beside them: the line buttons by the reels, the combination strip, the fire round the reels during free spins, a
// series still owed on entry, and the harbour's drifting cloud and gull.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "framework/singleton.h"
#include "games/slots/kit/cell_lights.h"
#include "games/slots/kit/slot_machine.h"
#include "games/slots/super777/rules/super777_rules.h"

namespace ZUVI::XARN::SUPER777 {

class Super777Machine : public SingletonBehaviour<Super777Machine, SLOTS::SlotMachine> {
 public:
  const SLOTS::BetLadder& bet() const { return bet_; }
  /// A line count from the buttons beside the reels: chosen when the coins allow it, its lines shown a moment.
  void FastSelectLine(int index);
  /// The free spins themselves are being played, past their announcement.
  bool FreeRunning() const { return freeRunning_; }

 private:
  void OnInstanceCreated() override;
  void OnStarted() override;
  void OnUpdate() override;
  void SetUpScreen();
  void RegisterCommands();
  void Bind();

  // The shell's hooks.
  Task Land() override;
  std::vector<SLOTS::SpinStage> Stages() override;
  std::optional<double> NextSpinAfter() override;
  void OnIdle() override;
  bool InFreeSeries() const override { return freeRunning_; }
  void PrepareSpin() override;
  void OnLoggedIn() override { bet_.Choose(0, 0); }
  bool HasFirstInfo() const override { return firstInfo_.has_value(); }
  /// The server plays a bonus left open out, and pays it, rather than open it again at an entry.
  bool HoldsFeature() const override { return flags.bonus; }
  void Resume() override;
  void BetChanged() override;
  bool ShakeScreen(double seconds) override;
  void StillScreen() override;
  void OnFreeStarted(int spins) override;
  void OnFreeEnded() override;

  bool ReadResult(const Super777SpinSlotResultContent& record);
  void Evaluate();
  void ShapeReel(int column);
  void ResetReelShapes();
  void ShowCombination(std::span<const int> ids, std::int64_t coins);
  void StartFreeSpins();
  void PauseAuto(bool& paused);
  void Next(std::optional<double> seconds);
  Task ShowJackpot();
  Task ShowBigWin();
  Task ShowLines();
  Task PlayBonus();
  Task AnnounceFreeSpins(int spins);
  Task ShowSeriesTotal();

  SLOTS::BetLadder bet_{{1}, {100}};
  std::vector<SLOTS::PayLine> lines_;
  std::optional<SLOTS::CellLights> cells_;
  std::optional<Super777Spin> result_;
  std::optional<FirstInfo> firstInfo_;
  bool freeRunning_ = false;
  bool newSeries_ = false;
  int fsCount_ = 0;  ///< Results of the series so far.
  std::int64_t bonusStake_ = 0;
  /// Auto play that a big win, the ships or a series paused.
  bool autoPausedByBigWin_ = false;
  bool autoPausedByBonus_ = false;
  bool autoPausedBySeries_ = false;
  bool nextDecided_ = false;
  std::optional<double> nextAfter_;
  float gullClock_ = 0;
  float pictureY_ = 0;  ///< Where a cell's picture stands when nothing has moved it.
};

}  // namespace ZUVI::XARN::SUPER777
