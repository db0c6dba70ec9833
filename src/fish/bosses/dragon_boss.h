// The dragon: the boss that crosses the whole sea four times. A banner and walls of fire at the four edges announce
// it while the sea darkens; then it flies corner to corner, each pass from the corner where the last one can
// follow, its hit area flying with it. Killed, it blinks red; leaving, it gives the room its light and music back.
#pragma once

#include <array>

#include "base/math.h"
#include "fish/bosses/base_boss.h"

namespace ZUVI {

class DragonBoss : public BaseBoss {
 public:
  enum StartFrom { BOTTOM_LEFT, BOTTOM_RIGHT, UPPER_LEFT, UPPER_RIGHT };
  /// Seconds of the entrance and of one pass: 5 + 4 × 17 = 73 s in all.
  static constexpr float kTrailer = 5, kOnePass = 17;
  static constexpr int kPasses = 4;

  /// The corner of the first pass: a left one here, a bottom one for an even boss id and an upper one for an odd.
  static StartFrom FirstStart(int bossId) { return static_cast<StartFrom>(2 * (bossId % 2)); }
  /// The corner of the pass after `current`, for a visit that began at `first`.
  static StartFrom NextStart(StartFrom first, StartFrom current);
  /// Where a pass from a corner begins and ends, in screen pixels.
  static std::array<Vec2, 2> PassOf(StartFrom from);

  StartFrom startFrom = BOTTOM_LEFT;
  StartFrom currentStart() const { return current_; }
  int pass() const { return pass_; }

  void SetDead() override;

 private:
  void OnStarted() override;
  void OnUpdate() override;
  void OnDisabled() override;
  void NextPass();
  void Brighten();

  StartFrom current_ = BOTTOM_LEFT;
  int pass_ = 0;
  bool flying_ = false;
  bool dead_ = false;
  double passStarted_ = 0;
  std::array<Ref<Node>, 4> walls_{};
  Ref<Node> dim_;
};

}  // namespace ZUVI
