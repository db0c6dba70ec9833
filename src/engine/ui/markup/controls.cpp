// The elements that the player operates, and the children that each makes for itself.
#include "base/text.h"
#include "engine/ui/markup/attributes.h"
#include "engine/ui/ui.h"

namespace ZUVI {
namespace {

constexpr Vec2 kLeft{0, 0.5f};
constexpr Vec2 kFieldSize{320, 56};
constexpr Vec2 kBarSize{320, 28};
constexpr float kArrowSize = 28;
constexpr float kIconGap = 8;

// Shared start of the controls: rectangle, background, then the control itself. Click sound,
// greying out and interaction are on unless the element turns them off. The extents are defaults
// that the markup can replace.
template <class T>
T& ReadControl(Node& node, const Markup& markup, Extent width, Extent height) {
  ReadRect(node, markup, width, height);
  ReadBackground(node, markup);
  T& control = node.Add<T>();
  control.SetClickSound(markup.Bool("sound", true));
  control.SetGreysOut(markup.Bool("grey", true));
  control.SetInteractable(markup.Bool("interactable", true));
  return control;
}

/// A child that shows the picture of `attribute`, at its own size unless `sizeAttribute` says otherwise.
Node* AddPart(Node& parent, std::string name, const Markup& markup, std::string_view attribute,
              std::string_view sizeAttribute, Placement placement = {.width = Sizing::Auto, .height = Sizing::Auto}) {
  // `placement` is a copy, so the sizes read here apply to this part alone.
  ReadExtents(markup, sizeAttribute, placement.width, placement.height);
  const Picture picture = markup.Resource<Picture>(attribute);
  // Without the attribute no node is made, and callers use the null result to leave out whatever
  // depends on the part.
  if (!markup.Has(attribute)) return nullptr;
  Node& part = AddBox(parent, std::move(name), placement);
  Image& image = part.Add<Image>(picture);
  image.SetArea(markup.Area());
  // A sliced picture may stretch to any shape; others keep their proportions.
  image.SetKeepAspect(!picture.IsSliced());
  return &part;
}

/// Lines up a button's or toggle's box, icon and label. The children that the element lists itself stay free.
void FinishFace(Node& node, const Markup& markup) {
  enum class Side { Left, Right, Top };
  const Side side =
      markup.Enum("icon-side", {{"left", Side::Left}, {"right", Side::Right}, {"top", Side::Top}}, Side::Left);
  const TextLook look = ReadTextLook(markup, "text-");
  const std::string labelName = markup.String("label", "Text");
  const Insets padding = ReadInsets(markup, "padding");
  const float gap = markup.Float("gap", kIconGap);
  const bool boxed = markup.Has("box");
  // A box with words starts at the left edge, as in a list of check boxes; a box alone, or a face
  // without one, is centred at (0.5, 0.5). "align" overrides both.
  const Vec2 align = ReadPoint(markup, "align", boxed && HasWords(markup) ? kLeft : Vec2(0.5f));

  // Taken before any part is added: it tells the listed children from the made ones, both in the
  // count and in the loop below.
  const std::vector<Ref<Node>> listed = node.ChildList();
  // The check is a child of the box, so "check" without "box" makes nothing. Its placement is the
  // default one, not the Auto size that the box and the icon get.
  if (Node* box = AddPart(node, "Box", markup, "box", "box-size"))
    AddPart(*box, "Check", markup, "check", "check-size", {});
  AddPart(node, "Icon", markup, "icon", "icon-size");
  if (HasWords(markup)) {
    Text& label = look.AddTo(AddBox(node, labelName, {.width = Sizing::Auto, .height = Sizing::Auto}));
    ReadWords(label, markup);
    // The control is told of its label here, because it was created before the label existed.
    node.Need<Control>().SetLabel(label);
  }

  // Only a face with parts of its own gets a layout. Two listed children and an icon make 3 > 2;
  // two listed children alone leave the node without one, and their rectangles are not made
  // floating.
  if (node.ChildCount() > std::ssize(listed)) {
    // The parts are made in the order box, icon, label whatever the side. Left and right share the
    // Row direction and differ only in the second argument.
    Layout& layout = node.Add<LineLayout>(
        side == Side::Top ? LineLayout::Direction::Column : LineLayout::Direction::Row, side == Side::Right);
    layout.SetPadding(padding);
    layout.SetGap(gap);
    layout.SetAlign(align);
    for (const Ref<Node>& child : listed) {
      // Floating takes the child out of the line, so it does not push the icon and label aside.
      if (UiRect* rect = child->Peek<UiRect>()) rect->SetFloating(true);
      // Children named "On" and "Off" keep their place in the order, while the others move in
      // front of the parts just made.
      if (child->name() != "On" && child->name() != "Off") child->MoveToFront();
    }
  }
  ReadTouch(node, markup);
}

/// One that shows nothing of its own is an area to tap, and covers its parent.
Sizing FaceSizing(const Markup& markup) {
  // A colour alone does not count as showing something, so a button with just "color" fills its
  // parent, while one with "icon" is Auto.
  const bool shows = HasWords(markup) || markup.Has("picture") || markup.Has("icon") || markup.Has("box");
  return shows ? Sizing::Auto : Sizing::Fill;
}

void ReadButton(Node& node, const Markup& markup) {
  Button& button = ReadControl<Button>(node, markup, FaceSizing(markup), FaceSizing(markup));
  button.handler = ReadHandler(markup, "tap");
  // Read only when present, so that the control otherwise keeps its own default.
  if (markup.Has("press-scale")) button.SetPressScale(markup.Float("press-scale"));
  button.pictures = {.normal = markup.Resource<Picture>("picture"),
                     .hover = markup.Resource<Picture>("hover-picture"),
                     .pressed = markup.Resource<Picture>("pressed-picture"),
                     .disabled = markup.Resource<Picture>("disabled-picture")};
}

void ReadToggle(Node& node, const Markup& markup) {
  Toggle& toggle = ReadControl<Toggle>(node, markup, FaceSizing(markup), FaceSizing(markup));
  // "tap" wins when both attributes are given; "change" is read only without it.
  toggle.handler = ReadHandler(markup, markup.Has("tap") ? "tap" : "change");
  if (markup.Has("press-scale")) toggle.SetPressScale(markup.Float("press-scale"));
  toggle.SetGroup(markup.String("group"), markup.Bool("allow-off"));
  // The handler is already in place, so the starting state goes in through the silent setter.
  toggle.SetOnSilently(markup.Bool("on"));
  // The off look takes the plain "picture" and "text-color", the on look their "on-" counterparts.
  Toggle::Look look{.onPicture = markup.Resource<Picture>("on-picture"),
                    .offPicture = markup.Resource<Picture>("picture"),
                    .offText = markup.Colour("text-color")};
  // Without "on-text-color" the look keeps the default of `onText`.
  if (markup.Has("on-text-color")) look.onText = markup.Colour("on-text-color");
  toggle.SetLook(std::move(look));
}

// Shared by the progress bar and the slider. The child must be called "Fill", because ReadSlider
// finds it by that name. The label is made only when there are words.
ProgressBar& ReadBar(Node& node, const Markup& markup) {
  Image& fill =
      AddBox(node, "Fill", {.margin = ReadInsets(markup, "padding")}).Add<Image>(markup.Resource<Picture>("bar"));
  fill.SetArea(markup.Area());
  fill.SetSolid(true);
  fill.SetColor(markup.Colour("bar-color"));
  const TextLook look = ReadTextLook(markup, "text-", {.wrap = false, .fit = TextFit::Shrink});
  if (HasWords(markup)) ReadWords(look.AddTo(AddBox(node, markup.String("label", "Text"))), markup);
  // The attribute says where the bar grows to, the enum the side it grows from: "right" gives
  // Fill::Left and "up" gives Fill::Bottom.
  return node.Add<ProgressBar>(markup.Enum(
      "direction", {{"right", Fill::Left}, {"left", Fill::Right}, {"up", Fill::Bottom}, {"down", Fill::Top}},
      Fill::Left));
}

void ReadProgress(Node& node, const Markup& markup) {
  ReadRect(node, markup, kBarSize.x, kBarSize.y);
  ReadBackground(node, markup);
  ReadBar(node, markup).SetValue(markup.Float("value"));
}

void ReadSlider(Node& node, const Markup& markup) {
  Slider& slider = ReadControl<Slider>(node, markup, kBarSize.x, kBarSize.y);
  ReadBar(node, markup);
  // ReadBar has to run first, since it makes the "Fill" that the handle hangs from.
  if (Node* handle = AddPart(node.At("Fill"), "Handle", markup, "handle", "handle-size")) {
    handle->Need<UiRect>().SetStopsTouches(true);
  }
  // Whole numbers and range are set before the value, so that it is set under the limits it has to
  // keep. The upper end is 1 unless "max" is given.
  slider.SetWholeNumbers(markup.Bool("whole"));
  slider.SetRange(markup.Float("min"), markup.Float("max", 1));
  slider.SetValueSilently(markup.Float("value"));
  slider.handler = ReadHandler(markup, "change");
}

void ReadInput(Node& node, const Markup& markup) {
  InputField& field = ReadControl<InputField>(node, markup, kFieldSize.x, kFieldSize.y);
  const bool multiline = markup.Bool("multiline");
  // Typed text is not read as rich text. Several lines wrap and align to (0, 1); a single line
  // does not wrap and aligns to the left middle.
  TextLook look =
      ReadTextLook(markup, "text-", {.rich = false, .wrap = multiline, .align = multiline ? Vec2(0, 1) : kLeft});
  // Text, caret and placeholder all sit in this clipped area, so long text does not run out over
  // the padding.
  Node& area = AddBox(node, "Area", {.margin = ReadInsets(markup, "padding")});
  SetClipping(area, true);
  field.SetLabel(look.AddTo(AddBox(area, "Text")));
  Image& caret = AddBox(area, "Caret", {.width = 0, .height = 0}).Add<Image>();
  caret.SetSolid(true);
  caret.SetColor(look.color);

  // The look is changed only now, after the text and the caret have used it. The placeholder takes
  // the text colour at alpha 0.5 unless it has a colour of its own.
  look.style.fit = TextFit::Shrink;
  look.color = markup.Colour("placeholder-color", look.color.WithAlpha(0.5f));
  Text& placeholder = look.AddTo(AddBox(area, "Placeholder"));
  placeholder.SetText(markup.String("placeholder"));
  if (markup.Has("placeholder-key")) placeholder.SetKey(markup.String("placeholder-key"));

  using Type = InputField::Type;
  field.SetType(markup.Enum("type",
                            {{"text", Type::Text},
                             {"password", Type::Password},
                             {"digits", Type::Digits},
                             {"alphanumeric", Type::Alphanumeric}},
                            Type::Text));
  // Type, lines and length are set before the text, and the handlers after it.
  field.SetMultiline(multiline);
  field.SetMaxLength(markup.Int("max-length"));
  field.SetReadOnly(markup.Bool("read-only"));
  field.SetTextSilently(markup.String("text"));
  field.handler = ReadHandler(markup, "change");
  field.submitHandler = ReadHandler(markup, "submit");
  field.endEditHandler = ReadHandler(markup, "end-edit");
}

void ReadDropdown(Node& node, const Markup& markup) {
  Dropdown& dropdown = ReadControl<Dropdown>(node, markup, kFieldSize.x, kFieldSize.y);
  // A scale of 1 keeps the field at its full size while it is pressed.
  dropdown.SetPressScale(1);
  Insets padding = ReadInsets(markup, "padding");
  const Placement arrow{.width = kArrowSize, .height = kArrowSize, .anchor = {1, 0.5f}, .margin = padding};
  // Only a dropdown with an arrow makes room for it: a right padding of 10 becomes 10 + 28 + 8 =
  // 46 for the label. The arrow's own placement was built before this and keeps the 10.
  if (AddPart(node, "Arrow", markup, "arrow", "arrow-size", arrow)) padding.right += kArrowSize + kIconGap;
  const TextLook look = ReadTextLook(markup, "text-", {.wrap = false, .fit = TextFit::Shrink, .align = kLeft});
  dropdown.SetLabel(look.AddTo(AddBox(node, markup.String("label", "Text"), {.margin = padding})));

  // The right side is complete before it is assigned, so row height and visible rows can fall back
  // on the values that the look still holds.
  dropdown.look = {.list = markup.Resource<Picture>("list-picture"),
                   .row = markup.Resource<Picture>("row-picture"),
                   .chosenRow = markup.Resource<Picture>("chosen-picture"),
                   .rowHeight = markup.Float("row-height", dropdown.look.rowHeight),
                   .visibleRows = markup.Int("visible-rows", dropdown.look.visibleRows)};
  // Empty pieces are dropped, so "Low||High" gives two options. They come before the value, which
  // picks one of them.
  dropdown.SetOptions(SplitNonEmpty(markup.String("options"), "|"));
  dropdown.SetValueSilently(markup.Int("value"));
  dropdown.handler = ReadHandler(markup, "change");
}

// Button and toggle finish with FinishFace, which calls ReadTouch itself at its end; the others
// pass ReadTouch directly.
const bool kRegistered =
    RegisterNodeElement("button", ReadButton, FinishFace) && RegisterNodeElement("toggle", ReadToggle, FinishFace) &&
    RegisterNodeElement("progress", ReadProgress, ReadTouch) && RegisterNodeElement("slider", ReadSlider, ReadTouch) &&
    RegisterNodeElement("input", ReadInput, ReadTouch) && RegisterNodeElement("dropdown", ReadDropdown, ReadTouch);

}  // namespace
}  // namespace ZUVI
