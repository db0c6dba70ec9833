// The lightning gun's beam: five jagged bolts from a seat's muzzle to one fish, with a spark at each end. The own
// beam follows the finger from fish to fish, stays on the last one when the finger lifts, and reports a shot and a
// hit on it five times a second; touching open water ends it. Another seat's beam goes where the server says.
#pragma once

#include <array>

#include "base/math.h"
#include "engine/scene/component.h"

namespace ZUVI {

class BaseObject;

class LightningBeam : public Component {
 public:
  /// Seconds that a beam holds after its fish was last chosen, and between two reports.
  static constexpr float kHold = 50;
  static constexpr float kTick = 0.2f;
  static constexpr int kBolts = 5;

  int seatNo = 0;
  bool mine = false;

  /// The own finger at a screen point: the fish under it becomes the target, open water ends the beam. `special`
  /// marks the server-announced shot of a ready gun, whose reports are skill shots until it has hit a fish.
  void Aim(Vec2 at, bool special);
  /// Puts the beam on a fish by id; an unknown fish ends it.
  void Target(int fishId, bool special);
  void Clear();
  int target() const { return target_; }
  bool special() const { return special_; }

 private:
  void OnUpdate() override;
  void OnDisabled() override;
  bool StillHolds(const BaseObject* fish) const;
  /// Finds the bolts and sizes the sparks, once.
  void Prepare();
  void Draw(Vec2 from, Vec2 to, const BaseObject& fish);
  void Report(const BaseObject& fish);

  int target_ = 0;
  int life_ = 0;
  bool special_ = false;
  double until_ = 0;
  double nextReport_ = 0;
  bool prepared_ = false;
  std::array<Ref<Node>, kBolts> bolts_;
  Ref<Node> sparkFish_, sparkMuzzle_;
  /// On the dragon, the part of its body that the finger touched: the beam ends there as the body flies.
  Ref<Node> realTarget_;
};

}  // namespace ZUVI
