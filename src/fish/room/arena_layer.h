// The arena match's panel over the fish room: the ready countdown with the award and the start coins, the match's
// clock, and the result with every player's score.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "net/wire/records/bonus.h"

namespace ZUVI {

class DauTruongLayer : public Component {
 public:
  static DauTruongLayer* Instance();

  /// Counts `seconds` down, then calls `onEnd`.
  void StartReady(int seconds, std::int64_t award, std::int64_t startCoin, std::function<void()> onEnd);
  void StartPlaying(int seconds);
  void HidePlaying();
  /// Shows the scores for `seconds`, winners first marked, then calls `onEnd`.
  void ShowResult(int seconds, std::int64_t award, std::vector<CMD_S_Area_UserInfo> users, std::function<void()> onEnd);

 private:
  void OnCreated() override;
  void CountDown(std::string_view path, int seconds, std::function<void()> onEnd, std::string_view name);
};

/// The table's side of an arena match: every seat plays from the start coins, and the winners are paid.
class ArenaMatch : public Component {
 public:
  static constexpr float kAwardStep = 2;

  void playAreaAnimationBegin(const CMD_S_AreaBegin& header, std::span<const CMD_S_MiniGame_UserInfo> users);
  void playAreaAnimationEnd(const CMD_S_AreaEnd& header, std::span<const CMD_S_Area_UserInfo> users);

 private:
  void MatchStart(std::int64_t startCoin, int timePlay);
  void MatchEnd(std::vector<CMD_S_Area_UserInfo> users, std::int64_t award);
};

}  // namespace ZUVI
