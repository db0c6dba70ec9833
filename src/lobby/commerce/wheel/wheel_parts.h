// The moving parts of the lucky wheel: the body that is driven, let go and coasts to rest on the slot won, the pointer
// that clicks on each peg, and a row of the VIP bonus table.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace ZUVI {

class RigidBody;

class PopupLuckWheelV4_Wheel : public Component {
 public:
  static constexpr int kSlots = 16;
  static constexpr float kSlotAngle = 360.0f / kSlots;
  /// The speed at which the wheel is let go for each slot: one slot's angle less for each slot further on, so that
  /// the body's own slowing brings it to rest on that slot.
  static constexpr std::array<float, kSlots> ResultSpinWithForce{732.5f, 710, 687.5f, 665, 642.5f, 620, 597.5f, 575,
                                                                 912.5f, 890, 867.5f, 845, 822.5f, 800, 777.5f, 755};
  /// Where slot `index` (from 0) sits on the wheel, in degrees anticlockwise from the pointer.
  static float SlotAngle(int index) { return -kSlotAngle * index; }

  /// `rotationId` is 1 to 16; `done` runs once the wheel has stopped. False, and nothing turns, for any other slot.
  bool ButtonSpin(int rotationId, std::function<void()> done);
  /// Fast-forward: the course stays the same, only quicker.
  void ForceDoneSpin();
  bool IsSpinning() const { return spinning_; }

  float SpeedSpin = 650;

 private:
  void OnCreated() override;
  void OnFixedStep() override;
  void OnUpdate() override;
  void OnDisabled() override;
  void Drive();
  Task Spin();
  Task Complete();

  RigidBody* body_ = nullptr;
  float force_ = 0;
  float maxSpeed_ = 0;
  bool driving_ = false;
  bool keyCheckEnd_ = false;
  bool spinning_ = false;
  std::function<void()> callbackSpinCompleted_;
};

/// Clicks whenever a peg of the wheel passes under it.
class PopupLuckWheelV4_Arrow : public Component {
 private:
  void OnStarted() override;
};

class PopupLuckWheelV4_MemVipView : public Component {
 public:
  void UpdateValue(const std::string& name, const std::string& value, bool isYellow);
};

}  // namespace ZUVI
