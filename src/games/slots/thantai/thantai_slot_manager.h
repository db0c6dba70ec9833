// ThanTai's side of the one spin cycle. A spin lands, its lines are traced, and then, in this order: the lines of a
// win with the re-spin of the first reel that follows every winning result (the reels shift one place to the right,
// a new first reel turns, and the wins add up over the chain), the jackpot dialog, the peach tower, the free spins
// with their doors and their total, and the big-win popup of what the chain won.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/singleton.h"
#include "games/slots/kit/rules/lines.h"
#include "games/slots/kit/spin_cycle.h"
#include "games/slots/thantai/rules/thantai_rules.h"

namespace ZUVI::SLOTS {
class ReelSet;
}

namespace ZUVI::XARN::THANTAI {

class ThanTaiSlotManager : public SingletonBehaviour<ThanTaiSlotManager>, public SLOTS::SpinMachine {
 public:
  SLOTS::SpinCycle& cycle() const;
  SLOTS::ReelSet& reels() const;

  /// A spin's result, checked before anything of it is kept; a malformed one frees the machine.
  void OnSpinSlotResult(const ThanTaiSpinSlotResultContent& record);
  /// The server has opened the tower.
  void OnStartMiniGameResult(const ThanTaiStartMiniGameResultContent& record);
  /// A series that the server still owes on entry: its doors open, then its first spin.
  void ResumeFreeSpins(int spins);
  void ResetAllAmount();

  bool IsSpinning() const { return !cycle().IsIdle(); }
  const std::vector<SLOTS::LineWin>& wins() const { return wins_; }

  // The state of the spin in play, which the screen and the features read.
  std::int64_t currentSpinWinningAmount = 0;
  bool keyCheckBigWin = false;
  bool keyCheckBigBigWin = false;
  bool keyShowWin = false;
  bool hasWinALine = false;
  bool keyCheckJackpot = false;
  bool keyFireBow = false;
  std::int64_t moneyFireBow = 0;
  bool keyCheckMiniGame = false;
  bool keyScatter = false;        ///< Free spins are due or running.
  bool isPlayingScatter = false;  ///< Their doors have opened.
  int countScatter = -1;
  /// The spin out holds four reels; the last result had winning lines, so the next spin does.
  bool previousH4FC = false;
  bool currentH4FC = false;
  /// For each symbol that won, its lines' numbers from 1.
  std::map<int, std::string> listWinningItem;

 private:
  void OnInstanceCreated() override;
  void OnStarted() override;

  bool RequestSpin() override;
  bool RequestFollowUp() override;
  Task Land() override;
  std::vector<SLOTS::SpinStage> Stages() override;
  std::optional<double> NextSpinAfter() override;
  void OnIdle() override;

  bool Send();
  void PrepareSpin();
  Task ShiftForRespin();
  void Refuse(const std::string& why);
  void Evaluate();
  void CheckJackpot();
  void CheckMiniGame();
  void CheckScatter();
  void CheckBigWin();
  bool LinesDue() const;
  SLOTS::SpinStage LinesStage();
  Task ShowLinesAndRespin();
  Task ShowJackpot();
  Task PlayTower();
  Task DelayPlayScatter();
  Task FreeSpinDoors(int spins);
  Task ShowBigWin();
  void Next(std::optional<double> seconds);
  void LightWins(bool on);
  void UnHilightAllItem();
  void EndFeatures();

  std::vector<SLOTS::PayLine> lines_;
  std::vector<SLOTS::LineWin> wins_;
  std::optional<ThanTaiSpin> result_;
  bool followUp_ = false;          ///< The spin out turns the first reel alone.
  bool freeAtEvaluation_ = false;  ///< Free spins were due or running when the last landing was looked at.
  bool towerOpened_ = false;
  bool waitingTower_ = false;
  bool towerRefused_ = false;
  bool nextDecided_ = false;
  std::optional<double> nextAfter_;
};

}  // namespace ZUVI::XARN::THANTAI
