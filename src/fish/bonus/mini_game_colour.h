// The offline colour game: a row of blue and red gems to answer in order, a longer row for every row cleared, thirty
// seconds a game, and the device's leaderboard.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "fish/bonus/local_leaderboard.h"

namespace ZUVI {

class MiniGame2_GameManager : public Component {
 public:
  static constexpr char kScene[] = "MiniGame2";
  static constexpr char kHowToPlayKey[] = "HowToPlay_MiniGame2";
  static constexpr char kAdsKey[] = "countads_minigame2";
  static constexpr int kRows = 5;
  static constexpr int kBlue = 1, kRed = 2;
  /// The number of gems of each level; past the last level the rows stay at its length.
  static constexpr std::array<int, 29> kLevels{3,  3,  3,  4,  4,  5,  5,  5,  7,  7,  7,  8,  8,  9, 9,
                                               10, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};
  static constexpr int timeCountDown = 30;
  static constexpr int countShowAds = 3;

  void ButtonStart();
  void ButtonClickBlue() { Answer(kBlue); }
  void ButtonClickRed() { Answer(kRed); }
  void ButtonReplay();
  void ButtonPlayAgain();
  void ButtonCloseHowtoPlay();

  int countScore() const { return countScore_; }
  int currentItem() const { return currentItem_; }
  int indexClick() const { return indexClick_; }
  bool keyPress() const { return keyPress_; }
  bool keyFinishGame() const { return keyFinishGame_; }
  const std::vector<int>& colours() const { return colours_; }
  static int LevelLength(int score) { return kLevels[std::min<std::size_t>(score, kLevels.size() - 1)]; }

 private:
  void OnStarted() override;
  void OnUpdate() override;
  void OnFixedStep() override;
  void Answer(int colour);
  void InitItemWithQuantity();
  void SetScore(int score);
  void HideItems();
  void ShowPopupFinish();
  void CountShowAds();
  void ShowTime(float seconds);

  LocalLeaderboard board_{"leaderboard_mini2", kRows};
  std::vector<Node*> items_;
  std::vector<int> colours_;
  int countScore_ = 0;
  int currentItem_ = 0;
  int indexClick_ = 0;
  float left_ = 0;
  bool counting_ = false;
  bool keyPress_ = false;
  bool keyFinishGame_ = true;
};

}  // namespace ZUVI
