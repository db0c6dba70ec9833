// The rectangle that a scissor keeps of the view, cut to the view's edges.
#include <gtest/gtest.h>

#include "games/slots/lockitlink/helpers/camera_scissor.h"

namespace ZUVI {
namespace {

// Sizes and positions are in units of a view 1280 wide and 720 high, positions running from its
// centre with y upward; the result is in fractions of the view. A width of 640 centred at -480
// spans -800 to -160; cut at the view's edge, -640, it keeps 0 to 480 / 1280 = 0.375.
TEST(Scissor, KeepsItsRectangleOfTheViewCutToItsEdges) {
  const struct {
    const char* where;
    Vec2 size, position;
    Rect kept;
  } cases[] = {
      {"the middle half", {640, 360}, {0, 0}, {{0.25f, 0.25f}, {0.75f, 0.75f}}},
      {"raised a quarter", {640, 360}, {0, 180}, {{0.25f, 0.5f}, {0.75f, 1}}},
      {"past the left edge", {640, 360}, {-480, 0}, {{0, 0.25f}, {0.375f, 0.75f}}},
      {"past the top", {640, 720}, {0, 360}, {{0.25f, 0.5f}, {0.75f, 1}}},
      {"larger than the view", {2560, 1440}, {0, 0}, {{0, 0}, {1, 1}}},
  };
  for (const auto& c : cases) {
    const Rect kept = ScissorViewport(c.size, c.position, 720, 1280.0f / 720);
    EXPECT_NEAR(kept.min.x, c.kept.min.x, 1e-5) << c.where;
    EXPECT_NEAR(kept.min.y, c.kept.min.y, 1e-5) << c.where;
    EXPECT_NEAR(kept.max.x, c.kept.max.x, 1e-5) << c.where;
    EXPECT_NEAR(kept.max.y, c.kept.max.y, 1e-5) << c.where;
  }
}

}  // namespace
}  // namespace ZUVI
