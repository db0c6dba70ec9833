// The ZuvIzov screen on the kit's: its profile, the start-up with a held series, the result strip, the red-envelope
// counter and the reel effects. The bet bar, the labels, auto spin, the popups, the sound and
// the back key are the kit's screen; the features that interrupt a spin have files of their own.
#pragma once

#include <cstdint>
#include <string>

#include "framework/singleton.h"
#include "games/slots/kit/rules/stake.h"

namespace ZUVI::SLOTS {
class PayLinesView;
class SlotScreen;
}  // namespace ZUVI::SLOTS

namespace ZUVI::XARN::ZUVIZOV {

class ZuvIzovGUIManager : public SingletonBehaviour<ZuvIzovGUIManager> {
 public:
  SLOTS::SlotScreen& screen() const;
  SLOTS::PayLinesView& lines() const;
  const SLOTS::BetLadder& bet() const { return bet_; }
  std::int64_t Coins() const;

  void OnIntroPlayOnButtonPressed();
  void UpdateCountStartMiniGame(int countMini, int maxStartMini, std::int64_t coinMiniGame);
  void ShowEffectMiniGame();
  void ShowHideEffectPhucColumn(int reel, bool show);
  /// The glow round the reels while heroes stand tall over them.
  void RunColumnWinEffect();
  void StopColumnWinEffect();

  void ResetShowLine();
  void ShowLine(int index);
  void HideLine(int index);
  void ShowResultWin(int lineWin, int countItemOfLine, int itemWin, std::int64_t coinWin);
  void ClearResultWin();

 private:
  void OnInstanceCreated() override;

  void SetUpScreen();
  void SetUpStart();
  /// A series that the server still holds on entry goes on at its bet.
  void ShowPanelStartGame();
  void ShowLinesInPlay();

  SLOTS::BetLadder bet_{{5}, {100}};
};

}  // namespace ZUVI::XARN::ZUVIZOV
