// A look that dresses a fish while it burns, is stunned or is iced: a component on the root of the state's effect.
#pragma once

#include "engine/scene/component.h"

namespace ZUVI {

class BaseObject;

/// The view of the fish states puts an effect on a fish and later takes it off again into its pool, so one effect
/// object serves many fish in turn. A component of this kind on the effect's root hears both moments: it may tint,
/// swap a skin or follow the fish, and must leave the fish as it found it when taken off.
class FishStateLook : public Component {
 public:
  /// The effect now stands on `fish`, placed and sized by the view.
  virtual void PutOn(BaseObject& fish) {}
  /// The effect leaves its fish, which may already be gone, for the pool or for good.
  virtual void TakeOff() {}
};

}  // namespace ZUVI
