// The RongVang machine on the kit's shell: a unit bet at one of five credit levels, reels that start on the answer
// and draw out after two reels of blessings, wins shown symbol by symbol, free spins whose dragons fly into the
// lantern as fire balls and a dragon round that places them and closes the series, the jackpot bowl, and the hand-off
// of the portal's tutorial.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/singleton.h"
#include "games/slots/kit/cell_lights.h"
#include "games/slots/kit/slot_machine.h"
#include "games/slots/rongvang/rules/rongvang_rules.h"

namespace ZUVI::XARN::RONGVANG {

class RongVangMachine : public SingletonBehaviour<RongVangMachine, SLOTS::SlotMachine> {
 public:
  const SLOTS::BetLadder& bet() const { return bet_; }
  /// The portal's tutorial has sent the player here to make a first spin.
  bool InTutorial() const;
  /// Dragons gathered in the lantern during the free series.
  int dragons() const { return dragons_; }
  bool FreeRunning() const { return freeRunning_; }

  void ChooseCredit(int index);

 private:
  void OnInstanceCreated() override;
  void OnStarted() override;
  void OnLateUpdate() override;
  void RegisterCommands();
  void BindControls();

  // The shell's hooks.
  bool RequestSpin() override;
  Task Land() override;
  std::vector<SLOTS::SpinStage> Stages() override;
  std::optional<double> NextSpinAfter() override;
  void OnIdle() override;
  void PrepareSpin() override;
  void OnRefused() override;
  void OnLoggedIn() override;
  bool HasFirstInfo() const override { return firstInfo_.has_value(); }
  void Resume() override;
  void BetChanged() override;
  bool ShakeScreen(double seconds) override;
  void StillScreen() override;

  bool ReadResult(const RongVangSpinSlotResultContent& record);
  Task LandReels(bool dragonRound);
  void OnReelStopping(int reel);
  void PlayWinSound();
  void OnServerError();
  void OnAutoButton();
  void OnBackButton();
  void ShowCredits();
  void ShowBetButtons();
  void StartTutorial();
  void TutorialFocus(int checkpoint);

  // The wins, symbol by symbol.
  Task ShowWins();
  void ShowSymbol(const RongVangResultWin& win);
  int ShownSymbols() const { return CountItemWin(result_.rd); }

  // Free spins and the dragon round (rongvang_free_spins.cpp).
  Task FreeDialog(int spins);
  void StartFree();
  Task DragonRound();
  Task CloseFree();
  void CountDragons();
  void FlyFireBall(const Vec3& cell, bool toLantern);
  void PlaceDragon(int index, const SLOTS::Cell& cell);
  void ClearDragons();
  void ShowDragonCount();

  SLOTS::BetLadder bet_{{8}, {100}};
  std::optional<SLOTS::CellLights> cells_;
  std::optional<RongVangApplyFirstSlotInfoContent> firstInfo_;
  RongVangSpinSlotResultContent result_;
  SLOTS::Board board_{kReels, kRows};
  std::vector<SLOTS::Cell> dragonCells_;
  int blessing_ = -1;  ///< The reel from which the stops draw out.
  int awarded_ = 0;    ///< Free spins won by this spin, for the dialog.
  bool freeRunning_ = false;
  bool freeStarted_ = false;  ///< The dialog's tap or its time has started the series: once.
  bool keptAuto_ = false;     ///< Auto spin was on when the series began, and comes back after it.
  bool closing_ = false;      ///< The dragon round's result: the series closes after it.
  bool justStarted_ = false;  ///< The series has just begun: its first spin follows a second later.
  bool playedPhoenix_ = false;
  bool playedMonkey_ = false;
  int dragonWins_ = 0;  ///< How many more times this spin's dragons may roar over the wins.
  int dragons_ = 0;
  /// The lantern counts every dragon of the series: false in a series held on entry, whose earlier dragons the first
  /// info does not tell, so that its badge shows no figure.
  bool dragonsKnown_ = true;
};

}  // namespace ZUVI::XARN::RONGVANG
