/*
 * Plans every packed item of the sheets: reads its settings, works out its size in pixels and
 * attaches a recipe for the pixels. The item's tag picks the route: a font gives a picture per
 * character, <layers> gives one composed picture, and other items give one picture of the whole
 * drawing. All routes go through Plan, and PlanLayers then puts its own recipe in place of Plan's.
 * Fonts alone need pixels while planning, because InkOf measures each glyph's width from its drawn
 * image. Items are planned in parallel, each into its own slot, and joined in item order at the
 * end.
 */
#include "tools/packer/art/pictures.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "base/json.h"
#include "base/text.h"
#include "engine/content/format/expansion.h"
#include "tools/packer/art/drawing.h"
#include "tools/packer/art/raster.h"
#include "tools/packer/parallel.h"

namespace ZUVI::tools {
namespace {

/// Fainter pixels, as at the edge of a glow, do not widen a glyph.
constexpr int kInkAlpha = 8;

/// A part of a drawing's width, in logical pixels.
struct Stripe {
  // Both edges are counted from the drawing's left edge, and `right` lies just past the stripe, so
  // the width is right - left.
  float left;
  float right;
};

/// `count` numbers; fewer are repeated, so that "a b" is "a b a b".
template <std::size_t count>
std::array<float, count> Setting(const Drawing& drawing, std::string_view name, std::string_view fallback) {
  std::vector<float> given;
  // The emptiness test must come before the remainder, which would otherwise divide by zero. For
  // four numbers, one, two or four may be given; three do not divide four and fail.
  if (!ParseNumbers(drawing.settings.Get(name, fallback), given) || given.empty() || count % given.size() != 0) {
    drawing.settings.place.Fail(fmt::format("'{}' must be {} numbers", name, count));
  }
  std::array<float, count> numbers;
  for (std::size_t i = 0; i < count; ++i) numbers[i] = given[i % given.size()];
  return numbers;
}

// Plans one stripe of the drawing at its full height. `areaScale` counts only if the drawing has
// no `scale` of its own.
PlannedPicture Plan(const SheetItem& item, const Drawing& drawing, Stripe stripe, float areaScale) {
  const SourcePlace& place = item.node->place;
  PlannedPicture picture{item.sheet->area, item.id, place.Text()};
  PictureDetails& details = picture.details;
  details.size = {stripe.right - stripe.left, drawing.size[1]};
  details.pivot = Setting<2>(drawing, "pivot", "0.5");
  details.slice = Setting<4>(drawing, "slice", "0");
  // The order is left, top, right, bottom, so "4 8" means 4 at the left and right and 8 at the top
  // and bottom. The borders are checked in logical units, before scaling, against the stripe
  // rather than the whole drawing.
  const auto [left, top, right, bottom] = details.slice;
  if (std::ranges::min(details.slice) < 0 || left + right > details.size[0] || top + bottom > details.size[1]) {
    place.Fail("the borders of 'slice' do not fit in the picture");
  }
  picture.tile = IsTrue(drawing.settings.Get("tile"));
  picture.page = drawing.settings.Get("page");

  const float scale = Setting<1>(drawing, "scale", ToText(areaScale))[0];
  if (scale <= 0 || std::ranges::max(details.size) * scale > PackedPixels::kMaxSide) {
    place.Fail(fmt::format("a picture has 1 to {} pixels a side", PackedPixels::kMaxSide));
  }
  // Rounds to the nearest pixel but never to none: 10.4 units at scale 2 give 21 pixels, and 0.2
  // units at scale 1 give 1.
  const int width = picture.width = std::max(1, static_cast<int>(std::lround(details.size[0] * scale)));
  const int height = picture.height = std::max(1, static_cast<int>(std::lround(details.size[1] * scale)));
  const std::string svg = drawing.ToSvg(stripe.left, details.size[0], width, height);
  // The first argument has to hold all that decides the pixels. `where` is left out of it, since
  // it only names the place in an error. The lambda holds copies, because the recipe outlives this
  // call.
  picture.pixels = Blob::Costly(RendererVersion() + svg, [=, where = picture.where](const auto&) {
    return EncodePixels(Rasterise(svg, width, height, where));
  });
  return picture;
}

// Finds the columns that hold ink by drawing the whole glyph and scanning its alpha, then widens
// the result to whole logical units.
Stripe InkOf(const SheetItem& item, const Drawing& drawing, const Cache& cache) {
  const PlannedPicture whole = Plan(item, drawing, {0, drawing.size[0]}, 1);
  const PackedPixels pixels = DecodePixels(cache.Load(whole.pixels), whole.where);
  // `end` is one past the last inked column. It stays 0 only when no pixel reaches kInkAlpha.
  int first = pixels.width;
  int end = 0;
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) {
      if (pixels.rgba[pixels.Offset(x, y) + 3] < kInkAlpha) continue;
      first = std::min(first, x);
      end = std::max(end, x + 1);
    }
  }
  // A character without ink, such as a space, is as wide as a quarter of the drawing's height,
  // rounded up: 13 for a height of 50.
  if (end == 0) return {0, std::ceil(drawing.size[1] / 4)};
  // Plan was given scale 1, but a `scale` in the drawing overrides that, so columns are not always
  // units. A drawing 100 wide at scale 2 has 200 columns of half a unit: ink from column 31 to 80
  // gives 15.5 to 40.5, widened to 15 to 41.
  const float unit = drawing.size[0] / static_cast<float>(pixels.width);
  return {std::floor(static_cast<float>(first) * unit), std::ceil(static_cast<float>(end) * unit)};
}

/// One picture over another, each at its opacity, into premultiplied pixels. A layer that adds its light brightens what
/// lies under it without covering it, as a sprite drawn with blend="add" does, so its colour may come out brighter
/// than its alpha: the renderer's blending adds that much light to the screen.
struct Layer {
  Drawing drawing;
  float opacity = 1;
  bool adds = false;
};

// The two lists match index by index, with the bottom layer first, and all of `drawn` must share
// one size.
PackedPixels Compose(const std::vector<Layer>& layers, const std::vector<PackedPixels>& drawn) {
  PackedPixels out(drawn.front().width, drawn.front().height);
  std::vector<float> sum(out.rgba.size(), 0.0f);
  for (std::size_t i = 0; i < layers.size(); ++i) {
    const std::vector<std::uint8_t>& rgba = drawn[i].rgba;
    const float opacity = layers[i].opacity / 255.0f;
    for (std::size_t at = 0; at < sum.size(); at += 4) {
      // Colours are premultiplied, so opacity scales colour and alpha alike. Take a solid layer of
      // red 0.8 at opacity 0.5 over red 0.2: normally that is 0.4 + 0.2 * 0.5 = 0.5, while an
      // adding layer gives 0.4 + 0.2 = 0.6 and leaves the alpha below as it was.
      const float cover = layers[i].adds ? 0.0f : static_cast<float>(rgba[at + 3]) * opacity;
      for (std::size_t channel = 0; channel < 4; ++channel) {
        const float own = channel == 3 && layers[i].adds ? 0.0f : static_cast<float>(rgba[at + channel]) * opacity;
        sum[at + channel] = own + sum[at + channel] * (1 - cover);
      }
    }
  }
  for (std::size_t at = 0; at < sum.size(); ++at) {
    // Added light can pass 1. Without the clamp a sum of 1.2 would become 306 and wrap round to 50
    // in a byte.
    out.rgba[at] = static_cast<std::uint8_t>(std::lround(std::clamp(sum[at], 0.0f, 1.0f) * 255));
  }
  return out;
}

PlannedPicture PlanLayers(const SheetLibrary& library, const SheetItem& item, float areaScale) {
  std::vector<Layer> layers;
  ForEachChild(*item.node, item.scope, [&](const XmlNode& child, const Scope& scope) {
    if (child.IsText()) child.place.Fail("stray text between layers");
    const XmlNode node = ExpandAttributes(child, scope);
    if (node.tag != "layer") node.place.Fail("<layers> holds <layer> elements");
    const auto opacity = ParseNumber<float>(node.Get("opacity", "1"));
    if (!opacity || *opacity < 0 || *opacity > 1) node.place.Fail("'opacity' is a number from 0 to 1");
    const std::string blend = node.Get("blend", "normal");
    if (blend != "normal" && blend != "add") node.place.Fail("'blend' is normal or add");
    const SheetItem& picture = library.Find(node.Require("picture"), item, node.place);
    layers.push_back({Assemble(library, picture, picture.scope), *opacity, blend == "add"});
  });
  if (layers.empty()) item.node->place.Fail("<layers> needs a <layer>");
  // Each layer is drawn at the first one's width and pixel size, so a wider one would lose its
  // right side.
  for (const Layer& layer : layers) {
    if (layer.drawing.size != layers.front().drawing.size) item.node->place.Fail("the layers differ in size");
  }
  // The first layer gives the size, the pivot and the rest.
  const Drawing& first = layers.front().drawing;
  PlannedPicture picture = Plan(item, first, {0, first.size[0]}, areaScale);
  std::vector<std::string> svgs;
  std::string inputs = RendererVersion();
  for (const Layer& layer : layers) {
    svgs.push_back(layer.drawing.ToSvg(0, first.size[0], picture.width, picture.height));
    // Opacity and blend are not part of the SVG text, so they must be added here, or changing
    // either would leave the recipe's key as it was.
    inputs += fmt::format("\n{} {} {}", layer.opacity, layer.adds, svgs.back());
  }
  picture.pixels = Blob::Costly(inputs, [=, where = picture.where](const auto&) {
    std::vector<PackedPixels> drawn;
    for (const std::string& svg : svgs) drawn.push_back(Rasterise(svg, picture.width, picture.height, where));
    return EncodePixels(Compose(layers, drawn));
  });
  return picture;
}

// Works in two passes, since the stripe that digits share is known only after every character has
// been measured.
PicturePlan PlanFont(const SheetLibrary& library, const SheetItem& item, float areaScale, const Cache& cache) {
  const XmlNode font = ExpandAttributes(*item.node, BindDefaults(*item.node, item.scope));
  const auto spacing = ParseNumber<float>(font.Get("spacing", "0"));
  const std::u32string characters = ToUtf32(font.Require("chars"));
  if (!spacing || characters.empty()) font.place.Fail("a font has 'chars', and its 'spacing' is a number");

  const auto isDigit = [](char32_t character) { return character >= U'0' && character <= U'9'; };
  std::vector<Drawing> drawings;
  std::vector<Stripe> inks;
  // Digits of one width keep a running counter steady.
  Stripe digits{PackedPixels::kMaxSide, 0};
  for (const char32_t character : characters) {
    // Each character gets its own copy of the scope, in which `char` is that character while the
    // drawing is assembled.
    Scope scope = item.scope;
    scope["char"] = ToUtf8(character);
    const Stripe ink = inks.emplace_back(InkOf(item, drawings.emplace_back(Assemble(library, item, scope)), cache));
    // The shared stripe grows to cover every digit: ink from 10 to 30 and from 5 to 40 gives 5 to
    // 40 for both. Its starting values give way to the first digit.
    if (isDigit(character)) digits = {std::min(digits.left, ink.left), std::max(digits.right, ink.right)};
  }

  PicturePlan plan;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    plan.pictures.push_back(Plan(item, drawings[i], isDigit(characters[i]) ? digits : inks[i], areaScale));
    plan.pictures.back().name = GlyphName(item.id, characters[i]);
  }
  // The first drawing's height stands for the whole font; `characters` was checked above, so there
  // is one.
  const FontDetails details{font.Get("chars"), drawings.front().size[1], *spacing};
  plan.fonts.push_back({{kFontKind, item.sheet->area, item.id, {}, json::Serialize(details)}, {}, font.place.Text()});
  return plan;
}

}  // namespace

PicturePlan PlanPictures(const Sources& sources, const std::vector<SourceFile>& sheets, const Cache& cache) {
  const SheetLibrary library(sources, sheets);
  // One slot per item lets the threads write without a lock and keeps the result independent of
  // which finishes first. Items that are not packed leave theirs empty.
  std::vector<PicturePlan> each(library.items().size());
  ParallelFor(each.size(), [&](std::size_t i) {
    const SheetItem& item = library.items()[i];
    if (!item.packed) return;
    const float scale = sources.areas.at(item.sheet->area).scale;
    if (item.node->tag == "font") {
      each[i] = PlanFont(library, item, scale, cache);
    } else if (item.node->tag == "layers") {
      each[i].pictures.push_back(PlanLayers(library, item, scale));
    } else {
      const Drawing drawing = Assemble(library, item, item.scope);
      each[i].pictures.push_back(Plan(item, drawing, {0, drawing.size[0]}, scale));
    }
  });
  PicturePlan all;
  for (PicturePlan& some : each) {
    std::ranges::move(some.pictures, std::back_inserter(all.pictures));
    std::ranges::move(some.fonts, std::back_inserter(all.fonts));
  }
  return all;
}

}  // namespace ZUVI::tools
