// The Lucky table on the kit's shell: five reels that wait for the server's answer, twenty lines chosen one by one in
// the line popup (with its quick choices of all, none, the odd and the even lines), a bet per line of levels added
// without a cap, the lines shown in turn with their wild-aware cells, the visit's last thirty spins, and free series:
// three scatters fly a banner in, the spin button counts the spins left, the bet and lines stand still, and the last
// spin ends the series with a notice of all it won. A series the server still holds on entry waits for a tap.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/singleton.h"
#include "games/slots/kit/rules/lines.h"
#include "games/slots/kit/rules/stake.h"
#include "games/slots/kit/slot_machine.h"
#include "games/slots/lucky/rules/lucky_rules.h"

namespace ZUVI::XARN::LUCKY {

/// The table's pace, in seconds.
inline constexpr double kFirstStop = 0.8;
inline constexpr double kStopStep = 0.2;
inline constexpr double kCheckDelay = 0.6;
inline constexpr double kLineShown = 2;
inline constexpr double kLineStep = 2.5;  ///< From one winning line to the next.
inline constexpr double kControlsBack = 0.8;
inline constexpr double kNoticeSeconds = 3;
inline constexpr double kSummarySeconds = 5;
inline constexpr double kBannerAfter = 1;
inline constexpr double kBannerIn = 1;
inline constexpr double kBannerHold = 2;
inline constexpr double kBannerOut = 1;

class LuckyMachine : public SingletonBehaviour<LuckyMachine, SLOTS::SlotMachine> {
 public:
  SLOTS::AddedLevelLineStake& bet() { return bet_; }
  /// The free series in play: its spins so far and what the label shows of it.
  int SeriesSpins() const { return seriesSpins_; }

 private:
  void OnInstanceCreated() override;
  void OnStarted() override;
  void RegisterCommands();
  void SetUpLinesAndBet();
  bool ReadResult(const LuckySpinSlotResultContent& record);

  // The shell's hooks.
  bool HasFirstInfo() const override { return firstInfo_.has_value(); }
  void Resume() override;
  void PrepareSpin() override;
  Task Land() override;
  std::vector<SLOTS::SpinStage> Stages() override;
  std::optional<double> NextSpinAfter() override;

  /// Whether the bet, the lines or auto spin may change now; during a free series a notice says why not.
  bool MayChange();
  void ShowBetAndLines();
  void ShowLine(int line, bool on);
  void LightLine(const SLOTS::LineWin& win, bool on);
  void ClearWins();
  void SetFreeFace(bool free, int left);
  void CountSeries(const LuckySpinSlotResultContent& record);
  void WriteHistory();
  Task FlyBanner(int spins);

  SLOTS::AddedLevelLineStake bet_{kLines, {1000}, SLOTS::LevelCap::None};
  std::vector<SLOTS::PayLine> lines_;
  std::optional<LuckyApplyFirstSlotInfoContent> firstInfo_;
  LuckySpinSlotResultContent result_;
  SLOTS::Board board_;
  std::vector<double> multipliers_;
  std::vector<SLOTS::LineWin> wins_;
  std::vector<int> played_;  ///< The lines of the spin out, from 0, ascending.
  std::int64_t betPerLine_ = 0;
  std::int64_t matchId_ = 0;
  int seriesSpins_ = 0;
  bool seriesStarts_ = false;
  bool seriesEnds_ = false;
  bool ending_ = false;  ///< The summary is shown, or the series was resumed: its next result with none left ends it.
  bool autoSuspended_ = false;
};

}  // namespace ZUVI::XARN::LUCKY
