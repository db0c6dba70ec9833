#include "platform/html_page.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <array>
#include <string>

#include "base/color.h"
#include "base/digest.h"
#include "engine/render/bitmap.h"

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

TEST(HtmlPage, ATreeThatTheParserNestsPastItsTagsIsNotLaidOut) {
  // A closing tag at the edge of a scope closes nothing, so each repeat opens two elements inside the last: the tags
  // alone read as two deep. Far past the bound this would take the layout gigabytes, or its stack.
  for (const char* step : {"<div><object></div>", "<div><marquee></div>", "<span><object></span>",
                           "<div><applet></div>", "<div><table><tr><td></div>"}) {
    std::string page = "<html><body>";
    for (int i = 0; i < 19000; ++i) page += step;
    EXPECT_LE(MeasureHtml(page).depth, kMaxHtmlDepth) << step;
    EXPECT_GT(MeasureParsedHtml(page).depth, kMaxHtmlDepth) << step;
    EXPECT_FALSE(WithinHtmlBounds(page)) << step;
    EXPECT_FALSE(RenderHtml(page, 200, 80).laidOut) << step;
  }
  // The parser's tree counts the page, its head and body: a page of ordinary nesting stays within it.
  EXPECT_EQ(MeasureParsedHtml("<span>a<div><b>x</b></div></span>").depth, 5);
  std::string nested = "<html><body>";
  for (int i = 0; i < kMaxHtmlDepth - 3; ++i) nested += "<div><object></object></div>";
  EXPECT_TRUE(RenderHtml(nested, 200, 80).laidOut);
}

TEST(HtmlPage, APagesPicturesTakeNoMorePixelsThanThePageMay) {
  // A page 16 pixels wide may have 16 x 8192 pixels, and its pictures as many together.
  const auto page = [](int side) {
    const std::string png = Bitmap::Filled(side, side, Color{0, 1, 0, 1}).EncodePng();
    return R"(<html><body style="margin:0;background:#000000"><img src="data:image/png;base64,)" + Base64Encode(png) +
           R"(" width="16" height="16"></body></html>)";
  };
  EXPECT_EQ(PixelAt(RenderHtml(page(300), 16, 16), 8, 8), (std::array<int, 4>{0, 255, 0, 255}));
  EXPECT_EQ(PixelAt(RenderHtml(page(400), 16, 16), 8, 8), (std::array<int, 4>{0, 0, 0, 255}));
  // A header that claims more than any picture may have is refused before it is decoded.
  std::string huge = Bitmap::Filled(4, 4, Color{0, 1, 0, 1}).EncodePng();
  for (int at : {16, 20}) {
    huge[at + 2] = static_cast<char>(19000 >> 8);
    huge[at + 3] = static_cast<char>(19000 & 0xff);
  }
  const std::string claimed = R"(<html><body style="margin:0;background:#000000"><img src="data:image/png;base64,)" +
                              Base64Encode(huge) + R"("></body></html>)";
  EXPECT_TRUE(RenderHtml(claimed, 200, 40).laidOut);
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
