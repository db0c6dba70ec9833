// The ThoDan machine on the kit's shell: a coin times a column level, five reels of three rows whose wins go by ways
// under the column rule (the covers over the rows that do not count shrink as the level grows), a star meter that the
// star symbols fill and that opens the statue board when full, free spins from three scatters (more inside a series
// show "+n"), the golden bowl of the jackpots, and a series or a full meter that the server still holds on entry.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/singleton.h"
#include "games/slots/kit/cell_lights.h"
#include "games/slots/kit/slot_machine.h"
#include "games/slots/thodan/rules/thodan_rules.h"

namespace ZUVI::SLOTS {
class BetDropUp;
}

namespace ZUVI::XARN::THODAN {

class ThoDanMachine : public SingletonBehaviour<ThoDanMachine, SLOTS::SlotMachine> {
 public:
  const SLOTS::BetLadder& bet() const { return bet_; }
  int columnLevel() const { return bet_.lineIndex(); }
  int meterPoints() const { return migp_; }
  int meterMaximum() const { return migpmx_; }

 private:
  void OnInstanceCreated() override;
  void OnStarted() override;
  void RegisterCommands();
  void BindQuickChoices();
  SLOTS::BetDropUp& List(bool columns) const;

  // The shell's hooks.
  Task Land() override;
  std::vector<SLOTS::SpinStage> Stages() override;
  std::optional<double> NextSpinAfter() override;
  void PrepareSpin() override;
  void OnLoggedIn() override;
  bool HasFirstInfo() const override { return firstInfo_.has_value(); }
  /// The server plays a bonus left open out, and pays it, rather than open it again at an entry.
  bool HoldsFeature() const override { return flags.bonus; }
  void Resume() override;
  void BetChanged() override;
  void OnFreeStarted(int spins) override;
  void OnFreeEnded() override;

  bool ReadResult(const ThoDanSpinSlotResultContent& record);
  void ReadMeter(int points, int maximum, std::int64_t coins);
  void ShowMeter();
  Task FillMeter();
  Task AskBoard();
  Task PlayBoard();
  Task ShowWins();
  void ShowWin(const ThoDanResultWin& win);
  void ShowPlus(int added);
  bool ShakeScreen(double seconds) override;
  Task Sakura();
  void ShowReelBacks(bool free);

  SLOTS::BetLadder bet_{{1}, {100}};
  std::optional<SLOTS::CellLights> cells_;
  std::optional<ThoDanApplyFirstSlotInfoContent> firstInfo_;
  ThoDanSpinSlotResultContent result_;
  SLOTS::Board board_{kReels, kRows};
  int level_ = 0;  ///< The column level of the spin shown.
  int migp_ = 0, migpmx_ = 0;
  std::int64_t micoin_ = 0;
  int shownMigp_ = 0;
  bool starsGrew_ = false;
  bool boardDue_ = false;  ///< The meter is full: the board is asked for before the bowl and the big win.
  std::optional<std::vector<std::vector<int>>> boardCells_;
  std::int64_t pot_ = 0;
  bool pausedAuto_ = false;   ///< Auto play that the board paused.
  int newSeries_ = 0;         ///< Free spins won by this spin, or on the board, to announce.
  bool boardSeries_ = false;  ///< Those of the board start with no door and no dialog, a second after it closes.
  bool boardFirstSpin_ = false;
  bool boardResumesAuto_ = false;
  int seriesSpins_ = 0;  ///< The spins of the running series, those won again too.
};

}  // namespace ZUVI::XARN::THODAN
