/*
 * Draws SVG text onto a Cairo surface with librsvg and copies pixels between Cairo's byte order
 * and RGBA. Rasterise first replaces each emoji reference with an embedded PNG, which Pango draws
 * on a small surface of its own, and only then hands the document to the renderer. Failures to
 * draw or to write a PNG are thrown as ContentError.
 */
#include "tools/packer/art/raster.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cstring>

#include "base/digest.h"
#include "engine/content/format/content_error.h"
#include "tools/packer/art/shorthand.h"
#include "tools/packer/cache.h"

namespace ZUVI::tools {
namespace {

// The font has bitmaps of one size only, which it gives unscaled at this size.
constexpr const char* kEmojiFont = "Noto Color Emoji 109px";
// The side in pixels of the square on which one emoji is centred.
constexpr int kEmojiSide = 136;

// For GObjects only. A Pango font description and a GError are not GObjects, so they are freed by
// their own calls below.
template <class T>
using Owned = std::unique_ptr<T, decltype(&g_object_unref)>;

/// Between Cairo's order, which is BGRA in memory, and RGBA. Its rows of 32-bit pixels have no padding.
void CopySwapped(const std::uint8_t* from, std::uint8_t* to, std::size_t size) {
  // Exchanging the first and third bytes undoes itself, so one loop serves both directions: 10 20
  // 30 255 becomes 30 20 10 255.
  for (std::size_t i = 0; i < size; i += 4) {
    // A channel above alpha, which resampled emoji can have, would show as a coloured fringe.
    for (std::size_t channel = 0; channel < 3; ++channel)
      to[i + channel] = std::min(from[i + 2 - channel], from[i + 3]);
    to[i + 3] = from[i + 3];
  }
}

std::string EmojiPng(std::string_view emoji, std::string_view where) {
  const Surface surface = MakeSurface(kEmojiSide, kEmojiSide);
  const Painter painter = MakePainter(surface);
  const Owned<PangoLayout> layout(pango_cairo_create_layout(painter.get()), g_object_unref);
  PangoFontDescription* const font = pango_font_description_from_string(kEmojiFont);
  pango_layout_set_font_description(layout.get(), font);
  pango_font_description_free(font);
  pango_layout_set_text(layout.get(), emoji.data(), static_cast<int>(emoji.size()));
  PangoRectangle box;
  pango_layout_get_pixel_extents(layout.get(), nullptr, &box);
  // Widths up to 204 pixels pass. Two emoji of 136 each would measure 272 and are refused, as is
  // text with a glyph that no font has.
  if (emoji.empty() || pango_layout_get_unknown_glyphs_count(layout.get()) != 0 || box.width > kEmojiSide * 3 / 2) {
    throw ContentError(where, fmt::format("'{}' is not one emoji of the installed font", emoji));
  }
  // For a box wider than the square the offset is negative, which trims both sides equally.
  cairo_move_to(painter.get(), (kEmojiSide - box.width) / 2, (kEmojiSide - box.height) / 2);
  pango_cairo_show_layout(painter.get(), layout.get());
  return ToPng(surface);
}

/// The renderer draws text as outlines, which colour emoji do not have.
std::string EmbedEmoji(std::string_view svg, std::string_view where) {
  const std::string opening = fmt::format("href=\"{}", kEmojiScheme);
  std::string out;
  for (std::size_t at; (at = svg.find(opening)) != std::string_view::npos;) {
    out += svg.substr(0, at);
    svg.remove_prefix(at + opening.size());
    const std::string_view emoji = svg.substr(0, svg.find('"'));
    // The closing quote is not consumed below, so it stays in `svg` and ends the new attribute.
    out += "href=\"data:image/png;base64," + Base64Encode(EmojiPng(emoji, where));
    svg.remove_prefix(emoji.size());
  }
  return out.append(svg);
}

}  // namespace

Surface MakeSurface(int width, int height) {
  return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy};
}

Painter MakePainter(const Surface& surface) { return {cairo_create(surface.get()), cairo_destroy}; }

Surface ToSurface(const PackedPixels& pixels) {
  Surface surface = MakeSurface(pixels.width, pixels.height);
  CopySwapped(pixels.rgba.data(), cairo_image_surface_get_data(surface.get()), pixels.rgba.size());
  // Cairo must be told that its memory was written directly, or it may go on using what it had
  // cached.
  cairo_surface_mark_dirty(surface.get());
  return surface;
}

std::string ToPng(const Surface& surface) {
  std::string png;
  // Cairo hands over the PNG in pieces, so each call appends.
  const auto append = [](void* to, const unsigned char* bytes, unsigned size) {
    static_cast<std::string*>(to)->append(AsText({bytes, size}));
    return CAIRO_STATUS_SUCCESS;
  };
  const cairo_status_t status = cairo_surface_write_to_png_stream(surface.get(), append, &png);
  if (status != CAIRO_STATUS_SUCCESS) throw ContentError(cairo_status_to_string(status));
  return png;
}

PackedPixels Rasterise(std::string_view svg, int width, int height, std::string_view where) {
  const std::string document = EmbedEmoji(svg, where);
  const Surface surface = MakeSurface(width, height);
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  GError* error = nullptr;
  const Owned<RsvgHandle> handle(rsvg_handle_new_from_data(AsBytes(document).data(), document.size(), &error),
                                 g_object_unref);
  // The painter is a temporary that is gone once the condition has been evaluated, so nothing
  // still draws on the surface when its pixels are read. The viewport makes the document fill the
  // whole surface.
  if (!handle || !rsvg_handle_render_document(handle.get(), MakePainter(surface).get(), &viewport, &error)) {
    const std::string reason = error ? error->message : "unknown reason";
    g_clear_error(&error);
    throw ContentError(where, fmt::format("cannot be drawn ({})", reason));
  }
  // Finishes any pending drawing before the memory is read directly.
  cairo_surface_flush(surface.get());
  PackedPixels pixels(width, height);
  CopySwapped(cairo_image_surface_get_data(surface.get()), pixels.rgba.data(), pixels.rgba.size());
  return pixels;
}

// Recipes put this before their SVG, so that a new Cairo or Pango, for example, gives them new
// keys.
std::string RendererVersion() {
  return fmt::format("{} {} {} {}", CodeDigest("art"), LIBRSVG_VERSION, cairo_version(), pango_version());
}

}  // namespace ZUVI::tools
