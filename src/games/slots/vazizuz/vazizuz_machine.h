// The Vazizuz machine on the kit's shell. Six reels of three to seven rows start as the request goes and land on the
// answer; covered cells hide their symbols, stacked warriors join into tall pictures, swords fly to the meter and the
// covers break; then, in this order: the big-win popup, the won symbols flashing, the jackpot dialog, the prize wheel
// of a full meter, and the free spins, for which the wind turns the machine round until the series ends.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/singleton.h"
#include "games/slots/kit/cell_lights.h"
#include "games/slots/kit/slot_machine.h"
#include "games/slots/vazizuz/rules/vazizuz_rules.h"

namespace ZUVI::XARN::SAMURAI {

class VazizuzMachine : public SingletonBehaviour<VazizuzMachine, SLOTS::SlotMachine> {
 public:
  /// The wheel's spin, which its stop follows.
  void SpinWheel();
  /// The wheel's stop, to the server: once a wheel, after its spin.
  void SendStop();

 private:
  void OnInstanceCreated() override;
  void OnStarted() override;
  void RegisterCommands();

  Task Land() override;
  std::vector<SLOTS::SpinStage> Stages() override;
  void OnIdle() override;
  void PrepareSpin() override;
  void OnLoggedIn() override { bet_.Choose(0, 0); }
  bool HasFirstInfo() const override { return firstInfo_.has_value(); }
  void Resume() override;
  void ResumeSeries(int spins);
  void OnFreeEnded() override;
  /// The series' intro ends by asking for its first spin at once; every other free spin waits its second.
  std::optional<double> NextSpinAfter() override;

  bool ReadResult(const SamuraiSpinSlotResultContent& record);
  void ShowCovers(bool shown);
  Task FlySwords();
  void BreakCovers();
  Task Flash();
  Task Anticipate(ReelStops stops);
  Task OpenWheel();
  Task Doors(bool closing);
  Task TurnWheel();
  Task ShowWheelWin(SamuraiChooseItemMiniGameResultContent won, bool onSector);
  Task CloseWheel();
  void ResetWheel();
  /// The board's amounts as the wheel opens: the meter's prize, no multiplier yet and nothing won.
  void ShowWheelAmounts(std::int64_t base);
  Task FreeSpins();
  /// A series' start, before its spins are counted: two warriors cross swords.
  Task Army();
  /// After the count: the wind blows the symbols and the frame away and brings the machine back turned round.
  Task Wind();
  void Mirror(bool mirrored);
  bool introPlayed_ = false;  ///< A series' intro has just ended: its first spin goes at once.
  bool popupShown_ = false;
  int seriesSpins_ = 0;  ///< The series' spins, as it began or came back.   ///< The spin's big win had its popup.
  /// Before auto play's or a series' next spin.
  double AutoWait() const;
  void ShowMeter(std::int64_t coins, int points, int most);

  SLOTS::BetLadder bet_{{10}, {10}};
  std::optional<SLOTS::CellLights> cells_;
  std::vector<SLOTS::PayLine> lines_;
  std::vector<SLOTS::LineWin> wins_;
  std::vector<SLOTS::Cell> covers_;
  std::vector<Joined> joined_;
  SamuraiSpinSlotResultContent result_;
  SLOTS::Board data_;   ///< The result in the data's order.
  SLOTS::Board shown_;  ///< The result as the machine shows it: turned round during a series.
  std::optional<SamuraiApplyFirstSlotInfoContent> firstInfo_;
  std::optional<SamuraiChooseItemMiniGameResultContent> landing_;
  std::int64_t wheelBase_ = 0;  ///< The meter's prize, which the wheel multiplies.
  int wheelMost_ = 0;
  bool wheelSpun_ = false;
  bool wheelShown_ = false;  ///< The doors have opened on the wheel: its spin button takes taps.
  bool wheelClosed_ = false;
  bool stopSent_ = false;
  bool mirrored_ = false;
};

}  // namespace ZUVI::XARN::SAMURAI
