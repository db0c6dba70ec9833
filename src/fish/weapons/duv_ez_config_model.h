// The fish room's own model, which its coin and state effects look for before they play.
#pragma once

#include "framework/notify/notify.h"

namespace ZUVI {

/// Bound by the fish room's bootstrap: a scene without one plays no coin effects.
class DuvEzConfigModel : public IModel {
 public:
  /// While set, the coin effects and the fish's state effects play nothing.
  static inline bool isSkipEffect = false;
};

}  // namespace ZUVI
