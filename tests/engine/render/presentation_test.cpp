// Which pixels of a window a frame is copied to and handed over in.
#include "engine/render/gl/presentation.h"

#include <gtest/gtest.h>

namespace ZUVI {
namespace {

TEST(Presentation, BarsLieBesideTheImageOnly) {
  struct Case {
    const char* what;
    glm::ivec2 window;
    // A box is its two corners, the far one exclusive, not a corner and a size: {160, 0} to {1440,
    // 720} is 1280 pixels wide.
    PixelBox image;
    std::vector<PixelBox> bars;
  };
  const Case cases[] = {
      {"it covers the window", {1280, 720}, {{0, 0}, {1280, 720}}, {}},
      {"a wider window", {1600, 720}, {{160, 0}, {1440, 720}}, {{{0, 0}, {160, 720}}, {{1440, 0}, {1600, 720}}}},
      {"a taller window", {1000, 720}, {{0, 79}, {1000, 641}}, {{{0, 0}, {1000, 79}}, {{0, 641}, {1000, 720}}}},
      {"one side only, from rounding", {1281, 720}, {{0, 0}, {1280, 720}}, {{{1280, 0}, {1281, 720}}}},
      {"an image larger than a tiny window", {1, 1}, {{0, 0}, {2, 1}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Vectors compare in order, so the bar at the lower coordinates has to come first, and a side
    // without a gap must give no box at all, not an empty one.
    EXPECT_EQ(BarsAround(c.window, c.image), c.bars);
  }
}

TEST(Presentation, AFrameInPartsWritesItsPartsWhereTheImageLiesAndTheBarsOnlyWhenTheyAreNotBlack) {
  const glm::ivec2 window{1000, 720};
  const PixelBox image{{0, 79}, {1000, 641}};
  const std::vector<PixelBox> changed = {{{10, 20}, {110, 60}}, {{900, 500}, {1200, 700}}, {{5, 5}, {5, 50}}};

  // The last argument says that the bars are black already, so this frame has none to clear.
  const Presentation parts = Present(window, image, changed, true);
  EXPECT_FALSE(parts.whole);
  // Shifted by the image's origin, and cut to it: the second reaches past the image, the third is empty.
  EXPECT_EQ(parts.copied, (std::vector<PixelBox>{{{10, 99}, {110, 139}}, {{900, 579}, {1000, 641}}}));
  EXPECT_TRUE(parts.cleared.empty());
  EXPECT_EQ(parts.Written(), parts.copied);

  const Presentation fresh = Present(window, image, changed, false);
  EXPECT_EQ(fresh.copied, parts.copied);
  EXPECT_EQ(fresh.cleared, BarsAround(window, image));
  // Two parts copied and two bars cleared: the empty third change counts for nothing.
  EXPECT_EQ(fresh.Written().size(), 4u);

  // An empty list of changes asks for the whole image, not for a frame that copies nothing.
  const Presentation whole = Present(window, image, {}, true);
  EXPECT_TRUE(whole.whole);
  EXPECT_EQ(whole.copied, (std::vector<PixelBox>{image}));
  EXPECT_TRUE(whole.cleared.empty());
}

}  // namespace
}  // namespace ZUVI
