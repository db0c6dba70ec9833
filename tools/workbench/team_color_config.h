// A colour for each user.
#pragma once

#include <map>

#include "base/color.h"

namespace ZUVI::tools {

/// A service.
class TeamColorConfig {
 public:
  void AddColor(int userId, Color color) { colors_[userId] = color; }
  /// White for a user without one.
  Color GetColor(int userId) const {
    const auto found = colors_.find(userId);
    return found != colors_.end() ? found->second : kWhite;
  }

 private:
  std::map<int, Color> colors_;
};

}  // namespace ZUVI::tools
