// The fish room's HUD: the menu that slides out with the payout rates, the music and the way back; the back key that
// opens and closes the visit's summary; and the countdown that fires an armed skill by itself.
#pragma once

#include "engine/scene/component.h"
#include "framework/singleton.h"

namespace ZUVI {

class CanvasManager : public SingletonBehaviour<CanvasManager> {
 public:
  static constexpr float kSlideSeconds = 0.25f;
  static constexpr int kChargeCount = 10;

  static CanvasManager* Instance();

  bool IsShowingMeneu() const { return showingMenu_; }
  void onMenuButtonPressed();
  void ToggleMenu();
  void onBackButtonPressed();
  void onShowPopupExitGame();
  void OnTapRateGillrun();
  void onClickMusicButton();
  /// Switches the other seats' sounds on or off.
  void onClickOthersSoundButton();
  /// An armed skill: after 10 counted seconds it fires at the centre of the screen.
  void PlayChargingAnim();
  void StopChargingAnim();
  bool charging() const { return charging_; }

 private:
  void OnInstanceCreated() override;
  void OnUpdate() override;
  void ShowMusic();

  bool showingMenu_ = false;
  bool hasShowExitGame_ = false;
  bool charging_ = false;
  float elapsed_ = 0;
  int count_ = kChargeCount;
};

}  // namespace ZUVI
