// The lock of a seat on one fish: a dotted line from the seat's cannon to the fish, and a spinning icon on it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/math.h"
#include "engine/scene/component.h"

namespace ZUVI {

class LockOnView : public Component {
 public:
  /// Pixels between two dots beyond the dot's own height, and the seconds that the bright dot takes for a step out.
  static constexpr float kDotGap = 30, kShineStep = 0.2f;
  /// Degrees a second; the icon turns clockwise.
  static constexpr float kIconSpin = -180;
  /// How many dots a line of `distance` pixels has, with dots `dotHeight` high.
  static int DotCount(float distance, float dotHeight);
  /// A CC2D fish this far outside the 1280x720 world is off the screen, and its lock ends.
  static bool OffScreen(Vec2 world);

  /// Draws the seat's line and icon while its fish lives; 0 clears them.
  void SetLock(int seat, int fishId);
  /// Called when the fish of a lock has gone.
  std::function<void(int seat, int fishId)> onLost;

 private:
  struct Marks {
    std::vector<Ref<Node>> dots;
    Ref<Node> icon;
    /// The dot that shines now, counting steps; the dot before it goes back to normal.
    int shine = 0;
    float sinceStep = 0;
  };
  /// Grows the line by at most one dot a frame, or cuts the surplus at once.
  /// A line that has no dots yet is drawn whole at once; one that grows takes a dot a frame.
  void FitDots(Marks& marks, int wanted);
  void Shine(Marks& marks);
  void OnUpdate() override;
  Marks& MarksOf(int seat);
  void Show(int seat, bool shown);

  std::array<int, 6> locks_{};
  std::array<Marks, 6> marks_{};
};

/// The hint round the own cannon until its first shot: a turning ring, one turn a second clockwise, whose halo and
/// arrow change pictures every 31 and every 6 frames.
class FirstShootEffect : public Component {
 public:
  static constexpr int kFramesToChangeHalo = 30, kFramesToChangeArrow = 5;

  std::vector<std::string> listSpriteHalo{"first_shot_halo_0", "first_shot_halo_1"};
  std::vector<std::string> listSpriteArrow{"first_shot_arrow_0", "first_shot_arrow_1"};
  float rotateSpeed = -360;
  int haloSprite = 0, arrowSprite = 0;
  int haloFrames = 0, arrowFrames = 0;

 private:
  void OnStarted() override;
  void OnUpdate() override;
  Ref<Node> rect_;
};

}  // namespace ZUVI
