// Draws SVG into pixels, and moves pixels to and from Cairo.
#pragma once

#include <cairo.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/content/format/pixels.h"

namespace ZUVI::tools {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

Surface MakeSurface(int width, int height);
Painter MakePainter(const Surface& surface);
Surface ToSurface(const PackedPixels& pixels);
std::string ToPng(const Surface& surface);

/// Throws a ContentError that names `where`.
PackedPixels Rasterise(std::string_view svg, int width, int height, std::string_view where);

/// Changes with whatever, apart from the SVG, may change the pixels.
std::string RendererVersion();

}  // namespace ZUVI::tools
