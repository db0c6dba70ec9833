// The bomb of the bomb skill: a bomb with a burning tail that falls on its target and bursts there, rippling the sea
// where the device can draw it; the cannon that threw it may fire again a moment after the blast.
#pragma once

#include "engine/scene/component.h"

namespace ZUVI {

class BoomSkill : public Component {
 public:
  /// Seconds from the blast until the own cannon may fire again, and that the blast stays.
  static constexpr float kReleaseAfter = 1.5f, kBlastSeconds = 2;

  /// The seat that threw it; only the own seat's cannon waits for the blast.
  int seatNo = -1;
  bool mine = false;

  /// The bomb has reached `target` (its own node): the blast, the ripple, and the bomb hides.
  void onBoomReleaseCallback(Node& target);

 private:
  void OnCreated() override;
};

}  // namespace ZUVI
