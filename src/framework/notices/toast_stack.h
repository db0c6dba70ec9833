// Toasts: they rise from below the screen, wait under one another and leave upwards.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace ZUVI {

/// Its node lies on the middle of the screen's bottom edge.
class ToastStack : public Component {
 public:
  void Show(std::string_view message);

 private:
  void RollUpNoti();
  void RemoveAfter(Node& toast, float seconds);

  std::vector<Ref<Node>> toasts_;  ///< Oldest first.
};

}  // namespace ZUVI
