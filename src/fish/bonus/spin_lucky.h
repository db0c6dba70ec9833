// The lucky spin that the game server gives a fish room: one wheel on every client, two opposite segments for each
// listed user, two spins, and the winner's segment comes to rest under the pointer; the coins burst and the wheel
// flies into the winner's cannon. The server pays the winner; the wheel only shows it.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "net/wire/records/bonus.h"

namespace ZUVI {

class SpinLucky : public Component {
 public:
  static constexpr int kSegments = 8;
  static constexpr int kMostUsers = kSegments / 2;
  /// Seconds of the sequence: the wheel grows, turns fast, turns to the winner, shows the win, and flies away.
  static constexpr float kGrow = 1, kFirstTurn = 4, kSecondTurn = 5, kShowWin = 3, kClose = 2;

  /// The spin as the server tells it; users beyond the wheel's four are left off it.
  void SetData(const CMD_S_MiniGame_Header& header);
  void Show();

  int segments() const { return segments_; }
  /// Degrees of one segment, and of the middle of the winner's later segment from the wheel's rest.
  float unitStep() const { return unitStep_; }
  float rotationWiner() const { return rotationWiner_; }
  /// The user each segment belongs to, in segment order.
  const std::vector<std::int32_t>& segmentUsers() const { return segmentUsers_; }

 private:
  void Init();
  void Rotate();

  std::int64_t moneyGet_ = 0;
  std::int32_t winner_ = 0;
  std::vector<CMD_S_MiniGame_Detail> users_;
  std::vector<std::int32_t> segmentUsers_;
  int segments_ = 0;
  float unitStep_ = 0;
  float rotationWiner_ = 0;
};

namespace BonusGames {

void dealMiniGameDetail(const CMD_S_MiniGame_Header& header);

}  // namespace BonusGames
}  // namespace ZUVI
