// The arena match's panel over the fish room: the ready countdown with the award and the start coins, the match's
// clock, and the result with every player's score.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "framework/singleton.h"
#include "net/wire/records/bonus.h"

namespace ZUVI {

class DauTruongLayer : public SingletonBehaviour<DauTruongLayer> {
 public:
  /// The result shows one row a seat; further entries are not shown.
  static constexpr std::size_t kResultRows = 6;
  /// The faces of the players who did not win, after the winners' crown.
  static constexpr int kFaces = 3;
  /// Seconds that a page takes to grow in and to shrink away.
  static constexpr float kGrow = 1;

  static DauTruongLayer* Instance();

  /// Counts `seconds` down, then calls `onEnd`.
  void StartReady(int seconds, std::int64_t award, std::int64_t startCoin, std::function<void()> onEnd);
  void StartPlaying(int seconds);
  void HidePlaying();
  /// Takes the ready countdown and the match's clock away, for a match that ended unseen.
  void HideMatch();
  /// Shows the scores for `seconds`, winners first and crowned, the others with a face, and the winners' line (none
  /// without a winner); then calls `onEnd`.
  void ShowResult(int seconds, std::int64_t award, std::vector<CMD_S_Area_UserInfo> users, std::function<void()> onEnd);

 private:
  void OnInstanceCreated() override;
  void CountDown(std::string_view path, int seconds, std::string_view key, std::function<void()> onEnd,
                 std::string_view name);
  /// Shows a page, growing, and hides the other.
  void Open(std::string_view page, std::string_view other);
  /// Shrinks a page away.
  void Close(std::string_view page);
};

/// The table's side of an arena match: every seat plays from the start coins, and the winners are paid.
class ArenaMatch : public Component {
 public:
  static constexpr float kAwardStep = 2;
  /// Seconds past a match's time that a resumed room waits for the match's end before it ends it on screen.
  static constexpr double kLateEnd = 3;

  void playAreaAnimationBegin(const CMD_S_AreaBegin& header, std::span<const CMD_S_MiniGame_UserInfo> users);
  void playAreaAnimationEnd(const CMD_S_AreaEnd& header, std::span<const CMD_S_Area_UserInfo> users);
  /// The room came back after a lost link: a match that ended meanwhile, whose end was lost with the link, ends on
  /// screen as its end would, the seats on the coins that the resume gave.
  void Resumed();

 private:
  void MatchStart(std::int64_t startCoin, int timePlay);
  void MatchEnd(std::vector<CMD_S_Area_UserInfo> users, std::int64_t award);
  void EndUnseen();

  /// When the match that began is over by the clock, its ready time included; below 0 while none runs.
  double endsAt_ = -1;
};

}  // namespace ZUVI
