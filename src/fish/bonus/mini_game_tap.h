// The offline tap game: as many taps as a player can make in five seconds, the best score and a short leaderboard
// kept on the device.
#pragma once

#include "engine/scene/component.h"
#include "fish/bonus/local_leaderboard.h"

namespace ZUVI {

class MiniGame_GameManager : public Component {
 public:
  static constexpr char kScene[] = "MiniGame";
  /// The stored spelling of the best-score key, kept as it is on players' devices.
  static constexpr char kBestKey[] = "MiniGamge_BestScore";
  static constexpr int kRows = 5;

  float timeCountDown = 5;

  void buttonPress();
  void StartGame();
  void buttonPlayAgain();
  /// Leaves a running or ended game for the waiting state, without a score; the close button and the back key.
  void LeaveGame();

  int countPress() const { return countPress_; }
  bool started() const { return keyStartGame_; }
  bool finished() const { return keyFinishGame_; }

 private:
  void OnStarted() override;
  void OnUpdate() override;
  void OnFixedStep() override;
  void PlayNextEffect();
  void ShowPopupFinish();
  void ShowTime(float seconds);
  void ShowCount();

  LocalLeaderboard board_{"leaderboard", kRows};
  int countPress_ = 0;
  int indexEffect_ = 0;
  int effects_ = 0;
  float left_ = 0;
  bool keyStartGame_ = false;
  bool keyFinishGame_ = false;
};

}  // namespace ZUVI
