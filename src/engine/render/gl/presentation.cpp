/*
 * Works out by rectangles alone, without GL, which window pixels a frame has to write. Present
 * moves the changed parts from image to window pixels, clips them to the visible image, and adds
 * the bars unless they are black already.
 */
#include "engine/render/gl/presentation.h"

namespace ZUVI {
namespace {

PixelBox Within(const PixelBox& box, const PixelBox& bounds) {
  // Boxes that do not meet give a from beyond its to, which IsEmpty takes as empty.
  return {glm::max(box.from, bounds.from), glm::min(box.to, bounds.to)};
}

bool IsEmpty(const PixelBox& box) { return box.to.x <= box.from.x || box.to.y <= box.from.y; }

void AddUnlessEmpty(std::vector<PixelBox>& boxes, const PixelBox& box) {
  if (!IsEmpty(box)) boxes.push_back(box);
}

}  // namespace

// The bars never overlap: in a window of 100 by 80, an image from (10, 10) to (90, 70) leaves two
// bars of 100 by 10 and two of 10 by 60.
std::vector<PixelBox> BarsAround(glm::ivec2 window, const PixelBox& image) {
  const PixelBox all{{0, 0}, window};
  const PixelBox shown = Within(image, all);
  std::vector<PixelBox> bars;
  if (IsEmpty(shown)) {
    AddUnlessEmpty(bars, all);
    return bars;
  }
  // Full-width bars below and above, then the two beside the image between them.
  AddUnlessEmpty(bars, {{0, 0}, {window.x, shown.from.y}});
  AddUnlessEmpty(bars, {{0, shown.to.y}, window});
  AddUnlessEmpty(bars, {{0, shown.from.y}, {shown.from.x, shown.to.y}});
  AddUnlessEmpty(bars, {{shown.to.x, shown.from.y}, {window.x, shown.to.y}});
  return bars;
}

Presentation Present(glm::ivec2 window, const PixelBox& image, std::span<const PixelBox> changed, bool barsBlack) {
  Presentation presentation;
  const PixelBox shown = Within(image, {{0, 0}, window});
  presentation.whole = changed.empty();
  if (changed.empty()) {
    AddUnlessEmpty(presentation.copied, shown);
  } else {
    for (const PixelBox& part : changed) {
      AddUnlessEmpty(presentation.copied, Within({part.from + image.from, part.to + image.from}, shown));
    }
  }
  if (!barsBlack) presentation.cleared = BarsAround(window, image);
  return presentation;
}

std::vector<PixelBox> Presentation::Written() const {
  std::vector<PixelBox> written = copied;
  written.insert(written.end(), cleared.begin(), cleared.end());
  return written;
}

}  // namespace ZUVI
