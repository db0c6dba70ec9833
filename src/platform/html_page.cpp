#include "platform/html_page.h"

#include <cairo.h>
#include <gumbo.h>
#include <litehtml/litehtml.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/digest.h"
#include "engine/scene/world.h"
#include "platform/desktop/traffic.h"

namespace ZUVI {
namespace {

/// What every page starts from: the usual look of the elements that a page of text uses.
constexpr char kMasterCss[] = R"(
html, address, blockquote, body, dd, div, dl, dt, fieldset, form, frame, frameset, h1, h2, h3, h4, h5, h6, noframes,
ol, p, ul, center, dir, hr, menu, pre, header, footer, section, article, nav, main { display: block; }
li { display: list-item; list-style-type: disc; margin-left: 1.5em; }
head, script, style, title, link, meta { display: none; }
body { margin: 16px; color: #1a2433; background-color: #ffffff; font-family: sans-serif; font-size: 20px; line-height: 1.4; }
h1 { font-size: 2em; margin: .5em 0; font-weight: bold; }
h2 { font-size: 1.5em; margin: .6em 0; font-weight: bold; }
h3 { font-size: 1.2em; margin: .7em 0; font-weight: bold; }
p { margin: .6em 0; }
ul, ol { margin: .6em 0; padding-left: 1.5em; }
b, strong { font-weight: bold; }
i, em { font-style: italic; }
a { color: #1565c0; text-decoration: underline; }
hr { border-top: 1px solid #b0b8c4; margin: .6em 0; }
table { display: table; border-collapse: separate; }
tr { display: table-row; }
td, th { display: table-cell; padding: 2px 6px; }
th { font-weight: bold; }
span, a, b, strong, i, em, font, small, big, u { display: inline; }
img { display: inline-block; }
br { display: block; }
)";

struct Font {
  PangoFontDescription* description;
  bool underline;
};

class Painter final : public litehtml::document_container {
 public:
  Painter(int width, int height) : width_(width), height_(height) {}

  void SetContext(cairo_t* cairo) { cairo_ = cairo; }
  std::string title;
  std::vector<HtmlPicture::Link> links;

  litehtml::uint_ptr create_font(const litehtml::tchar_t* faceName, int size, int weight, litehtml::font_style italic,
                                 unsigned int decoration, litehtml::font_metrics* metrics) override {
    auto* font = new Font{pango_font_description_new(), (decoration & litehtml::font_decoration_underline) != 0};
    pango_font_description_set_family(font->description, faceName && *faceName ? "Noto Sans" : "Noto Sans");
    pango_font_description_set_absolute_size(font->description, size * PANGO_SCALE);
    pango_font_description_set_weight(font->description, static_cast<PangoWeight>(std::clamp(weight, 100, 900)));
    pango_font_description_set_style(font->description,
                                     italic == litehtml::fontStyleItalic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    if (metrics) {
      PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
      PangoFontMetrics* measured = pango_context_get_metrics(context, font->description, nullptr);
      metrics->ascent = pango_font_metrics_get_ascent(measured) / PANGO_SCALE;
      metrics->descent = pango_font_metrics_get_descent(measured) / PANGO_SCALE;
      metrics->height = metrics->ascent + metrics->descent;
      metrics->x_height = metrics->ascent / 2;
      pango_font_metrics_unref(measured);
      g_object_unref(context);
    }
    return reinterpret_cast<litehtml::uint_ptr>(font);
  }

  void delete_font(litehtml::uint_ptr handle) override {
    auto* font = reinterpret_cast<Font*>(handle);
    pango_font_description_free(font->description);
    delete font;
  }

  int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr handle) override {
    PangoLayout* layout = Layout(text, handle);
    int width = 0;
    pango_layout_get_pixel_size(layout, &width, nullptr);
    g_object_unref(layout);
    return width;
  }

  void draw_text(litehtml::uint_ptr, const litehtml::tchar_t* text, litehtml::uint_ptr handle,
                 litehtml::web_color color, const litehtml::position& at) override {
    if (!cairo_) return;
    PangoLayout* layout = Layout(text, handle);
    SetColor(color);
    cairo_move_to(cairo_, at.x, at.y);
    pango_cairo_show_layout(cairo_, layout);
    if (reinterpret_cast<Font*>(handle)->underline) {
      int width = 0, height = 0;
      pango_layout_get_pixel_size(layout, &width, &height);
      cairo_rectangle(cairo_, at.x, at.y + height - 2, width, 1);
      cairo_fill(cairo_);
    }
    g_object_unref(layout);
  }

  int pt_to_px(int pt) const override { return pt * 96 / 72; }
  int get_default_font_size() const override { return 20; }
  const litehtml::tchar_t* get_default_font_name() const override { return "Noto Sans"; }

  void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) override {
    if (!cairo_) return;
    SetColor(marker.color);
    const double radius = std::max(2, marker.pos.width / 3);
    cairo_arc(cairo_, marker.pos.x + marker.pos.width / 2.0, marker.pos.y + marker.pos.height / 2.0, radius, 0, 6.3);
    cairo_fill(cairo_);
  }

  /// A picture that the page holds itself, a PNG in a `data:` address; nothing is fetched.
  void load_image(const litehtml::tchar_t* src, const litehtml::tchar_t*, bool) override {
    if (!src || images_.contains(src)) return;
    images_[src] = DecodePicture(src, pictureBudget_);
  }
  void get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t*, litehtml::size& size) override {
    const auto found = src ? images_.find(src) : images_.end();
    cairo_surface_t* image = found == images_.end() ? nullptr : found->second.get();
    size.width = image ? cairo_image_surface_get_width(image) : 0;
    size.height = image ? cairo_image_surface_get_height(image) : 0;
  }

  void draw_background(litehtml::uint_ptr, const litehtml::background_paint& paint) override {
    if (!cairo_) return;
    if (!paint.image.empty()) DrawPicture(paint);
    if (paint.color.alpha == 0) return;
    SetColor(paint.color);
    if (IsRounded(paint.border_radius)) {
      // The rounded border box, within the part of the page that the background may paint.
      cairo_save(cairo_);
      cairo_rectangle(cairo_, paint.clip_box.x, paint.clip_box.y, paint.clip_box.width, paint.clip_box.height);
      cairo_clip(cairo_);
      RoundedBox(paint.border_box, paint.border_radius, 0);
      cairo_fill(cairo_);
      cairo_restore(cairo_);
      return;
    }
    cairo_rectangle(cairo_, paint.clip_box.x, paint.clip_box.y, paint.clip_box.width, paint.clip_box.height);
    cairo_fill(cairo_);
  }

  void draw_borders(litehtml::uint_ptr, const litehtml::borders& borders, const litehtml::position& box,
                    bool) override {
    if (!cairo_) return;
    if (IsRounded(borders.radius) && SameAllRound(borders)) {
      // A ring between the rounded box and the same box drawn in by the border's width.
      SetColor(borders.top.color);
      cairo_save(cairo_);
      cairo_set_fill_rule(cairo_, CAIRO_FILL_RULE_EVEN_ODD);
      RoundedBox(box, borders.radius, 0);
      RoundedBox(box, borders.radius, borders.top.width);
      cairo_fill(cairo_);
      cairo_restore(cairo_);
      return;
    }
    const auto edge = [this](const litehtml::border& border, double x, double y, double w, double h) {
      if (border.width <= 0 || border.style == litehtml::border_style_none ||
          border.style == litehtml::border_style_hidden) {
        return;
      }
      SetColor(border.color);
      cairo_rectangle(cairo_, x, y, w, h);
      cairo_fill(cairo_);
    };
    edge(borders.top, box.x, box.y, box.width, borders.top.width);
    edge(borders.bottom, box.x, box.bottom() - borders.bottom.width, box.width, borders.bottom.width);
    edge(borders.left, box.x, box.y, borders.left.width, box.height);
    edge(borders.right, box.right() - borders.right.width, box.y, borders.right.width, box.height);
  }

  void set_caption(const litehtml::tchar_t* caption) override { title = caption ? caption : ""; }
  void set_base_url(const litehtml::tchar_t*) override {}
  void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override {}
  void on_anchor_click(const litehtml::tchar_t*, const litehtml::element::ptr&) override {}
  void set_cursor(const litehtml::tchar_t*) override {}
  void transform_text(litehtml::tstring& text, litehtml::text_transform transform) override {
    if (transform == litehtml::text_transform_uppercase) {
      for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
  }
  void import_css(litehtml::tstring&, const litehtml::tstring&, litehtml::tstring&) override {}
  void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
  void del_clip() override {}
  void get_client_rect(litehtml::position& client) const override { client = {0, 0, width_, height_}; }
  std::shared_ptr<litehtml::element> create_element(const litehtml::tchar_t*, const litehtml::string_map&,
                                                    const std::shared_ptr<litehtml::document>&) override {
    return nullptr;
  }
  void get_media_features(litehtml::media_features& media) const override {
    media.type = litehtml::media_type_screen;
    media.width = media.device_width = width_;
    media.height = media.device_height = height_;
    media.color = 8;
    media.resolution = 96;
  }
  void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override {
    language = "en";
    culture.clear();
  }

 private:
  PangoLayout* Layout(const char* text, litehtml::uint_ptr handle) {
    if (!measure_) {
      surface_.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1), cairo_surface_destroy);
      measure_.reset(cairo_create(surface_.get()), cairo_destroy);
    }
    PangoLayout* layout = pango_cairo_create_layout(cairo_ ? cairo_ : measure_.get());
    pango_layout_set_font_description(layout, reinterpret_cast<Font*>(handle)->description);
    pango_layout_set_text(layout, text, -1);
    return layout;
  }

  /// Read from the bytes of a PNG in memory.
  struct PngBytes {
    const std::string* bytes;
    std::size_t at = 0;
  };

  /// Null for a picture that is no PNG, or that would take more pixels than are left of `budget`, which it then
  /// spends: the size is read from its header before any memory is taken for it.
  static std::shared_ptr<cairo_surface_t> DecodePicture(std::string_view src, std::uint64_t& budget) {
    constexpr std::string_view kPng = "data:image/png;base64,";
    if (!src.starts_with(kPng)) return nullptr;
    const std::optional<std::string> bytes = Base64Decode(src.substr(kPng.size()));
    if (!bytes) return nullptr;
    std::uint64_t pixels = 0;
    try {
      const auto [width, height] = Bitmap::SizeOf(*bytes, "a page's picture");
      pixels = std::uint64_t(width) * std::uint64_t(height);
    } catch (const PictureError&) {
      return nullptr;
    }
    if (pixels > budget) return nullptr;
    budget -= pixels;
    PngBytes reader{&*bytes};
    cairo_surface_t* image = cairo_image_surface_create_from_png_stream(
        [](void* closure, unsigned char* data, unsigned int length) {
          auto& in = *static_cast<PngBytes*>(closure);
          if (in.bytes->size() - in.at < length) return CAIRO_STATUS_READ_ERROR;
          std::memcpy(data, in.bytes->data() + in.at, length);
          in.at += length;
          return CAIRO_STATUS_SUCCESS;
        },
        &reader);
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(image);
      return nullptr;
    }
    return {image, cairo_surface_destroy};
  }

  /// The picture stretched over its box, within the part of the page that the background may paint.
  void DrawPicture(const litehtml::background_paint& paint) {
    const auto found = images_.find(paint.image);
    cairo_surface_t* image = found == images_.end() ? nullptr : found->second.get();
    const int width = image ? cairo_image_surface_get_width(image) : 0;
    const int height = image ? cairo_image_surface_get_height(image) : 0;
    if (width <= 0 || height <= 0 || paint.image_size.width <= 0 || paint.image_size.height <= 0) return;
    cairo_save(cairo_);
    cairo_rectangle(cairo_, paint.clip_box.x, paint.clip_box.y, paint.clip_box.width, paint.clip_box.height);
    cairo_clip(cairo_);
    cairo_translate(cairo_, paint.position_x, paint.position_y);
    cairo_scale(cairo_, static_cast<double>(paint.image_size.width) / width,
                static_cast<double>(paint.image_size.height) / height);
    cairo_set_source_surface(cairo_, image, 0, 0);
    // Its edge pixels reach to the box's edges, rather than fading out into nothing.
    cairo_pattern_set_extend(cairo_get_source(cairo_), CAIRO_EXTEND_PAD);
    cairo_rectangle(cairo_, 0, 0, width, height);
    cairo_fill(cairo_);
    cairo_restore(cairo_);
  }

  static bool IsRounded(const litehtml::border_radiuses& radius) {
    return radius.top_left_x > 0 || radius.top_right_x > 0 || radius.bottom_right_x > 0 || radius.bottom_left_x > 0;
  }

  static bool Shows(const litehtml::border& border) {
    return border.width > 0 && border.style != litehtml::border_style_none &&
           border.style != litehtml::border_style_hidden;
  }

  /// Whether the four sides are one visible border, which a rounded box draws as a ring.
  static bool SameAllRound(const litehtml::borders& borders) {
    const auto same = [&](const litehtml::border& side) {
      return Shows(side) && side.width == borders.top.width && side.color.red == borders.top.color.red &&
             side.color.green == borders.top.color.green && side.color.blue == borders.top.color.blue &&
             side.color.alpha == borders.top.color.alpha;
    };
    return same(borders.top) && same(borders.right) && same(borders.bottom) && same(borders.left);
  }

  /// Adds the outline of `box`, drawn in by `inset`, with its corners rounded; a corner takes the smaller of its two
  /// radii, and no more than half the box.
  void RoundedBox(const litehtml::position& box, const litehtml::border_radiuses& radius, double inset) {
    const double x = box.x + inset, y = box.y + inset;
    const double w = box.width - 2 * inset, h = box.height - 2 * inset;
    if (w <= 0 || h <= 0) return;
    const auto corner = [&](int rx, int ry) { return std::clamp(std::min(rx, ry) - inset, 0.0, std::min(w, h) / 2); };
    const double tl = corner(radius.top_left_x, radius.top_left_y);
    const double tr = corner(radius.top_right_x, radius.top_right_y);
    const double br = corner(radius.bottom_right_x, radius.bottom_right_y);
    const double bl = corner(radius.bottom_left_x, radius.bottom_left_y);
    constexpr double kQuarter = 1.5707963267948966;
    cairo_new_sub_path(cairo_);
    cairo_arc(cairo_, x + w - tr, y + tr, tr, -kQuarter, 0);
    cairo_arc(cairo_, x + w - br, y + h - br, br, 0, kQuarter);
    cairo_arc(cairo_, x + bl, y + h - bl, bl, kQuarter, 2 * kQuarter);
    cairo_arc(cairo_, x + tl, y + tl, tl, 2 * kQuarter, 3 * kQuarter);
    cairo_close_path(cairo_);
  }

  void SetColor(const litehtml::web_color& color) {
    cairo_set_source_rgba(cairo_, color.red / 255.0, color.green / 255.0, color.blue / 255.0, color.alpha / 255.0);
  }

  int width_, height_;
  /// The pixels that the page's pictures may take together: as many as the page itself may have.
  std::uint64_t pictureBudget_ = std::uint64_t(width_) * Bitmap::kMaxSide;
  cairo_t* cairo_ = nullptr;
  std::shared_ptr<cairo_surface_t> surface_;
  std::map<std::string, std::shared_ptr<cairo_surface_t>, std::less<>> images_;
  std::shared_ptr<cairo_t> measure_;
};

bool OneOf(std::string_view name, std::initializer_list<std::string_view> names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

/// Elements that hold nothing, those that a repeat of their own closes (a `<p>` in a `<p>`), and a table's parts,
/// which outside a table are passed over: none makes the page deeper. A group of options and a ruby's parts do nest.
bool Nests(std::string_view name) {
  return !OneOf(name, {"area", "base",  "br",     "col",    "embed", "hr",    "img",   "input",    "link",
                       "meta", "param", "source", "track",  "wbr",   "p",     "li",    "dt",       "dd",
                       "tr",   "td",    "th",     "option", "thead", "tbody", "tfoot", "colgroup", "caption"});
}

/// Whose text runs to its own closing tag, with no elements inside.
bool HoldsRawText(std::string_view name) { return OneOf(name, {"script", "style", "textarea", "title", "xmp"}); }

std::string TagName(std::string_view html, std::size_t& at) {
  std::string name;
  while (at < html.size() && (std::isalnum(static_cast<unsigned char>(html[at])) || html[at] == '-')) {
    name += static_cast<char>(std::tolower(static_cast<unsigned char>(html[at])));
    ++at;
  }
  return name;
}

/// From inside a tag to past its '>', across quoted values; whether it ended with "/>".
bool SkipTag(std::string_view html, std::size_t& at) {
  char quote = 0;
  char last = 0;
  for (; at < html.size(); ++at) {
    const char c = html[at];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '>') {
      ++at;
      return last == '/';
    }
    if (!std::isspace(static_cast<unsigned char>(c))) last = c;
  }
  return false;
}

}  // namespace

HtmlMeasure MeasureHtml(std::string_view html) {
  HtmlMeasure measure;
  // The elements still open, innermost last, as the parser keeps them, and how many of each name are open. A closing
  // tag closes the innermost element of its name and all opened inside it; one that names nothing open is passed
  // over, as are the page's and the body's own, after which the parser goes on adding to the innermost element.
  std::vector<std::string> open;
  std::map<std::string, int, std::less<>> opened;
  const auto inDrawing = [&] { return opened["svg"] > 0 || opened["math"] > 0; };
  std::size_t at = 0;
  while ((at = html.find('<', at)) != std::string_view::npos) {
    ++at;
    if (html.substr(at).starts_with("!--")) {
      const std::size_t end = html.find("-->", at + 3);
      at = end == std::string_view::npos ? html.size() : end + 3;
      continue;
    }
    if (at < html.size() && (html[at] == '!' || html[at] == '?')) {
      SkipTag(html, at);
      continue;
    }
    const bool closing = at < html.size() && html[at] == '/';
    if (closing) ++at;
    const std::string name = TagName(html, at);
    if (name.empty()) continue;  // a '<' of the text
    const bool selfClosed = SkipTag(html, at);
    if (closing) {
      if (name == "html" || name == "body" || opened[name] == 0) continue;
      while (!open.empty()) {
        const std::string last = std::move(open.back());
        open.pop_back();
        --opened[last];
        if (last == name) break;
      }
      continue;
    }
    ++measure.elements;
    if (HoldsRawText(name)) {
      // Its text up to "</name", whatever it holds.
      std::size_t end = at;
      while ((end = html.find("</", end)) != std::string_view::npos) {
        std::size_t after = end + 2;
        if (TagName(html, after) == name) break;
        end += 2;
      }
      at = end == std::string_view::npos ? html.size() : end;
      continue;
    }
    // A slash before the '>' closes an element only in a drawing or a formula; elsewhere the element stays open. A
    // second page or body tag only adds to the one already open.
    if (!Nests(name) || (selfClosed && (inDrawing() || name == "svg" || name == "math"))) continue;
    if ((name == "html" || name == "body" || name == "head") && opened[name] > 0) continue;
    open.push_back(name);
    ++opened[name];
    measure.depth = std::max(measure.depth, static_cast<int>(open.size()));
  }
  return measure;
}

HtmlMeasure MeasureParsedHtml(std::string_view html) {
  HtmlMeasure measure;
  GumboOptions options = kGumboDefaultOptions;
  // The layout reads the tree and not the parser's complaints.
  options.max_errors = 0;
  GumboOutput* output = gumbo_parse_with_options(&options, html.data(), html.size());
  // Walked with a list of its own rather than by calling down: the tree may be far deeper than the stack.
  std::vector<std::pair<const GumboNode*, int>> pending{{output->root, 1}};
  while (!pending.empty()) {
    const auto [node, depth] = pending.back();
    pending.pop_back();
    ++measure.elements;
    measure.depth = std::max(measure.depth, depth);
    const GumboVector& children = node->v.element.children;
    for (unsigned i = 0; i < children.length; ++i) {
      const auto* child = static_cast<const GumboNode*>(children.data[i]);
      if (child->type == GUMBO_NODE_ELEMENT || child->type == GUMBO_NODE_TEMPLATE)
        pending.emplace_back(child, depth + 1);
    }
  }
  gumbo_destroy_output(&options, output);
  return measure;
}

bool WithinHtmlBounds(std::string_view html) {
  const auto within = [](const HtmlMeasure& measure) {
    return measure.elements <= kMaxHtmlElements && measure.depth <= kMaxHtmlDepth;
  };
  // The count of the tags refuses most deep pages at once; the tree that the parser builds is the one laid out, and
  // nests deeper than its tags say where a closing tag meets the edge of a scope (an object, a marquee, a cell).
  return html.size() <= kMaxHtmlBytes && within(MeasureHtml(html)) && within(MeasureParsedHtml(html));
}

struct HtmlLayoutJob::State {
  std::mutex mutex;
  std::optional<HtmlPicture> picture;
};

HtmlLayoutJob::HtmlLayoutJob(std::string html, int width, int minHeight) : state_(std::make_shared<State>()) {
  if (Traffic* traffic = World::Exists() ? World::Current().FindService<Traffic>() : nullptr) {
    ++traffic->requests;
    ++traffic->actions;
    counted_ = true;
  }
  // The thread holds the state, not the job: a page closed meanwhile leaves the thread to end by itself.
  std::thread([state = state_, html = std::move(html), width, minHeight] {
    HtmlPicture picture = RenderHtml(html, width, minHeight);
    const std::lock_guard lock(state->mutex);
    state->picture = std::move(picture);
  }).detach();
}

HtmlLayoutJob::~HtmlLayoutJob() { Uncount(); }

void HtmlLayoutJob::Uncount() {
  if (!std::exchange(counted_, false)) return;
  if (Traffic* traffic = World::Exists() ? World::Current().FindService<Traffic>() : nullptr) {
    --traffic->requests;
    ++traffic->actions;
  }
}

std::optional<HtmlPicture> HtmlLayoutJob::Take() {
  std::optional<HtmlPicture> picture;
  {
    const std::lock_guard lock(state_->mutex);
    picture = std::exchange(state_->picture, std::nullopt);
  }
  if (picture) Uncount();
  return picture;
}

HtmlPicture RenderHtml(std::string_view html, int width, int minHeight) {
  if (!WithinHtmlBounds(html)) {
    HtmlPicture refused;
    refused.laidOut = false;
    return refused;
  }
  width = std::clamp(width, 16, Bitmap::kMaxSide);
  Painter painter(width, std::max(minHeight, 16));
  litehtml::context context;
  context.load_master_stylesheet(kMasterCss);
  const std::string text(html);
  const litehtml::document::ptr document = litehtml::document::createFromString(text.c_str(), &painter, &context);
  document->render(width);
  const int height = std::clamp(std::max(document->height(), minHeight), 1, Bitmap::kMaxSide);

  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()), cairo_destroy);
  cairo_set_source_rgb(cairo.get(), 1, 1, 1);
  cairo_paint(cairo.get());
  painter.SetContext(cairo.get());
  const litehtml::position clip{0, 0, width, height};
  document->draw(0, 0, 0, &clip);
  painter.SetContext(nullptr);
  cairo_surface_flush(surface.get());

  // Cairo's pixels are premultiplied BGRA words; a bitmap's are premultiplied RGBA bytes.
  HtmlPicture picture;
  picture.title = painter.title;
  picture.bitmap.width = width;
  picture.bitmap.height = height;
  picture.bitmap.pixels.resize(static_cast<std::size_t>(width) * height * 4);
  const unsigned char* data = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    std::uint8_t* out = &picture.bitmap.pixels[static_cast<std::size_t>(y) * width * 4];
    for (int x = 0; x < width; ++x) {
      const std::uint32_t pixel = row[x];
      out[x * 4 + 0] = static_cast<std::uint8_t>(pixel >> 16);
      out[x * 4 + 1] = static_cast<std::uint8_t>(pixel >> 8);
      out[x * 4 + 2] = static_cast<std::uint8_t>(pixel);
      out[x * 4 + 3] = static_cast<std::uint8_t>(pixel >> 24);
    }
  }
  return picture;
}

}  // namespace ZUVI
