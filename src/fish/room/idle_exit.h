// Leaves the room for a seated player who stops touching it: 30 s of quiet, then a 10 s countdown that a finger on the
// room cancels. Both count the clock, whatever pace a tide gives the sea. The tutorial, which has no desk, and a player
// not seated yet are never timed.
#pragma once

#include "engine/scene/component.h"

namespace ZUVI {

class IdleExit : public Component {
 public:
  static constexpr float kQuietSeconds = 30;
  static constexpr int kCountdown = 10;

  /// A finger went down: the countdown hides and the wait stops.
  void TouchDown();
  /// A finger lifted: the 30 s begin again; a countdown that runs goes on.
  void TouchUp();
  /// The player's finger on the room, which the touch phases tell: while it is held down the player is there.
  void SetFingerDown(bool down);
  /// While set (a bonus game plays) neither the wait nor the countdown runs; the wait begins again after it, unless
  /// a finger is held down.
  void SetSuspended(bool suspended);
  bool counting() const { return counting_; }
  /// Starts the first wait: the room start-up calls it.
  void Restart() { TouchUp(); }
  /// Stops the wait and the countdown's steps, leaving what the countdown shows: the room is being left.
  void StopWaiting();

 private:
  void Show(bool shown);
  void SetCount(int left);
  void Count();

  bool counting_ = false;
  bool suspended_ = false;
  bool fingerDown_ = false;
};

}  // namespace ZUVI
