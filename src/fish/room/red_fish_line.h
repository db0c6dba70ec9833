// One light line of a caught red fish, in screen pixels: from a fish that it took to the red fish itself, laid anew
// each frame while both glide to the catcher's cannon.
#pragma once

#include "engine/scene/component.h"

namespace ZUVI {

class BaseObject;

class RedFishLine : public Component {
 public:
  /// The line picture's length, in pixels, at a scale of one.
  static constexpr float kPictureLength = 100;
  void Join(BaseObject& red, BaseObject& taken);

 private:
  void OnLateUpdate() override;
  void Lay();
  Ref<BaseObject> red_, taken_;
};

}  // namespace ZUVI
