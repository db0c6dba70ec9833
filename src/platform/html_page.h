// Web pages drawn in the game: the page's HTML laid out and painted into pixels, for the web view's panel.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/bitmap.h"

namespace ZUVI {

struct HtmlPicture {
  Bitmap bitmap;  ///< As wide as asked, as high as the page.
  std::string title;
  /// The links, by where they are on the page, top row first.
  struct Link {
    int x, y, width, height;
    std::string href;
  };
  std::vector<Link> links;
};

/// Lays `html` out `width` pixels wide, at least `minHeight` high and at most the largest bitmap. Scripts, pictures
/// and outside style sheets are not fetched: a page shows its own text, styles and the PNG pictures that it holds in
/// `data:` addresses.
HtmlPicture RenderHtml(std::string_view html, int width, int minHeight = 0);

}  // namespace ZUVI
