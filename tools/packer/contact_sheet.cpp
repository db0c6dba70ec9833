/*
 * Draws two kinds of sheet, both on a ground and with a font set up by the same helper, and both
 * returned as PNG bytes. Planned pictures vary in size, so a first pass lays them out in rows and
 * finds the sheet's height, and a second draws them. Screens are read from disk first, then set in
 * a grid of equal cells.
 */
#include "tools/packer/contact_sheet.h"

#include <algorithm>
#include <stdexcept>

#include "tools/packer/art/raster.h"

namespace ZUVI::tools {
namespace {

constexpr double kWidth = 1600;
constexpr double kMaxSide = 780;
constexpr double kGap = 12;
constexpr double kLabelSize = 12;
constexpr double kLabelHeight = 16;
// An estimate, used to reserve room for a name before there is a painter to measure it.
constexpr double kLetterWidth = 6.6;

// The place of one picture on the sheet. The top left corner is that of the label, with the
// picture kLabelHeight below it, and the size is that of the picture after zooming.
struct Cell {
  double x;
  double y;
  double width;
  double height;
};

/// Paints the sheet's ground, and readies the painter for the names.
Painter StartSheet(const Surface& sheet) {
  Painter painter = MakePainter(sheet);
  cairo_t* const cairo = painter.get();
  cairo_set_source_rgb(cairo, 0.16, 0.22, 0.32);
  cairo_paint(cairo);
  cairo_select_font_face(cairo, "Noto Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cairo, kLabelSize);
  return painter;
}

}  // namespace

std::string DrawContactSheet(const std::vector<PlannedPicture>& pictures, const Cache& cache) {
  std::vector<const Blob*> blobs;
  std::vector<Cell> cells;
  double x = kGap;
  double y = kGap;
  double bottom = 0;
  for (const PlannedPicture& picture : pictures) {
    const auto [width, height] = picture.details.size;
    // Shrinks but never enlarges: 1560 by 400 gets a zoom of 0.5 and becomes 780 by 200.
    const double zoom = std::min(1.0, kMaxSide / std::max(width, height));
    // A long name can need more room than its picture: 50 letters take 330, plus the gap.
    const double room = std::max(width * zoom, kLetterWidth * static_cast<double>(picture.name.size())) + kGap;
    if (x + room > kWidth) {
      x = kGap;
      y = bottom;
    }
    cells.push_back({x, y, width * zoom, height * zoom});
    blobs.push_back(&picture.pixels);
    x = std::ceil(x + room);
    // The lowest edge so far, which is where the next row starts and, in the end, the sheet's
    // height.
    bottom = std::max(bottom, std::ceil(y + kLabelHeight + height * zoom + kGap));
  }
  // Makes the missing pixels in parallel, so that the loads in the drawing loop below find costly
  // ones already kept.
  cache.Prepare(blobs);

  const Surface sheet = MakeSurface(static_cast<int>(kWidth), static_cast<int>(bottom));
  const Painter painter = StartSheet(sheet);
  cairo_t* const cairo = painter.get();
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const PlannedPicture& picture = pictures[i];
    // Drops the previous picture's shift and scale, which would otherwise add up.
    cairo_identity_matrix(cairo);
    cairo_translate(cairo, cells[i].x, cells[i].y + kLabelHeight);
    cairo_set_source_rgb(cairo, 0.85, 0.9, 1);
    cairo_move_to(cairo, 0, kLabelSize - kLabelHeight);
    cairo_show_text(cairo, picture.name.c_str());
    // The cell was sized from the details, while the pixels are counted by the picture's own width
    // and height; this scale maps one to the other.
    cairo_scale(cairo, cells[i].width / picture.width, cells[i].height / picture.height);
    cairo_set_source_rgb(cairo, 0.21, 0.28, 0.39);
    cairo_rectangle(cairo, 0, 0, picture.width, picture.height);
    cairo_fill(cairo);
    // Cairo's source keeps its own reference to the surface, so the temporary handle may go before
    // the paint.
    cairo_set_source_surface(cairo, ToSurface(DecodePixels(cache.Load(picture.pixels), picture.where)).get(), 0, 0);
    cairo_paint(cairo);
  }
  return ToPng(sheet);
}

std::string DrawScreenSheet(const std::vector<std::filesystem::path>& folders, int width, int columns) {
  namespace fs = std::filesystem;
  struct Screen {
    std::string name;
    Surface picture;
  };
  std::vector<Screen> screens;
  for (const fs::path& folder : folders) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (entry.is_regular_file() && entry.path().extension() == ".png") files.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting gives the same sheet on each run. Folders
    // stay in the order given.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
      // Cairo reports a failed read through the surface's status, not through a null pointer.
      Surface picture(cairo_image_surface_create_from_png(file.c_str()), &cairo_surface_destroy);
      if (cairo_surface_status(picture.get()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(file.string() + ": not a PNG file");
      }
      screens.push_back({fs::relative(file, folder).replace_extension().string(), std::move(picture)});
    }
  }
  if (screens.empty()) throw std::runtime_error("no PNG file in the folders given");

  // Screens are all of one shape, so the first one's sets the rows' height.
  const double aspect = static_cast<double>(cairo_image_surface_get_height(screens[0].picture.get())) /
                        cairo_image_surface_get_width(screens[0].picture.get());
  const double cellHeight = std::ceil(width * aspect) + kLabelHeight + kGap;
  // Rounds up, so that a last row may be partly filled: 9 screens in 4 columns take 3 rows. The
  // number of columns must be above zero.
  const int rows = static_cast<int>((screens.size() + columns - 1) / columns);
  const Surface sheet =
      MakeSurface(static_cast<int>(kGap + columns * (width + kGap)), static_cast<int>(kGap + rows * cellHeight));
  const Painter painter = StartSheet(sheet);
  cairo_t* const cairo = painter.get();
  for (std::size_t i = 0; i < screens.size(); ++i) {
    cairo_surface_t* const picture = screens[i].picture.get();
    const double x = kGap + static_cast<double>(i % columns) * (width + kGap);
    const double y = kGap + static_cast<double>(i / columns) * cellHeight;
    cairo_identity_matrix(cairo);
    cairo_set_source_rgb(cairo, 0.85, 0.9, 1);
    cairo_move_to(cairo, x, y + kLabelSize);
    cairo_show_text(cairo, screens[i].name.c_str());
    cairo_translate(cairo, x, y + kLabelHeight);
    const double zoom = width / static_cast<double>(cairo_image_surface_get_width(picture));
    cairo_scale(cairo, zoom, zoom);
    cairo_set_source_surface(cairo, picture, 0, 0);
    // The filter belongs to the current source, so it has to be set again after each change of
    // source.
    cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_GOOD);
    cairo_paint(cairo);
  }
  return ToPng(sheet);
}

}  // namespace ZUVI::tools
