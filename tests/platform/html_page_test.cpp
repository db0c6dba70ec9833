#include "platform/html_page.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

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

TEST(HtmlPage, MeasuresHowDeepAPageNestsFromItsTags) {
  struct Case {
    std::string html;
    int depth;
    std::size_t elements;
  };
  const std::vector<Case> cases = {
      {"<html><body><div><p>a<p>b<ul><li>c<li>d</ul></div></body></html>", 4, 8},
      // Void and repeated-closing elements do not deepen; closing tags that open nothing do no harm.
      {"<br><img src=x><hr/><p><p><p></div></div>", 0, 6},
      // A slash closes an element only in a drawing; a closing tag closes what was opened inside its element.
      {"<div/><svg><path/><path/></svg><span><b></span><i>", 3, 7},
      // Comments, declarations, script and style text and a '>' in a quoted value hold no tags.
      {"<!DOCTYPE html><!-- <div><div> --><script>if (a<b) '<div>';</script><div title='a>b'>x</div>", 1, 2},
      {"1 < 2 and <  div", 0, 0},
  };
  for (const Case& c : cases) {
    const HtmlMeasure measure = MeasureHtml(c.html);
    EXPECT_EQ(measure.depth, c.depth) << c.html;
    EXPECT_EQ(measure.elements, c.elements) << c.html;
  }
}

TEST(HtmlPage, APagePastTheBoundsIsNotLaidOut) {
  std::string deep = "<html><body>";
  for (int i = 0; i < 20000; ++i) deep += "<div>";
  EXPECT_EQ(MeasureHtml(deep).depth, 20002);
  const HtmlPicture refused = RenderHtml(deep, 200, 80);
  EXPECT_FALSE(refused.laidOut);
  EXPECT_EQ(refused.bitmap.height, 0);
  std::string wide = "<html><body>";
  for (int i = 0; i < 50000; ++i) wide += "<b>x</b>";
  EXPECT_FALSE(WithinHtmlBounds(wide));
  EXPECT_FALSE(WithinHtmlBounds(std::string(kMaxHtmlBytes + 1, 'x')));
  // What the parser nests all the same: a slash that closes nothing outside a drawing, closing tags that match no
  // open element or only the page's own body, and groups of options and a ruby's parts outside their elements.
  for (const char* step :
       {"<div/>", "<div></i>", "<span></b>", "<div></body>", "<div></html>", "<optgroup>", "<rt>", "<rb>", "<rp>"}) {
    std::string page = "<html><body>";
    for (int i = 0; i < 20000; ++i) page += step;
    EXPECT_GT(MeasureHtml(page).depth, kMaxHtmlDepth) << step;
    EXPECT_FALSE(RenderHtml(page, 200, 80).laidOut) << step;
  }
  std::string nested = "<html><body>";
  for (int i = 0; i < kMaxHtmlDepth - 2; ++i) nested += "<div>";
  EXPECT_TRUE(RenderHtml(nested, 200, 80).laidOut);
}

TEST(HtmlPage, ALayoutJobHandsItsPictureOverOnce) {
  HtmlLayoutJob job("<html><body><p>Hello</p></body></html>", 200, 80);
  std::optional<HtmlPicture> picture;
  for (int i = 0; i < 2000 && !picture; ++i) {
    picture = job.Take();
    if (!picture) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(picture);
  EXPECT_TRUE(picture->laidOut);
  EXPECT_EQ(picture->bitmap.width, 200);
  EXPECT_FALSE(job.Take());
}

}  // namespace
}  // namespace ZUVI
