// Shakes the children of a node, and of one more holder, for a moment: the whole screen trembles while its parts keep
// their places. A shake asked for while one runs is left out.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace ZUVI::SLOTS {

struct ShakeProfile {
  float seconds = 0.1f;
  float amount = 10;  ///< The largest offset along each axis.
  /// The node's children that shake: those before `most`, less those in `still`.
  int most = 15;
  std::vector<int> still{8, 9};
  /// A second holder below the node whose children all shake; none when empty.
  std::string also;
};

class ShakeChildren : public Component {
 public:
  void SetProfile(ShakeProfile profile) { profile_ = std::move(profile); }
  /// False while a shake runs.
  bool ShakeUI();
  bool IsShaking() const;

 private:
  ShakeProfile profile_;
};

}  // namespace ZUVI::SLOTS
