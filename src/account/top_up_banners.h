// The lobby's event banners as the after-login fetch sees them when it offers a player who ran out of coins the top-up.
#pragma once

#include <optional>

#include "framework/notify/notify.h"

namespace ZUVI {

class ITopUpBanners : public IModel {
 public:
  /// The place, in the banners' order, of the first banner still to be shown whose tap runs `action`.
  virtual std::optional<int> IndexOfAction(int action) const = 0;
};

}  // namespace ZUVI
