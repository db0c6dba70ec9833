// Pictures, their atlas pages and picture fonts as resources.
#include "base/json.h"
#include "base/text.h"
#include "engine/content/format/picture_details.h"
#include "engine/content/format/pixels.h"
#include "engine/content/resources.h"
#include "engine/render/picture.h"
#include "engine/render/picture_font.h"

namespace ZUVI {
namespace {

// Parses the index's JSON notes into the given struct. Fail does not return, so the dereference at
// the end has a parsed value.
template <class Details>
Details ReadDetails(const ResourceSource& source) {
  auto details = json::Parse<Details>(source.Details());
  if (!details) source.Fail("its entry in the index is malformed");
  return std::move(*details);
}

std::shared_ptr<const Texture> LoadPage(const ResourceSource& source) {
  const auto page = ReadDetails<PageDetails>(source);
  // Both sides must lie in 1..kMaxSide. The size comes from the index, so this is settled before
  // any pixels are read.
  if (std::min(page.width, page.height) < 1 || std::max(page.width, page.height) > PackedPixels::kMaxSide) {
    source.Fail("impossible size");
  }
  const std::string id = source.Area() + '/' + source.Name();
  // Runs after this loader has returned, so it captures copies and a late reader, not `source`.
  // The file must have the size the index gave, because the texture was created with that size and
  // pictures were checked against it.
  auto decode = [id, page, read = source.ReadBytesLater()] {
    PackedPixels pixels = DecodePixels(read(), id);
    if (pixels.width != page.width || pixels.height != page.height) throw ContentError(id, "malformed picture");
    return Bitmap{pixels.width, pixels.height, std::move(pixels.rgba)};
  };
  auto texture = std::make_shared<Texture>(id, page.width, page.height, std::move(decode),
                                           page.tile ? Texture::Wrap::Repeat : Texture::Wrap::Clamp);
  // A second way to the same pixels, a few rows at a time. `rows` is shared with the returned
  // reader because it remembers the position: each call continues below the previous band and
  // returns the number of rows it got.
  texture->DecodeInBands([id, read = source.ReadBytesLater()]() -> Texture::BandReader {
    auto rows = std::make_shared<PixelRows>(read(), id);
    return [rows](int count, Bitmap& band) {
      band.width = rows->width();
      band.height = rows->Next(count, band.pixels);
      return band.height;
    };
  });
  return texture;
}

std::shared_ptr<const Picture> LoadPicture(const ResourceSource& source) {
  const auto [page, region, size, slice, pivot] = ReadDetails<PictureDetails>(source);
  const auto [x, y, width, height] = region;
  auto texture = source.GetResources().Get<Texture>(page, source.Area());
  // Subtracting from the page's side, where `x + width` might overflow. On a page 256 wide with x
  // = 200, a width of 56 passes and 57 fails.
  if (x < 0 || y < 0 || width < 1 || height < 1 || width > texture->width() - x || height > texture->height() - y) {
    source.Fail("lies outside its page");
  }
  return std::make_shared<const Picture>(Picture::Definition{
      .name = source.Area() + '/' + source.Name(),
      .texture = std::move(texture),
      .x = x,
      .y = y,
      .width = width,
      .height = height,
      .size = {size[0], size[1]},
      .slice = {slice[0], slice[1], slice[2], slice[3]},
      .pivot = {pivot[0], pivot[1]},
  });
}

// Each character has a picture of its own, found by GlyphName in the font's area. Get throws for a
// missing one, so a font never loads with gaps.
std::shared_ptr<const PictureFont> LoadFont(const ResourceSource& source) {
  const auto details = ReadDetails<FontDetails>(source);
  auto font = std::make_shared<PictureFont>(PictureFont{.height = details.height, .spacing = details.spacing});
  for (const char32_t character : ToUtf32(details.characters)) {
    font->glyphs[character] = source.GetResources().Get<Picture>(GlyphName(source.Name(), character), source.Area());
  }
  return font;
}

const bool kRegistered = RegisterResource<Texture>(kPageKind, LoadPage) &&
                         RegisterResource<Picture>(kPictureKind, LoadPicture) &&
                         RegisterResource<PictureFont>(kFontKind, LoadFont);

}  // namespace
}  // namespace ZUVI
