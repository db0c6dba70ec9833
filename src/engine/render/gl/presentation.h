// Which pixels of a window a frame reaches: the parts of the image that changed since the window last showed it,
// and the black bars beside it, so that only those are copied to the window and handed to the display.
#pragma once

#include <span>
#include <vector>

#include "engine/render/gl/render_target.h"

namespace ZUVI {

/// The parts of a window of `window` pixels that `image` leaves uncovered: none when it covers the window, else
/// the bars on either side of it.
std::vector<PixelBox> BarsAround(glm::ivec2 window, const PixelBox& image);

/// What showing a frame writes in the window, in its pixels from the bottom left.
struct Presentation {
  /// Copied from the image, which lies at `image` in the window.
  std::vector<PixelBox> copied;
  /// Filled with black.
  std::vector<PixelBox> cleared;
  /// Whether `copied` is the whole image.
  bool whole = false;

  /// Everything written, the copied and the cleared.
  std::vector<PixelBox> Written() const;
};

/// `changed` are the parts of the image that differ from what the window shows, in the image's pixels; empty when
/// all of it may. `barsBlack` says that the bars beside the image show black already, as they do from one frame to
/// the next until the window is covered or changes its size.
Presentation Present(glm::ivec2 window, const PixelBox& image, std::span<const PixelBox> changed, bool barsBlack);

}  // namespace ZUVI
