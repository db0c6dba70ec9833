// The Fortune88 machine on the kit's shell: a choice of four machines first, then five reels paid by ways at a unit
// times one of five credit levels, the win notes cycling under the reels, summed free series, the coin board that the
// server pushes before the reels land, the fire-bow jackpot and the happy-save meter.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/singleton.h"
#include "games/slots/fortune88/rules/fortune88_rules.h"
#include "games/slots/kit/cell_lights.h"
#include "games/slots/kit/slot_machine.h"

namespace ZUVI {
class Markup;
}

namespace ZUVI::XARN::FORTUNE88 {

class Fortune88Machine : public SingletonBehaviour<Fortune88Machine, SLOTS::SlotMachine> {
 public:
  const SLOTS::BetLadder& bet() const { return bet_; }
  const std::vector<WinNote>& notes() const { return notes_; }
  void ChooseCredit(int index);
  void SendPick(int index) override;
  /// Scene settings: the fixed jackpot's dialog is due after the next spin that brings no big win.
  void Read(const Markup& markup);
  void ArmFixedJackpot() { fixedJackpot_ = true; }
  bool FixedJackpotDue() const { return fixedJackpot_; }
  /// The happy-save meter shows `value` of its top, and its box the third it has reached.
  void UpdateHappySave(int value);

 private:
  void OnInstanceCreated() override;
  void OnStarted() override;
  void RegisterCommands();
  void BindControls();
  void ChooseMachine(int machine);

  // The shell's hooks.
  Task Land() override;
  std::vector<SLOTS::SpinStage> Stages() override;
  std::optional<double> NextSpinAfter() override;
  void OnIdle() override;
  void PrepareSpin() override;
  void OnRefused() override;
  void OnLoggedIn() override;
  bool HasFirstInfo() const override { return firstInfo_.has_value(); }
  /// The server plays a bonus left open out, and pays it, rather than open it again at an entry.
  bool HoldsFeature() const override { return flags.bonus; }
  void Resume() override;
  void BetChanged() override;
  void OnFreeStarted(int spins) override;
  void OnFreeEnded() override;

  bool ReadResult(const F88SpinSlotResultContent& record);
  void OnReelStopping(int reel);
  void OnAutoButton();
  void ShowCredits();
  void ShowBetButtons();
  void ShowTiers();
  void FillSaveMeter();
  void StartTutorial();
  void EndTutorial();

  Task ShowNotes();
  void ShowNote(const WinNote& note);
  Task FireBow();
  Task FireBowNotice();
  Task CoinBoard();
  Task FixedJackpot();
  /// A coin flies from the wild at this cell to the win plate.
  void CoinFly(int column, int row);

  SLOTS::BetLadder bet_{{8}, {100}};
  std::optional<SLOTS::CellLights> cells_;
  std::optional<F88ApplyFirstSlotInfoContent> firstInfo_;
  std::optional<F88StartMiniGameResultContent> board_;
  F88SpinSlotResultContent result_;
  SLOTS::Board landed_{kReels, kRows};
  std::vector<WinNote> notes_;
  int awarded_ = 0;        ///< Free spins this spin has won, for the dialog.
  int save_ = 0;           ///< The happy-save meter: spins played since it last filled.
  bool tutorial_ = false;  ///< The first play's hint is on.
  bool chosen_ = false;    ///< A machine of the four has been chosen.
  bool fixedJackpot_ = false;
};

}  // namespace ZUVI::XARN::FORTUNE88
