// The lock of a seat on one fish: a dotted line from the seat's cannon to the fish, and a spinning icon on it.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace ZUVI {

class LockOnView : public Component {
 public:
  static constexpr int kDots = 14;
  /// Degrees a second; the icon turns clockwise.
  static constexpr float kIconSpin = -180;

  /// Draws the seat's line and icon while its fish lives; 0 clears them.
  void SetLock(int seat, int fishId);
  int LockOf(int seat) const { return locks_[seat]; }
  /// Called when the fish of a lock has gone.
  std::function<void(int seat, int fishId)> onLost;

 private:
  struct Marks {
    std::vector<Ref<Node>> dots;
    Ref<Node> icon;
  };
  void OnUpdate() override;
  Marks& MarksOf(int seat);
  void Show(int seat, bool shown);

  std::array<int, 6> locks_{};
  std::array<Marks, 6> marks_{};
};

}  // namespace ZUVI
