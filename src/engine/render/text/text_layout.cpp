#include "engine/render/text/text_layout.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <unordered_map>

#include "base/text.h"
#include "engine/render/text/rich_text.h"
#include "engine/render/text/shaper.h"

namespace ZUVI {
namespace {

/// The room left for a character that a picture font lacks, as a share of the font size.
constexpr float kMissingGlyph = 0.25f;
/// No field shows more characters than this: a longer text, as a hostile server sends, is cut here, since each of its
/// layouts would take megabytes, and fitting it to a box lays it out a dozen times.
constexpr std::size_t kLongestText = 4000;
/// Only texts up to this many bytes are remembered; a longer one lives as long as the block that shows it.
constexpr std::size_t kLongestRemembered = 1000;

/// Keeps two generations: what was not asked for while a whole generation filled up is dropped.
class RecentLayouts {
 public:
  std::shared_ptr<const TextLayout>& operator[](const std::string& key) {
    if (const auto found = young_.find(key); found != young_.end()) return found->second;
    auto survivor = old_.extract(key);
    if (young_.size() >= kGeneration) old_ = std::exchange(young_, {});
    return young_[key] = survivor ? std::move(survivor.mapped()) : nullptr;
  }

 private:
  static constexpr std::size_t kGeneration = 1024;

  std::unordered_map<std::string, std::shared_ptr<const TextLayout>> young_;
  std::unordered_map<std::string, std::shared_ptr<const TextLayout>> old_;
};

TextLayout LayOutPictures(const RichText& text, const TextStyle& style, float fontSize) {
  const PictureFont& font = *style.pictureFont;
  const TextLayout::Line blank{.fontSize = fontSize / TextLayout::kLineHeight};
  const float scale = fontSize / std::max(font.height, 1.0f);
  // The baseline means nothing to pictures: they are centred on the line.
  const float middle = blank.fontSize * (TextLayout::kBaseline - TextLayout::kLineHeight / 2);

  TextLayout layout{.lines = {blank}, .fontSize = fontSize};
  std::size_t index = 0;
  for (const char32_t character : ToUtf32(text.shown)) {
    TextLayout::Line& line = layout.lines.back();
    line.stops.push_back({index, line.width});
    if (character == '\n') {
      layout.lines.push_back(blank);
    } else if (const auto found = font.glyphs.find(character); found != font.glyphs.end()) {
      const float x = line.glyphs.empty() ? line.width : line.width + font.spacing * scale;
      const float width = found->second.size().x * scale;
      line.glyphs.push_back(
          {.position = {x, middle}, .advance = width, .color = text.SpanAt(index).color, .picture = found->second});
      line.width = x + width;
    } else {
      line.width += fontSize * kMissingGlyph;
    }
    index += ToUtf8(character).size();
  }
  layout.lines.back().stops.push_back({index, layout.lines.back().width});
  layout.Stack(TextLayout::kLineHeight * style.lineSpacing);
  return layout;
}

}  // namespace

void TextLayout::Stack(float pitch) {
  float top = 0;
  size = Vec2(0);
  for (Line& line : lines) {
    line.top = top;
    size = {std::max(size.x, line.width), top + line.fontSize * kLineHeight};
    top += line.fontSize * pitch;
  }
}

std::shared_ptr<const TextLayout> LayOutText(std::string_view text, const TextStyle& style,
                                             const LayoutLimits& limits) {
  // Not remembered: it costs next to nothing, and would keep a bundle's pictures alive.
  if (style.pictureFont) {
    return std::make_shared<TextLayout>(LayOutPictures(RichText(text, style.rich), style, limits.fontSize));
  }
  std::string cut;
  if (text.size() > kLongestText && TextLength(text) > kLongestText) {
    cut = SubText(text, 0, kLongestText) + "\u2026";
    text = cut;
  }
  if (text.size() > kLongestRemembered) {
    return std::make_shared<TextLayout>(Shape(RichText(text, style.rich), style, limits));
  }
  thread_local RecentLayouts recent;
  auto& layout = recent[fmt::format("{} {} {} {} {:d}{:d}{:d}{:d}{:d}{} {} {}", style.size, limits.fontSize,
                                    limits.width, limits.maxLines, limits.keepWords, style.bold, style.italic,
                                    style.rich, style.wrap, static_cast<int>(style.typeface), style.lineSpacing, text)];
  if (!layout) layout = std::make_shared<TextLayout>(Shape(RichText(text, style.rich), style, limits));
  return layout;
}

}  // namespace ZUVI
