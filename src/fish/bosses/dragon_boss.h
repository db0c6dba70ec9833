// The dragon: the boss that crosses the whole sea four times. A banner and walls of fire at the four edges announce
// it while the sea darkens; then it flies corner to corner, each pass from the corner where the last one can
// follow. The flight is its own clip: the visit only turns the whole dragon toward the corner of each pass. Killed,
// it freezes and blinks red; leaving, it gives the room its light and music back.
#pragma once

#include <array>

#include "base/color.h"
#include "base/math.h"
#include "fish/bosses/base_boss.h"

namespace ZUVI {

class Animator;
class Markup;

class DragonBoss : public BaseBoss {
 public:
  enum StartFrom { BOTTOM_LEFT, BOTTOM_RIGHT, UPPER_LEFT, UPPER_RIGHT };
  /// Seconds of the entrance and of one pass: 5 + 4 × 17 = 73 s in all.
  static constexpr float kTrailer = 5, kOnePass = 17;
  static constexpr int kPasses = 4;
  /// The blink of its death: 21 changes of tint, the first wait this long and each next a tenth shorter.
  static constexpr int kBlinks = 21;
  static constexpr float kFirstBlink = 0.5f, kBlinkShrink = 0.9f;
  /// Seconds from its death until it goes: the blink's waits add up to about 4.45 s.
  static constexpr float kDeathStay = 4.6f;

  /// `<script class="DragonBoss" trailer="5" pass="17" clip="Fly"/>`: the template may give its own times.
  void Read(const Markup& markup);

  /// The corner of the first pass: a left one where `fromLeft` (and a right one elsewhere), a bottom one for an
  /// even boss id and an upper one for an odd.
  static StartFrom FirstStart(int bossId, bool fromLeft);
  /// The corner of the pass after `current`, for a visit that began at `first`.
  static StartFrom NextStart(StartFrom first, StartFrom current);
  /// The turn of the whole dragon for a pass from a corner, about the axis of the screen: its clip flies along its
  /// own +x, so the pass from the bottom left turns it by 45 degrees.
  static float TurnOf(StartFrom from);

  StartFrom startFrom = BOTTOM_LEFT;
  StartFrom currentStart() const { return current_; }
  /// The pass under way, 1 to 4; 0 during the entrance.
  int pass() const { return pass_; }
  bool dead() const { return dead_; }
  float timeTrailer = kTrailer, timeOneAnim = kOnePass;
  /// The tint that it starts with, and the red of its death blink.
  Color defaultColor{1, 1, 1, 1}, defaultColorMaxRedWhenDead{1, 0.5f, 0.5f, 1};

  /// The corner that follows the pass under way.
  StartFrom GetNextStart() const { return NextStart(startFrom, current_); }
  /// Turns the dragon toward the corner of the pass under way.
  void SetRotate();
  void SetDead() override;
  /// The blink of its death, starting red; nothing in the visit calls it but the death.
  void StartBlinkTexture();

 private:
  void OnEnabled() override;
  void OnStarted() override;
  void OnDisabled() override;
  Task PlayDragonAnim();
  Task DelayBlinkTexture(float delay, bool normal);
  void Tint(const Color& colour);
  void MakeWalls();
  void MakeTrailer();
  void FlyClip(float speed, bool restart);

  StartFrom current_ = BOTTOM_LEFT;
  int pass_ = 0;
  bool dead_ = false;
  std::string clip_ = "Fly";
  std::array<Ref<Node>, 4> listFirewall{};
  Ref<Animator> anim_;
};

}  // namespace ZUVI
