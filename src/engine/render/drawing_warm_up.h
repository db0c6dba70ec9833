// Ways of drawing met ahead of the frame that first needs them.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "base/object.h"

namespace ZUVI {

class Node;

/// The software renderer makes its code for each new combination of program, blending, depth test and texture
/// sampling the first time a frame draws it, tens of milliseconds within that frame. A scene that will show things
/// later that it does not show yet, such as the effects of play, adds copies of them here, switched off: the window
/// draws frames with them that it never shows before the next frame that it shows, and they are destroyed after
/// them. Their scripts must change nothing else as they are switched on and off.
class DrawingWarmUp {
 public:
  /// Copies given different `round`s are drawn in frames of their own, in the order of their rounds: one batch would
  /// draw a page shown small and at its size the same way.
  void Add(Node& copy, int round = 0);
  bool pending() const { return !copies_.empty(); }
  /// For each round, switches its copies on, runs `draw` and switches them off; then destroys them all. Copies whose
  /// scene has gone are left out.
  void Run(const std::function<void()>& draw);

 private:
  std::vector<std::pair<int, Ref<Node>>> copies_;
};

}  // namespace ZUVI
