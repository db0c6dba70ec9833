// The elements that hold or show things: canvas, panel, row, column, grid, space, scroll, image and text.
#include "engine/render/canvas.h"
#include "engine/ui/markup/attributes.h"
#include "engine/ui/scroll_view.h"

namespace ZUVI {
namespace {

void ReadCanvas(Node& node, const Markup& markup) {
  // Where the canvas is drawn: "screen" unless the element says "world".
  const Canvas::Space space =
      markup.Enum("space", {{"screen", Canvas::Space::Screen}, {"world", Canvas::Space::World}}, Canvas::Space::Screen);
  // Giving "order" is enough to turn override sorting on, since its default is whether that
  // attribute is present; override-sorting="false" next to an order still turns it off.
  node.Add<Canvas>(space, markup.Int("order")).SetOverrideSorting(markup.Bool("override-sorting", markup.Has("order")));
  ReadRect(node, markup, Sizing::Fill, Sizing::Fill);
  ReadBackground(node, markup);
}

// With the layout "none" nothing decides a size from the children, so the panel fills its parent;
// with a row, column or grid it is Auto. ReadRect takes these only as defaults.
void ReadPanelAs(Node& node, const Markup& markup, std::string_view layout) {
  const Sizing sizing = layout == "none" ? Sizing::Fill : Sizing::Auto;
  ReadRect(node, markup, sizing, sizing);
  ReadBackground(node, markup);
  ReadLayout(node, markup, layout);
}

void ReadPanel(Node& node, const Markup& markup) { ReadPanelAs(node, markup, markup.String("layout", "none")); }
// The tag is handed on as the layout kind, so the registered names must be kinds that ReadLayout
// knows.
void ReadLayoutPanel(Node& node, const Markup& markup) { ReadPanelAs(node, markup, markup.Tag()); }
void ReadSpace(Node& node, const Markup& markup) { ReadRect(node, markup, Sizing::Fill, Sizing::Fill); }

void ReadImageElement(Node& node, const Markup& markup) {
  // A bare colour or gradient has no size of its own and fills; an image with a picture stays
  // Auto, even when it is also tinted.
  const bool plain = !markup.Has("picture") && (markup.Has("color") || markup.Has("gradient"));
  const Sizing sizing = plain ? Sizing::Fill : Sizing::Auto;
  ReadRect(node, markup, sizing, sizing);
  ReadImage(node, markup);
}

void ReadTextElement(Node& node, const Markup& markup) {
  ReadRect(node, markup, Sizing::Auto, Sizing::Auto);
  ReadWords(ReadTextLook(markup, "").AddTo(node), markup);
}

void ReadScroll(Node& node, const Markup& markup) {
  ReadRect(node, markup, Sizing::Fill, Sizing::Fill);
  ReadBackground(node, markup);
}

/// The children exist by now, and are moved into the content.
void FinishScroll(Node& node, const Markup& markup) {
  enum Axes { kHorizontal = 1, kVertical = 2, kBoth = 3 };
  const Axes axes =
      markup.Enum("direction", {{"vertical", kVertical}, {"horizontal", kHorizontal}, {"both", kBoth}}, kVertical);
  // Each flag is on unless the other axis alone was chosen, so "both" turns on the two of them.
  ScrollView::Options options{.horizontal = axes != kVertical,
                              .vertical = axes != kHorizontal,
                              .inertia = markup.Bool("inertia", true),
                              .elastic = markup.Bool("elastic", true),
                              .paging = markup.Bool("paging"),
                              .centre = markup.Bool("centre")};
  options.barColor = markup.Colour("bar-color", options.barColor);
  // Comes after "bar-color", so bar="false" wins over any colour.
  if (!markup.Bool("bar", true)) options.barColor = kClear;
  options.viewportName = markup.String("viewport", options.viewportName);
  options.contentName = markup.String("content", options.contentName);

  // "both" counts as vertical here and gets a column.
  const std::string layout = markup.String("layout", options.vertical ? "column" : "row");
  // The content grows along an axis that scrolls and fills the other: "vertical" gives width Fill
  // and height Auto. With the layout "none" both start as Fill, and "content-size" can replace
  // either.
  Extent width = options.horizontal && layout != "none" ? Sizing::Auto : Sizing::Fill;
  Extent height = options.vertical && layout != "none" ? Sizing::Auto : Sizing::Fill;
  ReadExtents(markup, "content-size", width, height);

  // Taken before AddTo, so that nodes made for the scroll view are not among those moved, and the
  // loop below does not walk a list that it is changing.
  const std::vector<Ref<Node>> children = node.ChildList();
  Node& content = ScrollView::AddTo(node, options, width, height).Content();
  ReadLayout(content, markup, layout, options.vertical ? Vec2(0.5f, 1) : Vec2(0, 0.5f));
  for (const Ref<Node>& child : children) {
    const UiRect* rect = child->Peek<UiRect>();
    // A floating child stays on the outer node, in front, and does not scroll; one without a
    // rectangle goes into the content like the rest.
    rect && rect->IsFloating() ? child->MoveToFront() : child->SetParent(content);
  }
  ReadTouch(node, markup);
}

// The calls are joined by &&, so a registration that returns false keeps the later ones from
// running.
const bool kRegistered =
    RegisterNodeElement("canvas", ReadCanvas, ReadTouch) && RegisterNodeElement("panel", ReadPanel, ReadTouch) &&
    RegisterNodeElement("row", ReadLayoutPanel, ReadTouch) &&
    RegisterNodeElement("column", ReadLayoutPanel, ReadTouch) &&
    RegisterNodeElement("grid", ReadLayoutPanel, ReadTouch) && RegisterNodeElement("space", ReadSpace) &&
    RegisterNodeElement("image", ReadImageElement, ReadTouch) &&
    RegisterNodeElement("text", ReadTextElement, ReadTouch) && RegisterNodeElement("scroll", ReadScroll, FinishScroll);

}  // namespace
}  // namespace ZUVI
