// The ThanTai machine on the kit's shell. A spin lands, its lines are traced, and then, in this order: the lines of a
// win with the re-spin of the first reel that follows every winning result (the reels shift one place to the right,
// a new first reel turns, and the wins add up over the chain), the jackpot dialog, the peach tower, the free spins
// with their doors and their total, and the big-win popup of what the chain won. Beside them: the line buttons by the
// reels, the intro's two tabs, the strip of won symbols, the free spins' doors and the last bet restored on entry.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/singleton.h"
#include "games/slots/kit/cell_lights.h"
#include "games/slots/kit/rules/lines.h"
#include "games/slots/kit/slot_machine.h"
#include "games/slots/thantai/rules/thantai_rules.h"

namespace ZUVI::XARN::THANTAI {

class ThanTaiMachine : public SingletonBehaviour<ThanTaiMachine, SLOTS::SlotMachine> {
 public:
  const SLOTS::BetLadder& bet() const { return bet_; }
  const std::vector<SLOTS::LineWin>& wins() const { return wins_; }
  /// A line count from the buttons beside the reels.
  void OnButtonLinesOnColumnPressed(int index);

  /// The spin out holds four reels: the last result had winning lines, so the next spin does.
  bool currentH4FC = false;
  bool isPlayingScatter = false;  ///< The free spins' doors have opened.

 private:
  void OnInstanceCreated() override;
  void OnStarted() override;
  void SetUpScreen();
  void RegisterCommands();
  void Bind();

  // The shell's hooks.
  bool RequestFollowUp() override;
  Task Land() override;
  std::vector<SLOTS::SpinStage> Stages() override;
  std::optional<double> NextSpinAfter() override;
  void OnIdle() override;
  void PrepareSpin() override;
  void OnRefused() override;
  void OnLoggedIn() override { bet_.Choose(0, 0); }
  bool HasFirstInfo() const override { return hasFirstInfo_; }
  /// The server plays a bonus left open out, and pays it, rather than open it again at an entry.
  bool HoldsFeature() const override { return flags.bonus; }
  void Resume() override;
  void BetChanged() override;
  void OnFreeStarted(int spins) override;
  void OnFreeEnded() override;

  bool ReadResult(const ThanTaiSpinSlotResultContent& record);
  Task ShiftForRespin();
  void Evaluate();
  void CheckMiniGame();
  void CheckScatter();
  bool LinesDue() const;
  SLOTS::SpinStage LinesStage();
  Task ShowLinesAndRespin();
  Task ShowJackpot();
  Task PlayTower();
  Task DelayPlayScatter();
  Task FreeSpinDoors(int spins);
  Task ShowBigWin();
  /// A series that the server still owes on entry: its doors open, then its first spin.
  void ResumeFreeSpins(int spins);
  void Next(std::optional<double> seconds);
  void LightWins(bool on);
  void UnlightWins();
  void EndFeatures();

  void SwitchIntroTab(bool freeSpin);

  SLOTS::BetLadder bet_{{5}, {10}};
  std::optional<SLOTS::CellLights> cells_;
  std::vector<SLOTS::PayLine> lines_;
  std::vector<SLOTS::LineWin> wins_;
  std::optional<ThanTaiSpin> result_;
  std::optional<FirstInfo> firstInfo_;
  bool hasFirstInfo_ = false;
  bool introFreeSpin_ = true;
  bool hasWinALine_ = false;
  bool followUp_ = false;          ///< The spin out turns the first reel alone.
  bool freeAtEvaluation_ = false;  ///< Free spins were due or running when the last landing was looked at.
  bool nextDecided_ = false;
  std::optional<double> nextAfter_;
};

}  // namespace ZUVI::XARN::THANTAI
