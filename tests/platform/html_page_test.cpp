#include "platform/html_page.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace ZUVI {
namespace {

std::array<int, 4> PixelAt(const HtmlPicture& page, int x, int y) {
  const std::size_t at = (static_cast<std::size_t>(y) * page.bitmap.width + x) * 4;
  const auto& p = page.bitmap.pixels;
  return {p[at], p[at + 1], p[at + 2], p[at + 3]};
}

constexpr char kRoundedBox[] = R"(<html><body style="margin:0;padding:10px;background:#000000">
<div style="height:80px;background:#ff0000;border:4px solid #00ff00;border-radius:20px"></div>
</body></html>)";

TEST(HtmlPage, RoundedBoxesKeepTheirCornersClearAndDrawTheirRimAlongTheCurve) {
  const HtmlPicture page = RenderHtml(kRoundedBox, 200, 120);
  // The box spans 10..190 across and 10..98 down: its corner is the page's, its middle its own.
  EXPECT_EQ(PixelAt(page, 12, 12), (std::array<int, 4>{0, 0, 0, 255}));
  EXPECT_EQ(PixelAt(page, 100, 50), (std::array<int, 4>{255, 0, 0, 255}));
  // The rim along a straight side and along the curve of a corner.
  EXPECT_EQ(PixelAt(page, 100, 11), (std::array<int, 4>{0, 255, 0, 255}));
  EXPECT_EQ(PixelAt(page, 17, 17), (std::array<int, 4>{0, 255, 0, 255}));
}

TEST(HtmlPage, SquareBoxesFillTheirCorners) {
  const HtmlPicture page = RenderHtml(R"(<html><body style="margin:0;padding:10px;background:#000000">
<div style="height:80px;background:#ff0000"></div></body></html>)",
                                      200, 120);
  EXPECT_EQ(PixelAt(page, 11, 11), (std::array<int, 4>{255, 0, 0, 255}));
}

/// A green PNG of 4 by 4 pixels, in a `data:` address.
constexpr char kGreenSquare[] =
    "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAQAAAAECAIAAAAmkwkpAAAAD0lEQVR4nGNg+M+AQMRxAJ6jD/"
    "Flt2QIAAAAAElFTkSuQmCC";

TEST(HtmlPage, DrawsThePicturesThatThePageHoldsAndNoOthers) {
  const std::string page = R"(<html><body style="margin:0;padding:10px;background:#000000"><img src=")" +
                           std::string(kGreenSquare) +
                           R"(" width="40" height="40"><img src="data:image/png;base64,bm9wZQ==">)" +
                           R"(<img src="https://example.org/fish.png"></body></html>)";
  const HtmlPicture picture = RenderHtml(page, 200, 80);
  // Stretched from 4 to 40 pixels, where it stands on the page.
  EXPECT_EQ(PixelAt(picture, 12, 12), (std::array<int, 4>{0, 255, 0, 255}));
  EXPECT_EQ(PixelAt(picture, 48, 48), (std::array<int, 4>{0, 255, 0, 255}));
  EXPECT_EQ(PixelAt(picture, 60, 30), (std::array<int, 4>{0, 0, 0, 255}));
}

}  // namespace
}  // namespace ZUVI
