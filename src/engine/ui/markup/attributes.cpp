/*
 * Turns the attributes of a markup element into components and settings on a node: its rectangle,
 * image, layout, text and touch handling. ReadRect has to come before ReadBackground and before
 * ReadTouch with a hit attribute, because those look up the UiRect that it adds. Values that
 * cannot be read go to markup.Fail, and the code behind such a check uses the value as if it were
 * good, so Fail must not return. Attributes left out fall back to defaults, several of which the
 * caller passes in.
 */
#include "engine/ui/markup/attributes.h"

#include "base/text.h"
#include "engine/ui/button.h"
#include "engine/ui/hit_test.h"

namespace ZUVI {
namespace {

Extent ParseExtent(const Markup& markup, std::string_view name, std::string_view word) {
  if (word == "auto") return Sizing::Auto;
  if (word == "fill") return Sizing::Fill;
  const std::optional<float> length = ParseNumber<float>(word);
  // Zero is a valid length; a negative number or an unknown word fails.
  if (!length || *length < 0) markup.Fail(name, "must be made of lengths, auto or fill");
  return *length;
}

/// Reads `count` numbers and then a colour; "none" gives zeros and a clear colour.
std::pair<Vec2, Color> ReadNumbersAndColour(const Markup& markup, std::string_view name, int count) {
  // For a count of 2 this expects three words, such as 1, -2 and a colour, and gives (1, -2) with
  // that colour. For a count of 1 the number lands in x and y stays 0. The result is a Vec2, so
  // count must not exceed 2.
  const std::vector<std::string> words = markup.Words(name);
  if (words.empty() || words.front() == "none") return {Vec2(0), kClear};
  const std::string_view form = count == 1 ? "must be a width and a colour" : "must be x, y and a colour";
  const std::optional<Color> colour = Color::Parse(words.back());
  if (std::ssize(words) != count + 1 || !colour) markup.Fail(name, form);
  Vec2 numbers(0);
  for (int i = 0; i < count; ++i) {
    const std::optional<float> number = ParseNumber<float>(words[i]);
    if (!number) markup.Fail(name, form);
    numbers[i] = *number;
  }
  return {numbers, *colour};
}

std::pair<Color, Color> ReadGradient(const Markup& markup, std::string_view name) {
  // No gradient reads the same as white at both ends.
  if (markup.String(name, "none") == "none") return {kWhite, kWhite};
  const std::vector<Color> colours = markup.Colours(name);
  if (colours.size() != 2) markup.Fail(name, "must be two colours, top and bottom");
  return {colours[0], colours[1]};
}

}  // namespace

Vec2 ReadPoint(const Markup& markup, std::string_view name, Vec2 fallback) {
  // Two words are read as numbers, one as a name. Both are shares of a rectangle with y upwards,
  // so top-right is (1, 1) and bottom-left is (0, 0).
  if (markup.Words(name).size() == 2) return markup.Vector2(name);
  return markup.Enum<Vec2>(name,
                           {{"center", {0.5f, 0.5f}},
                            {"top", {0.5f, 1}},
                            {"bottom", {0.5f, 0}},
                            {"left", {0, 0.5f}},
                            {"right", {1, 0.5f}},
                            {"top-left", {0, 1}},
                            {"top-right", {1, 1}},
                            {"bottom-left", {0, 0}},
                            {"bottom-right", {1, 0}}},
                           fallback);
}

Insets ReadInsets(const Markup& markup, std::string_view name) {
  // The numbers are passed on in the order written, which therefore has to match the order of the
  // fields in Insets.
  const Vec4 sides = markup.Vector4(name);
  return {sides[0], sides[1], sides[2], sides[3]};
}

void ReadExtents(const Markup& markup, std::string_view name, Extent& width, Extent& height) {
  // Without the attribute both extents keep what the caller put in them, which is how defaults get
  // through.
  if (!markup.Has(name)) return;
  const std::vector<std::string> words = markup.Words(name);
  if (words.empty() || words.size() > 2) markup.Fail(name, "must be one or two values");
  // With a single word, front and back are the same one, so fill alone sets both sides, while 100
  // auto sets a width of 100 and an automatic height.
  width = ParseExtent(markup, name, words.front());
  height = ParseExtent(markup, name, words.back());
}

NamedHandler ReadHandler(const Markup& markup, std::string_view name) {
  return markup.Has(name) ? NamedHandler{markup.String(name), markup.Where()} : NamedHandler{};
}

UiRect& ReadRect(Node& node, const Markup& markup, Extent width, Extent height) {
  ReadExtents(markup, "size", width, height);
  // Read after size so that the single attributes win: size 100 50 with height fill ends as 100
  // wide and filling in height.
  if (markup.Has("width")) width = ParseExtent(markup, "width", markup.String("width"));
  if (markup.Has("height")) height = ParseExtent(markup, "height", markup.String("height"));
  Placement placement{.width = width,
                      .height = height,
                      .anchor = ReadPoint(markup, "anchor", Vec2(0.5f)),
                      .margin = ReadInsets(markup, "margin"),
                      .minSize = markup.Vector2("min-size"),
                      .maxSize = markup.Vector2("max-size"),
                      .grow = markup.Float("grow", 1),
                      .floating = markup.Bool("float")};
  // Set only when written, so that Placement otherwise keeps its own default for the pivot.
  if (markup.Has("pivot")) placement.pivot = ReadPoint(markup, "pivot", Vec2(0.5f));
  SetClipping(node, markup.Bool("clip"));
  return AddRect(node, placement);
}

Image& ReadImage(Node& node, const Markup& markup) {
  Image& image = node.Add<Image>(markup.Resource<Picture>("picture"));
  image.SetArea(markup.Area());
  // A colour or gradient alone makes a plain coloured area. Beside a picture it does not, and an
  // element with none of the three draws nothing until it is given a picture.
  image.SetSolid(!image.GetPicture() && (markup.Has("color") || markup.Has("gradient")));
  image.SetColor(markup.Colour("color"));
  const auto [top, bottom] = ReadGradient(markup, "gradient");
  image.SetGradient(top, bottom);
  image.SetKeepAspect(markup.Bool("keep-aspect"));
  // The value is a pair of bits, 1 for x and 2 for y, so xy is 3 and sets both.
  const int flip = markup.Enum("flip", {{"none", 0}, {"x", 1}, {"y", 2}, {"xy", 3}}, 0);
  image.SetFlip(flip & 1, flip & 2);
  image.SetBlend(markup.Enum("blend", {{"normal", Blend::Normal}, {"add", Blend::Add}}, Blend::Normal));
  image.SetFill(markup.Enum("fill",
                            {{"left", Fill::Left},
                             {"right", Fill::Right},
                             {"bottom", Fill::Bottom},
                             {"top", Fill::Top},
                             {"clockwise", Fill::Clockwise},
                             {"counter-clockwise", Fill::CounterClockwise}},
                            Fill::Left));
  image.SetFillAmount(markup.Float("amount", 1));
  return image;
}

void ReadBackground(Node& node, const Markup& markup) {
  // An element without these attributes gets no Image and its handling of touches stays as it was.
  if (!markup.Has("picture") && !markup.Has("color") && !markup.Has("gradient")) return;
  ReadImage(node, markup);
  // A background keeps touches from what lies behind it. A hit attribute read later by ReadTouch
  // overrides this.
  node.Need<UiRect>().SetStopsTouches(true);
}

void ReadLayout(Node& node, const Markup& markup, std::string_view kind, Vec2 lineAlign) {
  if (kind == "none") return;
  if (kind == "grid") {
    node.Add<GridLayout>(markup.Vector2("cell"), markup.Int("columns"), markup.Int("rows"));
  } else if (kind == "row" || kind == "column") {
    node.Add<LineLayout>(kind == "row" ? LineLayout::Direction::Row : LineLayout::Direction::Column,
                         markup.Bool("reverse"));
  } else {
    markup.Fail("layout", "must be one of row, column, grid, none");
  }
  // Looked up by the base class, so padding, gap and alignment are read once for lines and grids
  // alike.
  Layout& layout = node.Need<Layout>();
  layout.SetPadding(ReadInsets(markup, "padding"));
  layout.SetGap(markup.Vector2("gap"));
  // The caller's lineAlign serves rows and columns; a grid starts at the top left, (0, 1), unless
  // align says otherwise.
  layout.SetAlign(ReadPoint(markup, "align", kind == "grid" ? Vec2(0, 1) : lineAlign));
}

Text& TextLook::AddTo(Node& node) const {
  Text& text = node.Add<Text>(style);
  text.SetColor(color);
  return text;
}

// The style passed in supplies the defaults. Only align, gradient and color take the prefix: with
// label- the text reads label-color, which leaves the plain color on the same element to
// ReadImage.
TextLook ReadTextLook(const Markup& markup, std::string_view prefix, TextStyle style) {
  const auto prefixed = [&](const char* name) { return std::string(prefix) + name; };
  style.size = markup.Float("font-size", style.size);
  style.minSize = markup.Float("min-font-size", style.minSize);
  style.typeface = markup.Enum("typeface", {{"sans", Typeface::Sans}, {"serif", Typeface::Serif}}, style.typeface);
  style.bold = markup.Bool("bold", style.bold);
  style.italic = markup.Bool("italic", style.italic);
  style.rich = markup.Bool("rich", style.rich);
  style.wrap = markup.Bool("wrap", style.wrap);
  style.fit = markup.Enum("fit",
                          {{"shrink", TextFit::Shrink},
                           {"ellipsis", TextFit::Ellipsis},
                           {"shrink-cut", TextFit::ShrinkThenCut},
                           {"overflow", TextFit::Overflow}},
                          style.fit);
  style.lineSpacing = markup.Float("line-spacing", style.lineSpacing);
  style.pictureFont = markup.Resource<PictureFont>("font");
  style.align = ReadPoint(markup, prefixed("align"), style.align);
  // The gradient and the shadow replace those of the passed style even when they are not written:
  // the gradient becomes white and the shadow clear with no offset.
  std::tie(style.top, style.bottom) = ReadGradient(markup, prefixed("gradient"));
  std::tie(style.shadow, style.shadowColor) = ReadNumbersAndColour(markup, "shadow", 2);
  // Only a width above 0 replaces the outline that the passed style brings.
  if (const auto [width, colour] = ReadNumbersAndColour(markup, "outline", 1); width.x > 0) {
    style.outline = width.x;
    style.outlineColor = colour;
  }
  return {style, markup.Colour(prefixed("color"))};
}

bool HasWords(const Markup& markup) { return markup.Has("key") || markup.Has("text") || !markup.Content().empty(); }

void ReadWords(Text& text, const Markup& markup) {
  // The text attribute goes before the element's content. A backslash followed by n, written as
  // two characters in the markup, becomes a real line break.
  text.SetText(ReplaceAll(markup.String("text", markup.Content()), "\\n", "\n"));
  if (const std::string key = markup.String("key"); !key.empty()) text.SetKey(key);
}

void ReadTouch(Node& node, const Markup& markup) {
  // A node that already has a Control, such as an input field, gets no Button on top, and its tap,
  // press-scale and sound attributes are not read here.
  if (markup.Has("tap") && !node.Peek<Control>()) {
    Button& button = node.Add<Button>();
    button.handler = ReadHandler(markup, "tap");
    button.SetPressScale(markup.Float("press-scale", 1));
    button.SetClickSound(markup.Bool("sound", true));
  }
  // Applied only when written, so that the choice made by ReadBackground stands otherwise.
  // Touchable is set on each call and defaults to true.
  if (markup.Has("hit")) node.Need<UiRect>().SetStopsTouches(markup.Bool("hit"));
  SetTouchable(node, markup.Bool("touchable", true));
}

}  // namespace ZUVI
