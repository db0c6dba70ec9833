// The ZuvIzov screen: start-up, the bet and its controls, the labels, auto spin, the notices, the lines over the reels,
// the result strip, the taps and the ways out. The features that interrupt a spin have files of their own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/singleton.h"
#include "games/common/host_bridge.h"
#include "games/slots/kit/rules/stake.h"

namespace ZUVI::GAMES {
class GamePopupLayer;
}
namespace ZUVI::SLOTS {
class BetDropUp;
class SlotNotices;
}  // namespace ZUVI::SLOTS

namespace ZUVI::XARN::ZUVIZOV {

class ZuvIzovGUIManager : public SingletonBehaviour<ZuvIzovGUIManager> {
 public:
  const SLOTS::BetLadder& bet() const { return bet_; }
  std::int64_t Coins() const;

  // The controls.
  void OnLinePlusButtonClicked();
  void OnLineMinusButtonClicked();
  void OnBetPlusButtonClicked();
  void OnBetMinusButtonClicked();
  void OnMaxLineButtonClicked();
  /// The drop-up lists of line counts and bets, over the bar.
  void TryShowHideDropUpLineBet();
  void OnButtonLineBetLevelPressed(int index);
  void OnButtonCoinBetLevelPressed(int index);
  void OnButtonAutoSpin();
  void OnSpinButtonClicked();
  void OnButtonSoundPressed();
  void OnIntroPlayOnButtonPressed();

  /// Whether the coins allow the chosen bet; otherwise the bet is stepped down, and with no bet left the top-up is
  /// offered.
  bool CheckCoinsForSpin();
  void SetGuiButtonState(bool enable);
  void SetBetButtonState(bool enable);
  void OnSpinComplete();

  void UpdateGUI();
  void UpdateWiningAmount();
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

  void ShowNotification(const std::string& text);
  void ShowTimeCountdownNotification(const std::string& content, double seconds);
  void ClearAllNotifications();

  void ShowDialogNapCard(const std::string& content);
  void ShowMessageError(const std::string& text);
  void ShowDialogLoginOtherSession();
  void ShowPopupDisconnect();
  /// What the OK of the lost connection and of the login elsewhere do; the back key does the same.
  void LeaveDisconnected();
  void LeaveForOtherSession();
  void ShowDialogBackToDuvEz();

  void Play(std::string_view sound) const;
  void PlayTap() const;
  void PlayMusic(std::string_view music);
  void ApplySound();
  void CheckVolumeFirst();
  void UpdateTextMatchId(std::int64_t matchId);

 private:
  void OnInstanceCreated() override;
  void OnUpdate() override;

  void SetUpStart();
  /// A series that the server still holds on entry goes on at its bet.
  void ShowPanelStartGame();
  void BindControls();
  void ChangeBet(int lineIndex, int betIndex);
  void UpdateCoinAndLineUI();
  void TryDecreaseBetMoney();
  void FloorStep();
  void CheckAndHideLines();
  GAMES::GamePopupLayer& popups() const;
  /// How the machine hands back to the host.
  static const GAMES::HostPolicy& Host();
  SLOTS::SlotNotices& notices() const;
  SLOTS::BetDropUp& dropUp() const;

  SLOTS::BetLadder bet_{{5}, {100}};
  std::int64_t minCoinToPlay_ = 1000;
  bool guiEnabled_ = true;
  bool disconnected_ = false;
  std::string music_;
};

}  // namespace ZUVI::XARN::ZUVIZOV
