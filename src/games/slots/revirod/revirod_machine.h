// The ReviRod machine on the kit's shell. A spin lands with its dragons holding the reels, its lines are traced and
// its beasts counted, and then, in this order: the win and the lines, the jackpot dialog, the coin board of a full
// beast meter, the free spins with their intro, the spins won again and their total, and the big-win popup. Beside
// them: the beast meter with its star flight, the result strip, the intro's two tabs, and on entry the bet, the meter
// and the free spins or coin board that the server still holds.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/singleton.h"
#include "games/slots/kit/cell_lights.h"
#include "games/slots/kit/rules/lines.h"
#include "games/slots/kit/slot_machine.h"
#include "games/slots/revirod/rules/revirod_rules.h"

namespace ZUVI::SLOTS {
class PayLinesView;
}

namespace ZUVI::XARN::REVIROD {

class ReviRodMachine : public SingletonBehaviour<ReviRodMachine, SLOTS::SlotMachine> {
 public:
  const SLOTS::BetLadder& bet() const { return bet_; }
  SLOTS::PayLinesView& lines() const;
  /// The beast meter: the coin board's base amount and the points collected of those that open it.
  void ShowMeter(std::int64_t coins, int points, int most);
  /// The coin board has closed: the meter is empty again, out of the first info's points.
  void OnBoardClosed();
  void SendPick(int index) override;

 private:
  void OnInstanceCreated() override;
  void OnStarted() override;
  void RegisterCommands();
  void Bind();

  // The shell's hooks.
  Task Land() override;
  std::vector<SLOTS::SpinStage> Stages() override;
  std::optional<double> NextSpinAfter() override;
  void OnIdle() override;
  void PrepareSpin() override;
  void OnLoggedIn() override { bet_.Choose(0, 0); }
  bool HasFirstInfo() const override { return firstInfo_.has_value(); }
  /// The server plays a bonus left open out, and pays it, rather than open it again at an entry.
  bool HoldsFeature() const override { return flags.bonus; }
  void Resume() override;
  void BetChanged() override;
  void OnFreeStarted(int spins) override;
  void OnFreeEnded() override;

  bool ReadResult(const ReviRodSpinSlotResultContent& record);
  void OnReelStopping(int reel);
  void Evaluate();
  void CheckBeasts();
  Task FlyStars();
  Task ShowLines(bool once);
  void StartLines();
  Task ShowJackpot();
  Task OpenBoard();
  Task FreeSpins();
  Task FreeIntro(int spins, bool shortly);
  Task AddedSpins(int added);
  Task ShowBigWin();
  void ShowResult(const SLOTS::LineWin& win);
  void SwitchIntroTab(bool freeSpin);
  Task BonusPage();
  Task FreeSpinPage();
  void FreeBackground(bool on);
  void TintGraySpinText();
  void TintNormalSpinText();

  SLOTS::BetLadder bet_{{10}, {10}};
  std::optional<SLOTS::CellLights> cells_;
  std::vector<SLOTS::PayLine> lines_;
  std::vector<SLOTS::LineWin> wins_;
  ReviRodSpinSlotResultContent result_;
  SLOTS::Board board_;
  std::optional<ReviRodApplyFirstSlotInfoContent> firstInfo_;
  std::optional<ReviRodStartMiniGameResultContent> boardStart_;
  bool boardRefused_ = false;
  bool waitingBoard_ = false;
  bool playingScatter_ = false;  ///< The free series' intro has run.
  bool fiveBeasts_ = false;
  bool introFreeSpin_ = false;
  bool lastReelDown_ = false;  ///< This spin's last reel has begun to drop into place.
  bool startsAtOnce_ = false;  ///< The series' intro has just ended: its first spin goes without a pause.
  bool bigWinWaited_ = false;  ///< Auto play has waited out this spin's big win: the next spin goes at once.
  int seriesSpins_ = 0;        ///< The series' spins: as it began or came back, and every one it added.
  bool linesDone_ = false;     ///< The win and its lines of this result have been shown.
};

}  // namespace ZUVI::XARN::REVIROD
