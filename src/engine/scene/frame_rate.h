// How often a real window runs a frame: `Service<FrameRate>()`.
#pragma once

namespace ZUVI {

struct FrameRate {
  /// Frames a second, at most. Above zero.
  int limit = 60;
};

}  // namespace ZUVI
