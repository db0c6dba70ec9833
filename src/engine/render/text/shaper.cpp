/*
 * Turns tagged text into lines of positioned glyphs with Pango, and single glyphs into bitmaps or
 * polygons with Cairo. Shape sets font, attributes and limits on a Pango layout, and ReadLine then
 * copies its lines out, scaled from the shaping size to the size asked for. The Pango layout dies
 * when Shape returns, but its glyphs keep bare font pointers, which Fonts holds alive for the
 * thread. Rasterise and Contours draw with those fonts later, both through DrawGlyph.
 */
#include "engine/render/text/shaper.h"

#include <pango/pangocairo.h>
#include <unicode/brkiter.h>
#include <unicode/utext.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_set>

#include "base/text.h"

namespace ZUVI {
namespace {

// Pango tries the families from left to right and takes a character from a later one when the
// earlier ones lack it.
constexpr const char* kSans = "Noto Sans,Noto Sans Thai,Noto Sans Khmer,Noto Sans CJK SC";
constexpr const char* kSerif = "Noto Serif,Noto Serif Thai,Noto Serif Khmer,Noto Serif CJK SC";

// Thai and Khmer stack marks above and below their letters, so their lines need more room between them.
constexpr float kThaiPitch = 1.4f;
constexpr float kKhmerPitch = 1.55f;
/// Repeats the word before it, so it never begins a line.
constexpr std::string_view kKhmerRepeat = "\u17d7";
/// So that a text still fits the width that it was measured at.
constexpr float kWrapSlack = 0.25f;

// The function that frees the object is part of the type, so the pointer stores no deleter and
// needs none passed in.
template <class T, auto Free>
using Owner = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;
using Cairo = Owner<cairo_t, cairo_destroy>;

/// Pango's context, and every font that a layout has used.
class Fonts {
 public:
  // Each thread has its own context and fonts, so a glyph's font pointer dangles once the thread
  // that shaped it has ended.
  static Fonts& OfThread() {
    thread_local Fonts fonts;
    return fonts;
  }

  PangoContext* context() const { return context_.get(); }
  // Takes one reference the first time a font is seen and none after that, to match the single
  // unref in the destructor. Null is passed through, for a run without a font.
  PangoFont* Keep(PangoFont* font) {
    if (font && kept_.insert(font).second) g_object_ref(font);
    return font;
  }

 private:
  Fonts() : context_(pango_font_map_create_context(pango_cairo_font_map_get_default())) {
    const Owner<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    // With hinting and rounding off, advances grow in proportion to the size. ReadLine relies on
    // this when it scales widths measured at the shaping size.
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context(), options.get());
    pango_context_set_round_glyph_positions(context(), false);
    // Not the machine's locale, so that a text measures the same everywhere.
    pango_context_set_language(context(), pango_language_from_string("en"));
  }
  ~Fonts() {
    for (PangoFont* font : kept_) g_object_unref(font);
  }

  Owner<PangoContext, g_object_unref> context_;
  std::unordered_set<PangoFont*> kept_;
};

// Matches the first two UTF-8 bytes of U+0E00 to U+0E3F, where the Thai consonants lie. HasKhmer
// does the same for U+1780 to U+17BF.
bool HasThai(std::string_view text) { return Contains(text, "\xe0\xb8"); }
bool HasKhmer(std::string_view text) { return Contains(text, "\xe1\x9e"); }

/// The stretches of a text between two places where ICU's dictionary lets a line break, for those that hold Khmer.
/// Khmer puts no spaces between its words, and Pango alone would break a line inside one, even inside a syllable.
std::vector<std::pair<std::size_t, std::size_t>> KhmerWords(std::string_view text) {
  // Made once per thread and then reused. If ICU can't make it, it stays null and KhmerWords
  // returns no words, which leaves the line breaks to Pango.
  thread_local const std::unique_ptr<icu::BreakIterator> lines = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> made(icu::BreakIterator::createLineInstance(icu::Locale("km"), status));
    return U_FAILURE(status) ? nullptr : std::move(made);
  }();
  std::vector<std::pair<std::size_t, std::size_t>> words;
  if (!lines) return words;
  UErrorCode status = U_ZERO_ERROR;
  // Over UTF-8 the iterator counts in bytes, so its positions can serve as attribute ranges
  // without conversion.
  const Owner<UText, utext_close> utf8(
      utext_openUTF8(nullptr, text.data(), static_cast<std::int64_t>(text.size()), &status));
  lines->setText(utf8.get(), status);
  if (U_FAILURE(status)) return words;
  std::size_t begin = 0;
  for (std::int32_t at = lines->next(); at != icu::BreakIterator::DONE; at = lines->next()) {
    const auto end = static_cast<std::size_t>(at);
    // `begin` stays where it is, so the sign joins the word it repeats. With a word of 9 bytes and
    // the 3-byte sign after it, the break at 9 is passed over and the stretch becomes 0 to 12 or
    // longer.
    if (text.substr(end).starts_with(kKhmerRepeat)) continue;
    if (HasKhmer(text.substr(begin, end - begin))) words.emplace_back(begin, end);
    begin = end;
  }
  // The iterator reads the text in place.
  lines->setText(icu::UnicodeString());
  return words;
}

/// A span's size as a multiple of the text's, in steps coarse enough to need few fonts.
float RelativeSize(const RichText::Span& span, const TextStyle& style) {
  // A tag of 31 in a text of 20 gives 31 / 20 * 64 = 99.2, rounded to 99, so 99 / 64 = 1.547. The
  // result stays between 1/64 and 16.
  if (!span.size) return 1;
  return std::clamp(std::round(*span.size / std::max(style.size, 1.0f) * kShapingSize), 1.0f, 1024.0f) / kShapingSize;
}

// Ranges are byte offsets into `shown`. The list takes over each attribute inserted. Colours are
// not set here: ReadLine looks them up by span.
void SetAttributes(PangoLayout* layout, const RichText& text, const TextStyle& style) {
  const Owner<PangoAttrList, pango_attr_list_unref> list(pango_attr_list_new());
  const auto add = [&](PangoAttribute* attribute, std::size_t begin, std::size_t end) {
    attribute->start_index = begin;
    attribute->end_index = end;
    pango_attr_list_insert(list.get(), attribute);
  };
  const std::string& shown = text.shown;
  add(pango_attr_insert_hyphens_new(false), 0, shown.size());
  // A ligature would put several letters into one glyph, which has a single colour and a single
  // caret stop.
  add(pango_attr_font_features_new("liga=0"), 0, shown.size());
  if (HasKhmer(shown)) {
    // Each word gets a range of its own, since one range over them all would also forbid the
    // breaks between words.
    for (const auto [begin, end] : KhmerWords(shown)) add(pango_attr_allow_breaks_new(false), begin, end);
  }
  for (std::size_t i = 0; i < text.spans.size(); ++i) {
    const RichText::Span& span = text.spans[i];
    const std::size_t end = i + 1 < text.spans.size() ? text.spans[i + 1].begin : shown.size();
    if (span.bold) add(pango_attr_weight_new(PANGO_WEIGHT_BOLD), span.begin, end);
    if (span.italic) add(pango_attr_style_new(PANGO_STYLE_ITALIC), span.begin, end);
    if (span.size) {
      add(pango_attr_size_new_absolute(RelativeSize(span, style) * kShapingSize * PANGO_SCALE), span.begin, end);
    }
  }
  pango_layout_set_attributes(layout, list.get());
}

void SetFont(PangoLayout* layout, const TextStyle& style) {
  const Owner<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
  pango_font_description_set_family_static(font.get(), style.typeface == Typeface::Serif ? kSerif : kSans);
  pango_font_description_set_weight(font.get(), style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(font.get(), style.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  // The size is the same whatever the style asks for, and ReadLine applies the real one. Only size
  // tags bring in fonts of other sizes.
  pango_font_description_set_absolute_size(font.get(), kShapingSize * PANGO_SCALE);
  pango_layout_set_font_description(layout, font.get());
}

TextLayout::Line ReadLine(const PangoLayoutLine& source, const RichText& text, const TextStyle& style, float fontSize) {
  // From Pango units to the caller's. At font size 32, an advance of 40960 units, or 40 at the
  // shaping size, becomes 40960 * 32 / 64 / 1024 = 20.
  const float scale = fontSize / kShapingSize / PANGO_SCALE;
  TextLayout::Line line;
  for (const GSList* link = source.runs; link; link = link->next) {
    const auto& run = *static_cast<const PangoGlyphItem*>(link->data);
    PangoFont* const font = Fonts::OfThread().Keep(run.item->analysis.font);
    for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
      const PangoGlyphInfo& info = run.glyphs->glyphs[i];
      // Both parts are byte offsets: the run's place in the text, and the glyph's cluster within
      // the run.
      const std::size_t index = run.item->offset + run.glyphs->log_clusters[i];
      const RichText::Span& span = text.SpanAt(index);
      // Glyphs of one cluster, such as a letter and a separate mark, share an index and get one
      // stop, at the first of them.
      if (line.stops.empty() || line.stops.back().index != index) line.stops.push_back({index, line.width});
      if (font && info.glyph != PANGO_GLYPH_EMPTY) {
        line.glyphs.push_back(
            {.position = {line.width + info.geometry.x_offset * scale, -info.geometry.y_offset * scale},
             .advance = info.geometry.width * scale,
             .color = span.color,
             .font = font,
             .index = info.glyph,
             .colorful = info.attr.is_color != 0});
      }
      // Outside the condition above, because an empty glyph is not drawn but still takes up its
      // width.
      line.width += info.geometry.width * scale;
      line.fontSize = std::max(line.fontSize, fontSize * RelativeSize(span, style));
    }
  }
  // The stop after the last character. It also gives an empty line its one stop.
  line.stops.push_back({static_cast<std::size_t>(source.start_index + source.length), line.width});
  // A line without glyphs would otherwise have no height, and the next line would be stacked on
  // top of it.
  if (line.fontSize == 0) line.fontSize = fontSize;
  return line;
}

/// Runs one of Pango's functions that draw a string of glyphs, on a string of one.
void DrawGlyph(cairo_t* cairo, const TextLayout::Glyph& glyph, void (*draw)(cairo_t*, PangoFont*, PangoGlyphString*)) {
  const Owner<PangoGlyphString, pango_glyph_string_free> string(pango_glyph_string_new());
  pango_glyph_string_set_size(string.get(), 1);
  string->glyphs[0] = {.glyph = glyph.index};
  cairo_move_to(cairo, 0, 0);
  draw(cairo, glyph.font, string.get());
}

// Cairo writes straight into the bitmap's pixels, so the bitmap must outlive the context and not
// be resized meanwhile. The context holds its own reference to the surface, which is why the local
// owner can let go.
Cairo CairoOn(Bitmap& bitmap) {
  const Owner<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
      bitmap.pixels.data(), CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height, bitmap.width * 4));
  return Cairo(cairo_create(surface.get()));
}

}  // namespace

// Pango lays the text out when its lines are asked for, so every setting has to be made before the
// loop.
TextLayout Shape(const RichText& text, const TextStyle& style, const LayoutLimits& limits) {
  const Owner<PangoLayout, g_object_unref> pango(pango_layout_new(Fonts::OfThread().context()));
  const bool khmer = HasKhmer(text.shown);
  SetFont(pango.get(), style);
  pango_layout_set_text(pango.get(), text.shown.data(), static_cast<int>(text.shown.size()));
  SetAttributes(pango.get(), text, style);
  if (limits.width < TextBlock::kUnbounded) {
    // The limit is converted to the shaping size: a width of 100 at font size 20 becomes 100.25 *
    // 64 / 20 = 320.8. The upper bound keeps the product with PANGO_SCALE within an int.
    const float width = std::clamp((limits.width + kWrapSlack) * kShapingSize / limits.fontSize, 1.0f, 1e6f);
    pango_layout_set_width(pango.get(), static_cast<int>(width * PANGO_SCALE));
    // A Khmer word may break only where the dictionary says; its words are rarely too long for a line.
    pango_layout_set_wrap(pango.get(), limits.keepWords && !khmer ? PANGO_WRAP_WORD : PANGO_WRAP_WORD_CHAR);
  }
  if (limits.maxLines > 0) {
    pango_layout_set_ellipsize(pango.get(), PANGO_ELLIPSIZE_END);
    // A negative height counts lines per paragraph, not for the whole text.
    pango_layout_set_height(pango.get(), style.wrap ? -limits.maxLines : -1);
  }

  TextLayout layout{.fontSize = limits.fontSize};
  for (const GSList* link = pango_layout_get_lines_readonly(pango.get()); link; link = link->next) {
    layout.lines.push_back(ReadLine(*static_cast<const PangoLayoutLine*>(link->data), text, style, limits.fontSize));
    // Needed because of that count: with a limit of 2, three paragraphs could give six lines. A
    // limit of 0 never equals the count here, so every line is read.
    if (std::ssize(layout.lines) == limits.maxLines) break;
  }
  // Khmer is tested first, so a text that holds both scripts gets the wider pitch.
  layout.Stack((khmer ? kKhmerPitch : HasThai(text.shown) ? kThaiPitch : TextLayout::kLineHeight) * style.lineSpacing);
  return layout;
}

GlyphImage Rasterise(const TextLayout::Glyph& glyph, float scale, float outline) {
  PangoRectangle ink;
  pango_font_get_glyph_extents(glyph.font, glyph.index, &ink, nullptr);
  if (ink.width <= 0 || ink.height <= 0) return {};
  const float margin = outline + 2;
  // The box is widened to whole pixels. Ink from 1 to 11 at scale 0.5 without outline spans -1.5
  // to 7.5 with its margin, so the bitmap covers -2 to 8.
  const glm::ivec2 from(glm::floor(Vec2(ink.x, ink.y) * (scale / PANGO_SCALE) - margin));
  const glm::ivec2 to(glm::ceil(Vec2(ink.x + ink.width, ink.y + ink.height) * (scale / PANGO_SCALE) + margin));
  GlyphImage image{Bitmap::Filled(to.x - from.x, to.y - from.y, kClear), from};

  Cairo cairo = CairoOn(image.bitmap);
  // Set before the scale, so that the shift is in bitmap pixels and is not itself scaled.
  cairo_translate(cairo.get(), -from.x, -from.y);
  cairo_scale(cairo.get(), scale, scale);
  cairo_set_source_rgb(cairo.get(), 1, 1, 1);
  // A colourful glyph is painted at once in its own colours. Any other only adds its path, which
  // is filled white below.
  DrawGlyph(cairo.get(), glyph, glyph.colorful ? pango_cairo_show_glyph_string : pango_cairo_glyph_string_path);
  cairo_fill_preserve(cairo.get());
  if (outline > 0) {
    cairo_set_line_join(cairo.get(), CAIRO_LINE_JOIN_ROUND);
    // A stroke lies half inside the path, hence the doubling, and its width is scaled too, hence
    // the division. An outline of 3 at scale 0.5 gives 12, drawn 6 pixels wide with 3 of them
    // outside.
    cairo_set_line_width(cairo.get(), 2 * outline / scale);
    cairo_stroke(cairo.get());
  }
  // Releases the context and its surface before the pixels are changed directly.
  cairo.reset();

  // Cairo has blue first. Scaling an emoji can leave more colour than alpha at its edge, which would glow.
  for (std::uint8_t *pixel = image.bitmap.pixels.data(), *end = pixel + image.bitmap.pixels.size(); pixel != end;
       pixel += 4) {
    std::swap(pixel[0], pixel[2]);
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = std::min(pixel[channel], pixel[3]);
  }
  return image;
}

std::vector<std::vector<Vec2>> Contours(const TextLayout::Glyph& glyph) {
  // Nothing is painted on it. Cairo needs a surface to build a path, and the path may reach beyond
  // it.
  Bitmap unused = Bitmap::Filled(1, 1, kClear);
  const Cairo cairo = CairoOn(unused);
  DrawGlyph(cairo.get(), glyph, pango_cairo_glyph_string_path);
  // Flattening replaces curves with short lines, so each element is a move, a line or a close,
  // with at most one point.
  const Owner<cairo_path_t, cairo_path_destroy> path(cairo_copy_path_flat(cairo.get()));

  std::vector<std::vector<Vec2>> contours;
  // An element's length counts its header as well: 2 for a move or a line, 1 for a close.
  for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
    const cairo_path_data_type_t type = path->data[i].header.type;
    if (type == CAIRO_PATH_MOVE_TO) contours.emplace_back();
    if (type != CAIRO_PATH_CLOSE_PATH)
      contours.back().emplace_back(path->data[i + 1].point.x, -path->data[i + 1].point.y);
  }
  // Fewer than three points enclose no area. This also drops the lone move that Cairo adds after a
  // closed contour.
  std::erase_if(contours, [](const std::vector<Vec2>& contour) { return contour.size() < 3; });
  return contours;
}

}  // namespace ZUVI
