/*
 * Checks the colours at the two ends of a gradient for several offsets, and a box that sizes
 * itself to the text inside it.
 */
#include "engine/ui/gradient.h"

#include "engine/ui/copy_size.h"
#include "tests/engine/ui/screen_fixture.h"

namespace ZUVI {
namespace {

using UiGradient = ScreenTest;

// Compares with a small tolerance, as blended channels may differ by rounding.
bool Near(Color a, Color b) {
  return std::abs(a.r - b.r) < 1e-5f && std::abs(a.g - b.g) < 1e-5f && std::abs(a.b - b.b) < 1e-5f &&
         std::abs(a.a - b.a) < 1e-5f;
}

TEST(GradientEnds, RunFromTheEndColourToTheStartColourMovedByTheOffset) {
  const Color white{1, 1, 1, 1}, black{0, 0, 0, 1}, grey{0.5f, 0.5f, 0.5f, 1};
  const struct {
    float offset;
    // An offset of 0.5 moves the high end halfway to the end colour. Beyond 1 either way the blend
    // stops at a plain colour.
    Color low, high;
  } rows[] = {{0, black, white}, {0.5f, black, grey}, {-0.5f, grey, white}, {1, black, black}, {-2, white, white}};
  for (const auto& row : rows) {
    const auto [low, high] = GradientEnds(row.offset, white, black);
    EXPECT_TRUE(Near(low, row.low)) << row.offset;
    EXPECT_TRUE(Near(high, row.high)) << row.offset;
  }
}

TEST_F(UiGradient, ABoxTakesItsTextsHeightAndAMargin) {
  Show(
      "<column name='List' size='400 auto'>"
      "<panel name='Box' script='CopySize' copy-target='Text' size='300 40'>"
      "<text name='Text' size='fill auto' text='A line that wraps, and wraps again, and then once more at the end'/>"
      "</panel></column>");
  // Each settle runs at least one step, so the text's wrapped height has two or more frames to
  // reach the box.
  Settle();
  Settle();
  const float text = screen->At<UiRect>("List/Box/Text").Size().y;
  // More than the box's own 40, so the next check cannot pass on the original size.
  EXPECT_GT(text, 40);
  EXPECT_FLOAT_EQ(screen->At<UiRect>("List/Box").Size().y, text + 30);
  EXPECT_FLOAT_EQ(screen->At<UiRect>("List/Box").Size().x, 300);
}

}  // namespace
}  // namespace ZUVI
