// The ZuvIzov machine on the kit's shell: its commands and records, the landing with its wild change, its anticipation
// and checks, and the stages that follow it in this order: big win, jackpot, red envelopes, the choice of free spins,
// the winning lines, the free series' end. Beside them: the strip that names a won line, the red-envelope counter and
// the reels' glows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/singleton.h"
#include "games/slots/kit/cell_lights.h"
#include "games/slots/kit/rules/lines.h"
#include "games/slots/kit/slot_machine.h"
#include "games/slots/zuvizov/rules/zuvizov_rules.h"

namespace ZUVI::SLOTS {
class PayLinesView;
}

namespace ZUVI::XARN::ZUVIZOV {

class ZuvIzovMachine : public SingletonBehaviour<ZuvIzovMachine, SLOTS::SlotMachine> {
 public:
  const SLOTS::BetLadder& bet() const { return bet_; }
  const std::vector<SLOTS::LineWin>& wins() const { return wins_; }
  SLOTS::PayLinesView& lines() const;

  /// The red envelopes' pot and counter; a full counter opens them after the spin.
  void ShowCounter(int count, int most, std::int64_t pot);
  /// The glow round the reels while heroes stand tall over them.
  void RunColumnWinEffect();
  void StopColumnWinEffect();
  /// The popups' titles in the current language's set of pictures.
  void LetterTitles();

  int typeOfFreeSpin = 0;

 private:
  void OnInstanceCreated() override;
  void OnStarted() override;
  void RegisterCommands();

  // The shell's hooks.
  Task Land() override;
  std::vector<SLOTS::SpinStage> Stages() override;
  void PrepareSpin() override;
  void OnLoggedIn() override;
  bool HasFirstInfo() const override { return firstInfo_.has_value(); }
  void Resume() override;
  void BetChanged() override;
  void SendFreeChoice(int type) override;
  void SendPick(int index) override;
  void OnFreeEnded() override { ResetAmounts(); }

  bool ReadResult(const ZuvIzovSpinSlotResultContent& record);
  Task ChangeToWilds();
  void Evaluate();
  void CheckJackpot();
  void CheckHeroes();
  void CheckScatters();
  Task ShowLines();
  void LightLine(const SLOTS::LineWin& win, bool on);
  void OnReelStopping(int reel);
  void ShowGlow(int reel, bool show);
  void ShowStrip(const SLOTS::LineWin& win);
  /// A counter that was full on entry opens the envelopes once the machine stands still.
  void OpenEnvelopesOnEntry();

  SLOTS::BetLadder bet_{{5}, {100}};
  std::optional<SLOTS::CellLights> cells_;
  std::vector<SLOTS::PayLine> lines_;
  std::vector<SLOTS::LineWin> wins_;
  std::optional<ZuvIzovApplyFirstSlotInfoContent> firstInfo_;
  ZuvIzovSpinSlotResultContent result_;
  SpinBoards boards_{SLOTS::Board(kReels, kRows), SLOTS::Board(kReels, kRows)};
  bool twoScatters_ = false;
  bool threeScatters_ = false;
  bool bonusEnabled_ = true;
};

}  // namespace ZUVI::XARN::ZUVIZOV
