// The lightning gun's beam: five jagged bolts from a seat's muzzle to one fish, with a spark at each end. The own
// beam follows the finger from fish to fish, stays on the last one when the finger lifts, and reports a shot and a
// hit on it five times a second; touching open water ends it. Another seat's beam goes where the server says.
#pragma once

#include <array>

#include "base/math.h"
#include "engine/scene/component.h"

namespace ZUVI {

class BaseObject;

/// `non` until set up, `WaitingTarget` while the own finger finds no fish, `Fire` while the beam holds a fish.
enum class StateBulletLightning { non, WaitingTarget, Fire };

class BulletLightning : public Component {
 public:
  /// Seconds that a beam holds after its fish was last chosen, and between two reports.
  static constexpr float TIME_DURATION = 50;
  static constexpr float TICK_SEND = 0.2f;
  static constexpr int COUNT_LINE_RENDER = 5;

  int seatNo = 0;
  bool mine = false;

  /// Sets the beam up for the own seat's gun: it waits for the finger.
  void InitForIsMe(int seat);
  /// Sets the beam up for another seat's gun, on the fish that the server names; -1, or a fish that is gone, ends it.
  void InitForOrtherUser(int seat, int fishId);

  /// The own finger at a screen point: the fish under it becomes the target, open water ends the beam. `special`
  /// marks the server-announced shot of a ready gun, whose reports are skill shots until it has hit a fish.
  void Aim(Vec2 at, bool special);
  /// Puts the beam on a fish by id; an unknown fish ends it.
  void SetFishTarget(int fishId, bool special);
  void Clear();
  int target() const { return target_; }
  StateBulletLightning state() const { return _state; }
  bool special() const { return special_; }

 private:
  void OnUpdate() override;
  void OnDisabled() override;
  bool StillHolds(const BaseObject* fish) const;
  /// Finds the bolts and sizes the sparks, once.
  void Prepare();
  void Draw(Vec2 from, Vec2 to, const BaseObject& fish);
  void Report(const BaseObject& fish);

  StateBulletLightning _state = StateBulletLightning::non;
  int target_ = 0;
  int life_ = 0;
  bool special_ = false;
  double until_ = 0;
  double nextReport_ = 0;
  bool prepared_ = false;
  std::array<Ref<Node>, COUNT_LINE_RENDER> bolts_;
  Ref<Node> sparkFish_, sparkMuzzle_;
  /// On the dragon, the part of its body that the finger touched: the beam ends there as the body flies.
  Ref<Node> realTarget_;
};

}  // namespace ZUVI
