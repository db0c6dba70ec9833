// Shakes the children of a node, and of one more holder, for a moment: the whole screen trembles while its parts keep
// their places. A shake asked for while one runs is left out, or stills the screen where the machine says so.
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
  /// A shake asked for while one runs stills the screen instead of being left out.
  bool secondStills = false;
};

class ShakeChildren : public Component {
 public:
  void SetProfile(ShakeProfile profile) { profile_ = std::move(profile); }
  /// False while a shake runs. The profile's time, or so many seconds.
  bool ShakeUI();
  bool ShakeUI(double seconds);
  /// Ends a running shake, every part back where it stood.
  void Still();
  bool IsShaking() const;

 private:
  ShakeProfile profile_;
};

}  // namespace ZUVI::SLOTS
