#include "tools/packer/contact_sheet.h"

#include <algorithm>

#include "tools/packer/art/raster.h"

namespace ZUVI::tools {
namespace {

constexpr double kWidth = 1600;
constexpr double kMaxSide = 780;
constexpr double kGap = 12;
constexpr double kLabelSize = 12;
constexpr double kLabelHeight = 16;
constexpr double kLetterWidth = 6.6;

struct Cell {
  double x;
  double y;
  double width;
  double height;
};

}  // namespace

std::string DrawContactSheet(const std::vector<PlannedPicture>& pictures, const Cache& cache) {
  std::vector<const Blob*> blobs;
  std::vector<Cell> cells;
  double x = kGap;
  double y = kGap;
  double bottom = 0;
  for (const PlannedPicture& picture : pictures) {
    const auto [width, height] = picture.details.size;
    const double zoom = std::min(1.0, kMaxSide / std::max(width, height));
    const double room = std::max(width * zoom, kLetterWidth * static_cast<double>(picture.name.size())) + kGap;
    if (x + room > kWidth) {
      x = kGap;
      y = bottom;
    }
    cells.push_back({x, y, width * zoom, height * zoom});
    blobs.push_back(&picture.pixels);
    x = std::ceil(x + room);
    bottom = std::max(bottom, std::ceil(y + kLabelHeight + height * zoom + kGap));
  }
  cache.Prepare(blobs);

  const Surface sheet = MakeSurface(static_cast<int>(kWidth), static_cast<int>(bottom));
  const Painter painter = MakePainter(sheet);
  cairo_t* const cairo = painter.get();
  cairo_set_source_rgb(cairo, 0.16, 0.22, 0.32);
  cairo_paint(cairo);
  cairo_select_font_face(cairo, "Noto Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cairo, kLabelSize);
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const PlannedPicture& picture = pictures[i];
    cairo_identity_matrix(cairo);
    cairo_translate(cairo, cells[i].x, cells[i].y + kLabelHeight);
    cairo_set_source_rgb(cairo, 0.85, 0.9, 1);
    cairo_move_to(cairo, 0, kLabelSize - kLabelHeight);
    cairo_show_text(cairo, picture.name.c_str());
    cairo_scale(cairo, cells[i].width / picture.width, cells[i].height / picture.height);
    cairo_set_source_rgb(cairo, 0.21, 0.28, 0.39);
    cairo_rectangle(cairo, 0, 0, picture.width, picture.height);
    cairo_fill(cairo);
    cairo_set_source_surface(cairo, ToSurface(DecodePixels(cache.Load(picture.pixels), picture.where)).get(), 0, 0);
    cairo_paint(cairo);
  }
  return ToPng(sheet);
}

}  // namespace ZUVI::tools
