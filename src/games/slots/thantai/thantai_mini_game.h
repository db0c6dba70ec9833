// The peach tower: four floors of nine peaches over the reels. The player opens peaches one at a time and the server
// says what each holds: two arrows lift the player a floor, two of one number end the tower, and that number times
// the spin's total bet is the reward. Left alone, the board plays itself; the first tower on a device waits for its
// help to be read.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/singleton.h"
#include "games/slots/thantai/rules/thantai_rules.h"

namespace ZUVI::XARN::THANTAI {

inline constexpr double kAutoPlayAfter = 5;
inline constexpr double kAutoPickEvery = 1.5;

class ThanTaiMiniGame : public SingletonBehaviour<ThanTaiMiniGame> {
 public:
  /// From the intro to the hand-back, with the reward's popup on its way.
  Task Play();
  /// A peach's answer; its floor's contents are kept when it carries them.
  void OnPicked(const ThanTaiChooseItemMiniGameResultContent& record);
  /// A peach tapped, or pressed by the auto play: its pick goes to the server.
  void OnPeachPressed(int index);
  void OnButtonOkTutorialPressed();
  void onButtonCloseMiniGamePressed();
  /// Puts the tower away at once, as when its spin was cut short.
  void Close();

  bool IsOpening() const { return playing_; }
  bool isPlayingMiniGame() const { return isPlayingMiniGame_; }
  int currentFloor() const { return currentFloor_; }
  const Floor& floor() const { return floor_; }
  int multiplier() const { return multiplier_; }
  std::int64_t Reward() const;

 private:
  void OnInstanceCreated() override;
  void OnUpdate() override;

  Task PrepareUI();
  void StartGame();
  void ChooseItemAtIndex(int index, int number);
  void ResetPeaches();
  void ResetFloors();
  void UpdateFloorUI(int floorLevel);
  void CheckGoNextFloor();
  void CheckEndGame();
  void Lock(bool locked);
  void RevealAll();
  void ShowPeach(int index, bool animate);
  Task UpdateArrow(int arrows);
  Task MoveArrowToFloor(int index, int arrows);
  Task RestartMiniGame();
  Task MoveNumbersToBoard(int number);
  Task RewardWinningMoney();
  Task EndGame();
  void AutoPlay();
  Task DelayAutoPlay();

  Floor floor_;
  std::vector<int> listRewardedItems;
  int currentFloor_ = 0;
  int multiplier_ = 0;
  bool playing_ = false;  ///< From the intro to the hand-back.
  bool isPlayingMiniGame_ = false;
  bool waitingHelp_ = false;
  bool locked_ = false;
  bool isEndGame = false;
  bool isRewarded = false;
  bool isClosing = false;
  bool done_ = false;
  std::int64_t totalBet_ = 0;
};

}  // namespace ZUVI::XARN::THANTAI
