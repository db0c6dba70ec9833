// A bullet's net: it opens where the bullet struck, fades, and hides itself to be used again.
#pragma once

#include "engine/scene/component.h"

namespace ZUVI {

class NetFade : public Component {
 public:
  static constexpr float kSeconds = 0.45f;
  void Play();

 private:
  void OnUpdate() override;
  float age_ = 0;
};

}  // namespace ZUVI
