// The ThanTai screen on the kit's: the bet of lines and bets per line with its drop-up lists and the line buttons
// beside the reels, the start-up that restores the last bet and the free spins still owed, the intro's two tabs, the
// lines over the reels and the text of the winning lines, the column-win effect, the free-spin doors, and the set-up
// of the kit's jackpots, win popups, free series, winners' feed, chat and help for this machine.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "framework/singleton.h"
#include "games/slots/kit/rules/stake.h"
#include "games/slots/thantai/rules/thantai_rules.h"

namespace ZUVI::SLOTS {
class SlotScreen;
class PayLinesView;
}  // namespace ZUVI::SLOTS

namespace ZUVI::XARN::THANTAI {

class ThanTaiGUIManager : public SingletonBehaviour<ThanTaiGUIManager> {
 public:
  SLOTS::SlotScreen& screen() const;
  SLOTS::BetLadder& bet() { return bet_; }
  std::int64_t Coins() const;

  /// The first info: checked, kept until the start panel has shown; a malformed one is dropped.
  void OnFirstSlotInfo(const ThanTaiApplyFirstSlotInfoContent& record);
  /// A line count from the buttons beside the reels.
  void OnButtonLinesOnColumnPressed(int index);

  // What the spin cycle shows.
  void ShowLine(int index);
  void ResetShowLine();
  void ShowLinesInPlay();
  void Highlight(int column, int row, bool on);
  void HighlightWithoutBox(int column, int row);
  /// The mark over a bonus symbol that opens the tower, for a while.
  void ShowBonusMark(int column, int row, double seconds);
  /// The strip under the reels: each winning symbol with its lines; nothing clears it.
  void ShowResultLines(std::span<const SLOTS::ResultWin> wins);
  void RunColumnWinEffect();
  void RunFreeSpinParticle();
  void OpenDoorFreeSpin(bool open);
  void EnableFreeSpinBackground(bool on);
  /// The free spins left on the spin button; below none, the spin button again.
  void UpdateTextCountFreeSpin(int left);
  void TintGraySpinText();
  void TintNormalSpinText();

  static inline bool keyVolume = true;  ///< The sound switch, as the portal keeps it.

 private:
  void OnInstanceCreated() override;
  void SetUpScreen();
  void SetUpStart();
  void SetUpFeatures();
  void Bind();
  void ShowPanelStartGame();
  void SwitchIntroTab(bool freeSpin);

  SLOTS::BetLadder bet_{{5}, {10}};
  std::optional<FirstInfo> firstInfo_;
  bool hasFirstInfo_ = false;
  bool introFreeSpin_ = true;
};

}  // namespace ZUVI::XARN::THANTAI
