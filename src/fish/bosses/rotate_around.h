// Circles a node about its parent: `<script class="RotateAround" degrees="120"/>` carries the node round the world's
// up axis through the parent's place, so that in the 3D sea it passes in front of the parent and behind it.
#pragma once

#include "engine/scene/component.h"

namespace ZUVI {

class Markup;

/// Which of the two waves of a figure a circling node belongs to. The orbit itself does not look at it.
enum class FishWaveID { ID1, ID2 };

class RotateAround : public Component {
 public:
  void Read(const Markup& markup);

  FishWaveID fishWaveID = FishWaveID::ID1;
  /// Kept with the node's settings; the orbit's radius is where the node stands.
  float orbitDistance = 0;
  float orbitDegreesPerSec = 0;
  /// What it circles: its parent, taken when it starts.
  Ref<Node> target;

 private:
  void OnStarted() override;
  void OnLateUpdate() override;
};

}  // namespace ZUVI
