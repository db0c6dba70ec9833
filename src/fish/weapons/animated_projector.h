// The light of the waves over the 2D sea: plays its frames in turn as the light's projected pattern.
#pragma once

#include <vector>

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace ZUVI {

class Markup;

/// `<script class="AnimatedProjector" frames="a b c"/>` on the node of the scene's light.
class AnimatedProjector : public Component {
 public:
  /// Seconds that each frame shows: the sea's eight frames make a slow shimmer a second.
  static constexpr float kFrameSeconds = 0.12f;
  void Read(const Markup& markup);
  std::vector<Picture> frames;
  int frameIndex = 0;

 private:
  void OnStarted() override;
  Task Play();
};

}  // namespace ZUVI
