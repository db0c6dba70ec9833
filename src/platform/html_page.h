// Web pages drawn in the game: the page's HTML laid out and painted into pixels, for the web view's panel.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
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
  /// False for a page past the bounds below, which is not laid out: its bitmap is empty.
  bool laidOut = true;
};

/// What a page may hold to be laid out: its bytes, its elements, and how deep its elements nest.
inline constexpr std::size_t kMaxHtmlBytes = 2 << 20;
inline constexpr std::size_t kMaxHtmlElements = 40'000;
inline constexpr int kMaxHtmlDepth = 200;

struct HtmlMeasure {
  std::size_t elements = 0;
  int depth = 0;  ///< The deepest nesting of elements that may hold others.
};
/// Counts the page's elements and their nesting from its tags, without building it: the bound is judged before a
/// page is laid out, since laying out a deep one is what would go wrong.
HtmlMeasure MeasureHtml(std::string_view html);
/// The same of the tree that the parser builds from the page, which the layout is given: the page's elements, with
/// the ones that the parser adds itself (the page, its head and body), and their nesting from the page's own down.
HtmlMeasure MeasureParsedHtml(std::string_view html);
bool WithinHtmlBounds(std::string_view html);

/// Lays `html` out `width` pixels wide, at least `minHeight` high and at most the largest bitmap. Scripts, pictures
/// and outside style sheets are not fetched: a page shows its own text, styles and the PNG pictures that it holds in
/// `data:` addresses.
/// A page past the bounds is not laid out (`laidOut` false).
HtmlPicture RenderHtml(std::string_view html, int width, int minHeight = 0);

/// A page laid out on a thread of its own, so that the frames go on meanwhile. Dropping the job drops its picture;
/// the thread ends by itself.
class HtmlLayoutJob {
 public:
  /// While it runs it counts among the requests under way (`Traffic`), so that frames on a virtual clock wait for it
  /// as they wait for an answer.
  HtmlLayoutJob(std::string html, int width, int minHeight);
  HtmlLayoutJob(const HtmlLayoutJob&) = delete;
  HtmlLayoutJob& operator=(const HtmlLayoutJob&) = delete;
  ~HtmlLayoutJob();
  /// The picture, once, when it is ready; nothing before and after.
  std::optional<HtmlPicture> Take();

 private:
  void Uncount();

  struct State;
  std::shared_ptr<State> state_;
  bool counted_ = false;
};

}  // namespace ZUVI
