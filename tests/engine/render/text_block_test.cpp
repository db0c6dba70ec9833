#include "engine/render/text_block.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/render/text/glyph_atlas.h"
#include "engine/render/text/text_layout.h"

namespace ZUVI {
namespace {

TextBlock Block(std::string_view text, const TextStyle& style = {}) {
  TextBlock block;
  block.SetText(text);
  block.SetStyle(style);
  return block;
}

TEST(TextBlock, ReadsTagsAndShowsEverythingElseAsWritten) {
  const std::pair<std::string, std::string> cases[] = {{"<b>a<i>b</i></b>", "ab"},
                                                       {"<color=#ff0000ff><size=30>a</size></color>", "a"},
                                                       {"1 < 2 > 0 <3", "1 < 2 > 0 <3"},
                                                       {"<size=big>a</size>", "<size=big>a</size>"},
                                                       {"a\xff", "a\ufffd"}};
  for (const auto& [text, shown] : cases) EXPECT_EQ(StripTags(text), shown);
  for (const std::string typed : {"<size=400>x", "</b>", "<<b>b>", "<\u2060b>"}) {
    EXPECT_EQ(StripTags("<b>" + EscapeTags(typed) + "</b>"), typed);
  }
  EXPECT_NEAR(Block("<size=48>Win</size>").PreferredSize().x, Block("Win", {.size = 48}).PreferredSize().x, 1);
}

TEST(TextBlock, KeepsNoMoreThanAFewMarksOnOneLetter) {
  std::string zalgo = "Z";
  for (int i = 0; i < 300; ++i) zalgo += "\u0301";
  const std::pair<std::string, std::string> cases[] = {
      {zalgo + "ed", "Z\u0301\u0301\u0301\u0301ed"},
      // What the scripts stack on a letter stays whole: a decomposed Vietnamese vowel, a Thai and a Khmer syllable.
      {"Vie\u0302\u0323t", "Vie\u0302\u0323t"},
      {"\u0e01\u0e34\u0e4a", "\u0e01\u0e34\u0e4a"},
      {"\u1780\u17d2\u179a\u17bb\u1798", "\u1780\u17d2\u179a\u17bb\u1798"},
      {"a\xff\u0301", "a\xff\u0301"}};
  for (const auto& [text, capped] : cases) {
    EXPECT_EQ(CapMarks(text), capped);
    EXPECT_EQ(StripTags(EscapeTags(text)), StripTags(capped));
  }
  // Laid out, the name stands no taller than the letter with its few marks.
  EXPECT_LE(Block(EscapeTags(zalgo)).PreferredSize().y, Block("Z\u0301\u0301\u0301\u0301").PreferredSize().y + 1);
}

TEST(TextBlock, CapsTheSizeTagsOfATextFromOutside) {
  const std::pair<const char*, const char*> cases[] = {
      {"<size=90><color=#ff0000>EVIL</color></size>", "<size=24><color=#ff0000>EVIL</color></size>"},
      {"<size='400'>a</size> <size=12>b</size>", "<size=24>a</size> <size=12>b</size>"},
      {"<b><size=24.5>c</size></b>", "<b><size=24>c</size></b>"},
      {"<size=big>d</size> <size=", "<size=big>d</size> <size="},
      {"<\u2060size=90>e", "<\u2060size=90>e"}};
  for (const auto& [text, capped] : cases) EXPECT_EQ(CapTagSizes(text, 24), capped) << text;
  // What is capped lays out no larger than its own size.
  EXPECT_NEAR(Block(CapTagSizes("<size=300>Win</size>", 24)).PreferredSize().x,
              Block("Win", {.size = 24}).PreferredSize().x, 1);
}

TEST(TextBlock, WrapsAndFitsEveryScript) {
  for (const char* text :
       {"You received many coins today", "Bạn nhận được rất nhiều xu", "你今天获得了很多很多的金币奖励",
        "วันนี้คุณได้รับเหรียญจำนวนมากมาย", "ថ្ងៃនេះអ្នកទទួលបានកាក់ជាច្រើនណាស់"}) {
    SCOPED_TRACE(text);
    const Vec2 whole = Block(text).PreferredSize();
    EXPECT_EQ(whole.y, 30);
    EXPECT_FALSE(Block(text).Overflows(whole));
    const Vec2 wrapped = Block(text).PreferredSize(whole.x * 0.7f);
    EXPECT_LE(wrapped.x, whole.x * 0.7f + 1.5f);
    EXPECT_GE(wrapped.y, 60);

    const Vec2 box(whole.x * 0.77f, 30);
    EXPECT_TRUE(Block(text).Overflows(box));
    EXPECT_EQ(Block(text, {.fit = TextFit::Shrink}).FittedSize(box), 18);
    EXPECT_FALSE(Block(text, {.fit = TextFit::Ellipsis}).Overflows(box));
    EXPECT_TRUE(Block(text, {.fit = TextFit::Shrink, .minSize = 22}).Overflows(box));
    // Shrinks as far as it may, and only then cuts.
    EXPECT_EQ(Block(text, {.fit = TextFit::ShrinkThenCut}).FittedSize(box), 18);
    EXPECT_FALSE(Block(text, {.fit = TextFit::ShrinkThenCut, .minSize = 22}).Overflows(box));
    EXPECT_EQ(Block(text, {.fit = TextFit::ShrinkThenCut, .minSize = 22}).FittedSize(box), 22);
  }
}

TEST(TextBlock, BreaksKhmerOnlyBetweenWords) {
  // "Coming soon!": will | arrive | soon (with its repeat sign) | this!, and so in a longer text.
  const std::pair<std::string, std::set<std::size_t>> cases[] = {
      {"នឹងមកដល់ឆាប់ៗនេះ!", {0, 9, 15, 24, 39}},
      {"ថ្ងៃនេះអ្នកទទួលបានកាក់ជាច្រើនណាស់", {0, 21, 45, 54, 66, 87}},
  };
  for (const auto& [text, words] : cases) {
    SCOPED_TRACE(text);
    const float whole = LayOutText(text, {}, {.fontSize = 30})->size.x;
    for (float share = 0.2f; share < 1; share += 0.05f) {
      const auto layout = LayOutText(text, {.wrap = true}, {.fontSize = 30, .width = whole * share});
      EXPECT_GT(layout->lines.size(), 1u);
      for (const TextLayout::Line& line : layout->lines) EXPECT_TRUE(words.contains(line.stops.front().index));
    }
  }
}

TEST(TextBlock, CaretsAndPointsAgree) {
  const Rect box{{10, 10}, {300, 200}};
  const TextBlock block = Block("fiệ中\n\nab");
  for (const std::size_t index : {0, 1, 2, 5, 8, 9, 10, 12}) {
    EXPECT_EQ(block.IndexAt(box, block.Caret(box, index).centre()), index);
  }
  EXPECT_EQ(Block("").Caret(box, 0).centre(), box.centre());
}

TEST(TextBlock, MeasuresAndShrinksPictureFonts) {
  auto font = std::make_shared<PictureFont>(PictureFont{.height = 40, .spacing = -4});
  font->glyphs['1'] = Picture::FromBitmap(Bitmap::Filled(24, 40, kWhite));
  const TextBlock block = Block("111", {.size = 40, .fit = TextFit::Shrink, .pictureFont = font});
  EXPECT_EQ(block.PreferredSize(), Vec2(64, 40));
  EXPECT_EQ(block.FittedSize({32, 40}), 20);
}

// The last figure of a text that fits at no size, when it is an amount with thousands marks, is written in thousands,
// millions... in the first shorter way that fits; any other text, or a picture font without the letter, overflows.
TEST(TextBlock, ShortensAnAmountThatFitsAtNoSize) {
  const TextStyle style{.size = 20, .wrap = false, .fit = TextFit::Shrink, .minSize = 20};
  const auto width = [&](std::string_view text) { return Block(text, style).PreferredSize().x; };
  const float millions = width("-1.000.000.000M");
  ASSERT_LT(millions, width("-1.000.000.000.000K"));
  struct Case {
    std::string_view text;
    float boxWidth;
    bool overflows;
  };
  for (const Case& row : {
           Case{"-1.000.000.000.000.000", millions + 1, false},
           Case{"+1,000,000,000,000,000", width("+1,000,000,000,000K") + 1, false},
           Case{"1.000.000.000.000.000", width("1.000T") + 1, false},
           Case{"1.000.000.000.000.000", width("1.000T") - 2, true},
           Case{"Won: 1.000.000.000.000.000 coins", width("Won: 1.000T coins") + 1, false},
           Case{"Won 1.000.000.000.000.000.", width("Won 1.000.000B.") + 1, false},
           Case{"1.000.000.000.000.000 is 12", millions + 1, true},
           Case{"1.000,000.000.000.000", millions + 1, true},
           Case{"1.00.000.000.000.000", millions + 1, true},
           Case{"1000.000.000.000.000", millions + 1, true},
       }) {
    EXPECT_EQ(Block(row.text, style).Overflows({row.boxWidth, 30}), row.overflows) << row.text;
  }
  auto font = std::make_shared<PictureFont>(PictureFont{.height = 20});
  for (const char32_t digit : U"0123456789.") font->glyphs[digit] = Picture::FromBitmap(Bitmap::Filled(10, 20, kWhite));
  TextStyle pictured = style;
  pictured.pictureFont = font;
  EXPECT_TRUE(Block("1.000.000", pictured).Overflows({70, 30})) << "the font has no K";
  font->glyphs['K'] = font->glyphs['1'];
  EXPECT_FALSE(Block("1.000.000", pictured).Overflows({70, 30}));
}

/// The pixels of the page that a glyph's coordinates point at.
Bitmap Shown(const GlyphAtlas::Entry& entry) {
  const Bitmap page = entry.texture->Pixels();
  const glm::ivec2 from(glm::round(Vec2(entry.uv.min.x * page.width, entry.uv.max.y * page.height)));
  const glm::ivec2 to(glm::round(Vec2(entry.uv.max.x * page.width, entry.uv.min.y * page.height)));
  return page.Cropped(from.x, from.y, to.x - from.x, to.y - from.y);
}

TEST(GlyphAtlas, GrowsItsPageAsGlyphsComeAndTheirCoordinatesStillPointAtThem) {
  GlyphAtlas atlas;
  const auto layout = LayOutText("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", {}, {.fontSize = 30});
  const auto& glyphs = layout->lines.at(0).glyphs;
  std::vector<Bitmap> first;
  for (const TextLayout::Glyph& glyph : glyphs) first.push_back(Shown(atlas.Find(glyph, 16, 1)));
  const Texture* const firstPage = atlas.Find(glyphs[0], 16, 1).texture.get();
  EXPECT_EQ(firstPage->height(), GlyphAtlas::kFirstRows);

  std::vector<int> heights{GlyphAtlas::kFirstRows};
  for (int size = 24; size < GlyphAtlas::kLargePixels; size += 2) {
    for (const TextLayout::Glyph& glyph : glyphs) {
      const int height = atlas.Find(glyph, size, 0).texture->height();
      if (height != heights.back()) heights.push_back(height);
    }
  }
  // Each time twice as high, and never as high as the page can be at once.
  ASSERT_GE(heights.size(), 3u);
  for (std::size_t i = 1; i < heights.size(); ++i) EXPECT_EQ(heights[i], heights[i - 1] * 2);
  EXPECT_LE(heights.back(), GlyphAtlas::kPageSize);

  // The glyphs found first are on the grown page now, and its coordinates still show them.
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    const GlyphAtlas::Entry& again = atlas.Find(glyphs[i], 16, 1);
    EXPECT_EQ(again.texture->height(), heights.back());
    const Bitmap shown = Shown(again);
    EXPECT_EQ(shown.width, first[i].width);
    EXPECT_EQ(shown.height, first[i].height);
    EXPECT_TRUE(shown.pixels == first[i].pixels) << "glyph " << i;
  }
}

// A scene that comes in after scenes that grew the page writes its glyphs on a page of the first height, and the
// grown one goes with the last frame that draws from it; a page that never grew is kept, glyphs and all.
TEST(GlyphAtlas, StartsOverForANewSceneOnlyOnceItsPageHasGrown) {
  GlyphAtlas atlas;
  const auto layout = LayOutText("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", {}, {.fontSize = 30});
  const auto& glyphs = layout->lines.at(0).glyphs;
  const Bitmap first = Shown(atlas.Find(glyphs[0], 16, 1));
  const std::shared_ptr<const Texture> small = atlas.Find(glyphs[0], 16, 1).texture;
  atlas.StartOver();
  EXPECT_EQ(atlas.Find(glyphs[0], 16, 1).texture, small);

  for (int size = 24; size < GlyphAtlas::kLargePixels; size += 2) {
    for (const TextLayout::Glyph& glyph : glyphs) atlas.Find(glyph, size, 0);
  }
  const std::weak_ptr<const Texture> grown = atlas.Find(glyphs[0], 16, 1).texture;
  ASSERT_GT(grown.lock()->height(), GlyphAtlas::kFirstRows);
  atlas.StartOver();
  const GlyphAtlas::Entry& again = atlas.Find(glyphs[0], 16, 1);
  EXPECT_EQ(again.texture->height(), GlyphAtlas::kFirstRows);
  EXPECT_TRUE(Shown(again).pixels == first.pixels);
  EXPECT_TRUE(grown.expired()) << "nothing draws from the grown page";
}

TEST(GlyphAtlas, KeepsLargeGlyphsOnPagesOfTheirOwnWhileTextsDrawThem) {
  GlyphAtlas atlas;
  const auto layout = LayOutText("+0123456789,", {}, {.fontSize = 30});
  const auto& glyphs = layout->lines.at(0).glyphs;
  const Texture* const shared = atlas.Find(glyphs[0], 16, 1).texture.get();
  const int sharedRows = shared->height();

  // A grand amount's letters, outlined and not, the short ones too: none on the shared page, which stays as it was.
  std::vector<Bitmap> first;
  std::set<const Texture*> pages;
  for (const float outline : {12.5f, 0.0f}) {
    for (const TextLayout::Glyph& glyph : glyphs) {
      const GlyphAtlas::Entry& entry = atlas.Find(glyph, 140, outline);
      ASSERT_NE(entry.texture, nullptr);
      EXPECT_NE(entry.texture.get(), shared);
      pages.insert(entry.texture.get());
      first.push_back(Shown(entry));
    }
  }
  EXPECT_EQ(atlas.Find(glyphs[0], 16, 1).texture.get(), shared);
  EXPECT_EQ(shared->height(), sharedRows);
  // A few shelves stacked on one small page, so that the letters of large texts draw in one batch, and the later
  // letters leave the earlier where they are.
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(atlas.LargePages(), 1);
  EXPECT_EQ((*pages.begin())->width(), GlyphAtlas::kLargeWidth);
  EXPECT_EQ((*pages.begin())->height(), GlyphAtlas::kLargeRows);
  std::size_t i = 0;
  for (const float outline : {12.5f, 0.0f}) {
    for (const TextLayout::Glyph& glyph : glyphs) {
      EXPECT_TRUE(Shown(atlas.Find(glyph, 140, outline)).pixels == first[i].pixels) << "glyph " << i;
      ++i;
    }
  }

  // Let go once a frame that draws none of them is built long enough after the last that drew from them.
  std::weak_ptr<const Texture> large = atlas.Find(glyphs[1], 140, 0).texture;
  atlas.FrameBuilt(0);
  atlas.Find(glyphs[0], 16, 1);
  atlas.FrameBuilt(2);
  EXPECT_TRUE(large.expired());
  EXPECT_EQ(atlas.LargePages(), 0);

  // Drawn again, the same letters come back on a new page.
  const GlyphAtlas::Entry& again = atlas.Find(glyphs[0], 140, 12.5f);
  EXPECT_EQ(atlas.LargePages(), 1);
  EXPECT_TRUE(Shown(again).pixels == first[0].pixels);

  // Letters of many large sizes fill the page and go on to another; none overwrites one placed before it.
  std::vector<std::pair<int, Bitmap>> sizes;
  for (int size = 100; size <= 400; size += 25) {
    GlyphAtlas alone;
    sizes.emplace_back(size, Shown(alone.Find(glyphs[5], size, 6)));
    atlas.Find(glyphs[5], size, 6);
  }
  EXPECT_GT(atlas.LargePages(), 1);
  for (const auto& [size, alone] : sizes) {
    EXPECT_TRUE(Shown(atlas.Find(glyphs[5], size, 6)).pixels == alone.pixels) << "size " << size;
  }
}

TEST(GlyphAtlas, LetsLargeGlyphsGoAfterFramesOrSecondsWithoutThem) {
  const auto layout = LayOutText("8", {}, {.fontSize = 30});
  const TextLayout::Glyph& glyph = layout->lines.at(0).glyphs.at(0);
  struct Frame {
    double at;
    bool drawn;
  };
  struct Case {
    const char* name;
    std::vector<Frame> frames;
    /// How many frames the page outlives; all of them where it stays.
    std::size_t kept;
  };
  // A moving screen, 64 frames a second: 90 built frames without them, and the page goes with the next, before a
  // second and a half has passed.
  std::vector<Frame> moving;
  for (int frame = 0; frame < 4 * GlyphAtlas::kLargeKeptFrames + 1; ++frame) {
    moving.push_back({frame / 64.0, frame < 3 * GlyphAtlas::kLargeKeptFrames});
  }
  const Case cases[] = {
      {"moving", moving, moving.size() - 1},
      // A screen that builds few frames: the first without them a second and a half on lets them go.
      {"few frames", {{0, true}, {1.0, false}, {1.6, false}}, 2},
      // A screen at rest that still shows them when it next builds a frame, two seconds on, keeps them from then.
      {"at rest", {{0, true}, {2, true}, {2.5, false}, {3.4, false}, {3.5, false}}, 4},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    GlyphAtlas atlas;
    std::weak_ptr<const Texture> page;
    for (std::size_t i = 0; i < each.frames.size(); ++i) {
      if (each.frames[i].drawn) page = atlas.Find(glyph, 140, 0).texture;
      atlas.FrameBuilt(each.frames[i].at);
      ASSERT_EQ(page.expired(), i >= each.kept) << "after frame " << i;
    }
  }
}

}  // namespace
}  // namespace ZUVI
