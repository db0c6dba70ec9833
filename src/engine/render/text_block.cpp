#include "engine/render/text_block.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/text/glyph_atlas.h"
#include "engine/render/text/text_layout.h"

namespace ZUVI {
namespace {

/// The share of the font size that a line may stick out of its box by: the air above and below its letters.
constexpr float kLineAir = 0.2f;
/// Where a gradient begins and ends, as shares of the font size above the baseline.
constexpr float kGradientTop = 0.78f;
constexpr float kGradientBottom = -0.04f;

bool Fits(const TextLayout& layout, Vec2 box) {
  return layout.size.x <= box.x + 0.5f && layout.size.y <= box.y + layout.fontSize * kLineAir;
}

float FullSize(const TextStyle& style) { return std::max(style.size, 0.01f); }

/// The whole text in lines of at most `width`. Most texts need no wrapping, and then share one layout for all widths.
std::shared_ptr<const TextLayout> Wrapped(std::string_view text, const TextStyle& style, LayoutLimits limits) {
  auto unwrapped = LayOutText(text, style, {.fontSize = limits.fontSize});
  return !style.wrap || unwrapped->size.x <= limits.width ? unwrapped : LayOutText(text, style, limits);
}

std::shared_ptr<const TextLayout> Shrunk(std::string_view text, const TextStyle& style, Vec2 box) {
  const float full = FullSize(style);
  const float least = std::clamp(style.minSize, 0.01f, full);
  const auto smallerBy = [&](int step) {
    return Wrapped(text, style, {.fontSize = std::max(full - step, least), .width = box.x, .keepWords = true});
  };
  if (auto layout = smallerBy(0); Fits(*layout, box)) return layout;

  std::shared_ptr<const TextLayout> best;
  for (int low = 1, high = static_cast<int>(std::ceil(full - least)); low <= high;) {
    const int step = (low + high) / 2;
    if (auto layout = smallerBy(step); Fits(*layout, box)) {
      best = std::move(layout);
      high = step - 1;
    } else {
      low = step + 1;
    }
  }
  return best ? best : Wrapped(text, style, {.fontSize = least, .width = box.x});
}

/// The shorter ways to write `text` when the last figure in it is an amount with thousands marks ("-1.234.567",
/// "Coins: +1,234,567,890"): its last groups of three digits dropped for "K", "M", "B" or "T", shortest last. Cut
/// down, never rounded up, so that no figure reads more than it is. Nothing for a text without such a figure, and
/// nothing that a picture font has no glyphs for.
std::vector<std::string> ShorterFigures(std::string_view text, const TextStyle& style) {
  constexpr std::array<std::string_view, 4> kSuffixes = {"K", "M", "B", "T"};
  const auto isDigit = [](char letter) { return std::isdigit(static_cast<unsigned char>(letter)) != 0; };
  const std::size_t last = text.find_last_of("0123456789");
  if (last == std::string_view::npos) return {};
  std::size_t first = last;
  while (first > 0 && (isDigit(text[first - 1]) || text[first - 1] == '.' || text[first - 1] == ',')) --first;
  while (!isDigit(text[first])) ++first;
  const std::string_view digits = text.substr(first, last + 1 - first);
  const std::size_t firstMark = digits.find_first_of(".,");
  if (firstMark == 0 || firstMark > 3 || firstMark == std::string_view::npos) return {};
  const char mark = digits[firstMark];
  if ((digits.size() - firstMark) % 4 != 0) return {};
  for (std::size_t at = 0; at < digits.size(); ++at) {
    const bool markHere = at >= firstMark && (at - firstMark) % 4 == 0;
    if (markHere ? digits[at] != mark : !isDigit(digits[at])) return {};
  }
  const auto shows = [&](char32_t letter) { return !style.pictureFont || style.pictureFont->glyphs.contains(letter); };
  std::vector<std::string> shorter;
  const std::size_t groups = (digits.size() - firstMark) / 4;
  for (std::size_t dropped = 1; dropped <= std::min(groups, kSuffixes.size()); ++dropped) {
    const std::string_view suffix = kSuffixes[dropped - 1];
    if (!shows(static_cast<unsigned char>(suffix.front()))) break;
    shorter.push_back(std::string(text.substr(0, last + 1 - 4 * dropped)).append(suffix).append(text.substr(last + 1)));
  }
  return shorter;
}

/// As `Shrunk`, and an amount that fits at no size is written shorter, in the first of its shorter ways that fits.
std::shared_ptr<const TextLayout> ShrunkOrShortened(std::string_view text, const TextStyle& style, Vec2 box) {
  auto shrunk = Shrunk(text, style, box);
  if (Fits(*shrunk, box)) return shrunk;
  for (const std::string& shorter : ShorterFigures(text, style)) {
    if (auto layout = Shrunk(shorter, style, box); Fits(*layout, box)) return layout;
  }
  return shrunk;
}

/// The text at `fontSize` in the lines of `box` that it fills, the last ending in an ellipsis where more would follow.
std::shared_ptr<const TextLayout> Shortened(std::string_view text, const TextStyle& style, Vec2 box, float fontSize) {
  auto whole = Wrapped(text, style, {.fontSize = fontSize, .width = box.x});
  if (Fits(*whole, box)) return whole;
  const auto lines = std::ranges::count_if(whole->lines, [&](const TextLayout::Line& line) {
    return line.top + line.fontSize * (TextLayout::kLineHeight - kLineAir) <= box.y;
  });
  return LayOutText(text, style,
                    {.fontSize = fontSize, .width = box.x, .maxLines = std::max(static_cast<int>(lines), 1)});
}

std::shared_ptr<const TextLayout> ShrunkThenCut(std::string_view text, const TextStyle& style, Vec2 box) {
  auto shrunk = ShrunkOrShortened(text, style, box);
  if (Fits(*shrunk, box)) return shrunk;
  return Shortened(text, style, box, std::clamp(style.minSize, 0.01f, FullSize(style)));
}

/// The rectangle of a line of a text that is aligned in `box`.
Rect Place(const TextLayout& layout, const TextLayout::Line& line, const Rect& box, Vec2 align) {
  const float left = box.min.x + (box.width() - line.width) * align.x;
  const float top = box.min.y + (box.height() - layout.size.y) * align.y + layout.size.y - line.top;
  return {{left, top - line.fontSize * TextLayout::kLineHeight}, {left + line.width, top}};
}

/// Small glyphs are kept at twice the size they are seen at, which keeps them sharp wherever they fall between the
/// pixels. The zoom goes in octaves, so that a text that grows does not fill the atlas.
int PixelSizeFor(float fontSize, float zoom) {
  const float seen = fontSize * std::exp2(std::round(std::log2(zoom)));
  return static_cast<int>(std::clamp(std::max(std::min(seen * 2, 80.0f), seen * 1.25f), 12.0f, 200.0f));
}

/// Draws one layout several times over: as shadow, as outline and as letters.
class GlyphPainter {
 public:
  GlyphPainter(DrawList& list, const Mat4& world, const Rect& box, const TextLayout& layout, const TextStyle& style,
               int pixelSize)
      : list_(list), world_(world), box_(box), layout_(layout), style_(style), pixel_size_(pixelSize) {}

  void Silhouette(Vec2 offset, const Paint& paint) const {
    ForEachGlyph([&](const TextLayout::Line&, const TextLayout::Glyph& glyph, Vec2 origin) {
      if (glyph.colorful) return;
      const Placed placed = Locate(glyph, origin + offset, style_.outline);
      if (placed.texture) list_.Region(*placed.texture, placed.uv, world_, placed.rect, paint);
    });
  }

  void Letters(const Paint& paint) const {
    ForEachGlyph([&](const TextLayout::Line& line, const TextLayout::Glyph& glyph, Vec2 origin) {
      const Placed placed = Locate(glyph, origin, 0);
      if (!placed.texture) return;
      Paint own{.color = paint.color, .blend = paint.blend, .grey = paint.grey};
      if (glyph.colorful || glyph.color) {
        own.color = (glyph.colorful ? kWhite : *glyph.color) * kWhite.WithAlpha(paint.color.a);
      } else {
        const auto shadeAt = [&](float y) {
          const float height = (y - origin.y) / line.fontSize;
          return Lerp(style_.bottom, style_.top, (height - kGradientBottom) / (kGradientTop - kGradientBottom));
        };
        own.from = shadeAt(placed.rect.max.y);
        own.to = shadeAt(placed.rect.min.y);
      }
      list_.Region(*placed.texture, placed.uv, world_, placed.rect, own);
    });
  }

 private:
  struct Placed {
    const Texture* texture;
    Rect uv;
    Rect rect;
  };

  /// `origin` is where the glyph's baseline starts.
  template <class Visit>
  void ForEachGlyph(Visit visit) const {
    for (const TextLayout::Line& line : layout_.lines) {
      const Rect place = Place(layout_, line, box_, style_.align);
      const Vec2 origin(place.min.x, place.max.y - line.fontSize * TextLayout::kBaseline);
      for (const TextLayout::Glyph& glyph : line.glyphs) visit(line, glyph, origin);
    }
  }

  Placed Locate(const TextLayout::Glyph& glyph, Vec2 origin, float outline) const {
    const Vec2 at = origin + glyph.position;
    if (const Picture& picture = glyph.picture) {
      const float half = glyph.advance * picture.size().y / picture.size().x / 2;
      return {picture.texture(), picture.uv(), {at - Vec2(0, half), at + Vec2(glyph.advance, half)}};
    }
    const float unit = layout_.fontSize / pixel_size_;
    const GlyphAtlas::Entry& entry = GlyphAtlas::OfThread().Find(glyph, pixel_size_, outline / unit);
    return {entry.texture.get(), entry.uv, {at + entry.bounds.min * unit, at + entry.bounds.max * unit}};
  }

  DrawList& list_;
  const Mat4& world_;
  const Rect& box_;
  const TextLayout& layout_;
  const TextStyle& style_;
  int pixel_size_;
};

}  // namespace

void TextBlock::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  Forget();
}

void TextBlock::SetStyle(const TextStyle& style) {
  if (style == style_) return;
  style_ = style;
  Forget();
}

void TextBlock::Forget() {
  fitted_.reset();
  preferred_for_width_ = -1;
}

Vec2 TextBlock::PreferredSize(float width) const {
  width = std::max(width, 0.0f);
  if (width != preferred_for_width_) {
    preferred_ = glm::ceil(Wrapped(text_, style_, {.fontSize = FullSize(style_), .width = width})->size);
    preferred_for_width_ = width;
  }
  return preferred_;
}

const TextLayout& TextBlock::Fitted(Vec2 box) const {
  if (fitted_ && box == fitted_box_) return *fitted_;
  switch (style_.fit) {
    case TextFit::Overflow: fitted_ = Wrapped(text_, style_, {.fontSize = FullSize(style_), .width = box.x}); break;
    case TextFit::Shrink: fitted_ = ShrunkOrShortened(text_, style_, box); break;
    case TextFit::Ellipsis: fitted_ = Shortened(text_, style_, box, FullSize(style_)); break;
    case TextFit::ShrinkThenCut: fitted_ = ShrunkThenCut(text_, style_, box); break;
  }
  fitted_box_ = box;
  return *fitted_;
}

float TextBlock::FittedSize(Vec2 box) const { return Fitted(box).fontSize; }

bool TextBlock::Overflows(Vec2 box) const { return !Fits(Fitted(box), box); }

Rect TextBlock::Caret(const Rect& box, std::size_t index) const {
  const TextLayout& layout = Fitted(box.size());
  // Where a wrapped line ends the next begins, and the caret goes to the next.
  const TextLayout::Line* line = &layout.lines.front();
  for (const TextLayout::Line& candidate : layout.lines) {
    if (candidate.stops.front().index <= index) line = &candidate;
  }
  const auto stop = std::ranges::find_if(line->stops, [&](const TextLayout::Stop& at) { return at.index >= index; });
  const Rect place = Place(layout, *line, box, style_.align);
  const float x = place.min.x + (stop == line->stops.end() ? line->width : stop->x);
  return {{x, place.min.y}, {x, place.max.y}};
}

std::size_t TextBlock::IndexAt(const Rect& box, Vec2 point) const {
  const TextLayout& layout = Fitted(box.size());
  const TextLayout::Line& line = *std::ranges::min_element(layout.lines, {}, [&](const TextLayout::Line& candidate) {
    return std::abs(Place(layout, candidate, box, style_.align).centre().y - point.y);
  });
  const float x = point.x - Place(layout, line, box, style_.align).min.x;
  return std::ranges::min(line.stops, {}, [&](const TextLayout::Stop& stop) { return std::abs(stop.x - x); }).index;
}

void TextBlock::Draw(DrawList& list, const Mat4& world, const Rect& box, const Paint& paint) const {
  const float zoom = list.PixelsPerUnit(world);
  if (text_.empty() || paint.color.a <= 0 || !(zoom > 0)) return;
  const TextLayout& layout = Fitted(box.size());
  const GlyphPainter painter(list, world, box, layout, style_, PixelSizeFor(layout.fontSize, zoom));

  // What lies under the letters fades faster than they do, or it would darken them as it shows through.
  const Color fade = kWhite.WithAlpha(paint.color.a * paint.color.a);
  if (style_.shadowColor.a > 0) {
    painter.Silhouette(style_.shadow, {.color = style_.shadowColor * fade, .blend = paint.blend, .grey = paint.grey});
  }
  if (style_.outline > 0 && !style_.pictureFont) {
    painter.Silhouette(Vec2(0), {.color = style_.outlineColor * fade, .blend = paint.blend, .grey = paint.grey});
  }
  painter.Letters(paint);
}

}  // namespace ZUVI
