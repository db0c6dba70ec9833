/*
 * Divides the planned pictures into those served as PNG files and those laid out on pages, one
 * area at a time. LayOut works from sizes alone and fixes every region; PixelsOf then packs the
 * pixels and those regions into a Blob that can compose the page later. The pages hold pointers
 * into the plan, which PackPictures owns until it returns.
 */
#include "tools/packer/art/atlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <tuple>

#include "base/json.h"
#include "engine/content/format/content_error.h"
#include "tools/packer/art/raster.h"

namespace ZUVI::tools {
namespace {

constexpr int kPageSide = 2048;
/// A picture's edge is repeated this far, so that filtering does not blend in its neighbours.
constexpr int kGutter = 2;
/// A larger picture has a page to itself: a screen that does not show it need not decode it.
constexpr int kMaxSharedPixels = 400'000;

struct Page {
  PageDetails details;
  std::vector<PlannedPicture*> pictures;
};

bool NeedsOwnPage(const PlannedPicture& picture) {
  // The limits leave room for the gutter: a strip of 2044 by 100 shares a page, as 2044 + 4 is
  // just 2048, but one 2045 wide does not. A picture of 700 by 600 has 420,000 pixels and stands
  // alone as well.
  return picture.tile || picture.width * picture.height > kMaxSharedPixels ||
         std::max(picture.width, picture.height) + 2 * kGutter > kPageSide;
}

/// Even, so that halving a page keeps its cells apart.
int CellSide(int side) { return (side + 1) / 2 * 2 + 2 * kGutter; }

/// In shelves, tallest first, each group of pictures that name a page on pages of its own. Sets each picture's region.
std::vector<Page> LayOut(std::vector<PlannedPicture*> pictures) {
  // Sorting by page name first keeps each group together. The pointers all lead into one vector,
  // so equal heights fall back to the plan's order and the layout is repeatable.
  std::ranges::sort(pictures, {},
                    [](const PlannedPicture* picture) { return std::tuple(picture->page, -picture->height, picture); });
  std::vector<Page> own;
  std::vector<Page> shared;
  int x = 0;
  int y = 0;
  const std::string* group = nullptr;
  for (PlannedPicture* picture : pictures) {
    if (NeedsOwnPage(*picture)) {
      // Takes the whole page without a gutter, and leaves the shelf position and the current group
      // untouched.
      picture->details.region = {0, 0, picture->width, picture->height};
      own.push_back({{picture->width, picture->height, picture->tile}, {picture}});
      continue;
    }
    // A side of 33 is rounded up to 34 and gets 2 on either side, which makes a cell of 38.
    const int width = CellSide(picture->width);
    const int height = CellSide(picture->height);
    const bool newGroup = group == nullptr || *group != picture->page;
    group = &picture->page;
    // A full shelf ends and the next begins at the page's height so far, below the tallest cell. A
    // new group skips this: it opens a page that resets both positions, and for the first picture
    // there is no page to ask.
    if (!newGroup && x + width > kPageSide) {
      x = 0;
      y = shared.back().details.height;
    }
    if (newGroup || y + height > kPageSide) {
      shared.emplace_back();
      x = y = 0;
    }
    Page& page = shared.back();
    page.pictures.push_back(picture);
    picture->details.region = {x + kGutter, y + kGutter, picture->width, picture->height};
    x += width;
    page.details.width = std::max(page.details.width, x);
    page.details.height = std::max(page.details.height, y + height);
  }
  shared.insert(shared.end(), own.begin(), own.end());
  return shared;
}

// Rows and columns outside the picture repeat its nearest edge, and the corners repeat the corner
// pixel. `left` and `top` must be at least kGutter, which the regions from LayOut ensure.
void Paste(const PackedPixels& picture, int left, int top, PackedPixels& page) {
  for (int y = -kGutter; y < picture.height + kGutter; ++y) {
    const int row = std::clamp(y, 0, picture.height - 1);
    const auto copy = [&](int from, int to, int count) {
      std::memcpy(&page.rgba[page.Offset(left + to, top + y)], &picture.rgba[picture.Offset(from, row)], count * 4);
    };
    copy(0, 0, picture.width);
    for (int i = 0; i < kGutter; ++i) {
      copy(0, -1 - i, 1);
      copy(picture.width - 1, picture.width + i, 1);
    }
  }
}

Blob PixelsOf(const Page& page) {
  if (NeedsOwnPage(*page.pictures.front())) return page.pictures.front()->pixels;
  std::vector<Blob> parts;
  std::vector<std::array<int, 4>> regions;
  for (PlannedPicture* picture : page.pictures) {
    // Moves the pixels out of the plan, so a shared page can be asked for them only once. Parts
    // and regions keep the same order, as compose matches them by index.
    parts.push_back(std::move(picture->pixels));
    regions.push_back(picture->details.region);
  }
  // Copies the size and the regions, because the function is stored in the Blob and may run after
  // the page is gone.
  auto compose = [size = page.details, regions](const std::vector<std::string>& pictures) {
    PackedPixels pixels(size.width, size.height);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      Paste(DecodePixels(pictures[i], "the packer's cache"), regions[i][0], regions[i][1], pixels);
    }
    return EncodePixels(std::move(pixels));
  };
  // The layout follows from the pictures and from this code, and their keys cover both.
  return Blob::Costly("page", std::move(compose), std::move(parts));
}

void Serve(const PlannedPicture& picture, Products& products) {
  // The prefix is cut after the name is joined on, so area "sandbox" with picture "coin" gives
  // "coin.png" and "sandbox/ui" gives "ui/coin.png". Every served area has to start this way.
  const std::string path = fmt::format("{}/{}.png", picture.area, picture.name).substr(std::strlen("sandbox/"));
  const auto encode = [](const std::vector<std::string>& parts) {
    return ToPng(ToSurface(DecodePixels(parts.front(), "the packer's cache")));
  };
  if (!products.served.emplace(path, Blob::Costly("png", encode, {picture.pixels})).second) {
    throw ContentError(picture.where, fmt::format("'{}' is served twice", path));
  }
}

}  // namespace

void PackPictures(PicturePlan plan, Products& products) {
  std::map<std::string, std::vector<PlannedPicture*>> byArea;
  for (PlannedPicture& picture : plan.pictures) {
    if (IsServedArea(picture.area)) {
      Serve(picture, products);
    } else {
      byArea[picture.area].push_back(&picture);
    }
  }
  for (const auto& [area, pictures] : byArea) {
    int number = 0;
    for (const Page& page : LayOut(pictures)) {
      // Numbers start again at 1 in each area, with the shared pages before those of single
      // pictures.
      const std::string name = fmt::format("page#{}", ++number);
      products.Add({kPageKind, area, name, {}, json::Serialize(page.details)}, PixelsOf(page), area);
      for (PlannedPicture* picture : page.pictures) {
        // Must be set before the details are serialized below; LayOut has already filled in the
        // region.
        picture->details.page = name;
        products.resources.push_back(
            {{kPictureKind, area, picture->name, {}, json::Serialize(picture->details)}, {}, picture->where});
      }
    }
  }
  for (Product& font : plan.fonts) {
    if (IsServedArea(font.entry.area)) throw ContentError(font.where, "a font cannot be served");
    products.resources.push_back(std::move(font));
  }
}

}  // namespace ZUVI::tools
