// Readers for the groups of attributes that several user-interface elements share.
#pragma once

#include <string_view>

#include "engine/content/markup.h"
#include "engine/ui/handlers.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"

namespace ZUVI {

/// "top-left" and the like, or "x y" from 0 to 1.
Vec2 ReadPoint(const Markup& markup, std::string_view name, Vec2 fallback);
Insets ReadInsets(const Markup& markup, std::string_view name);
/// "w h" or one value for both, each a number, "auto" or "fill". Leaves them as they are when it is absent.
void ReadExtents(const Markup& markup, std::string_view name, Extent& width, Extent& height);
NamedHandler ReadHandler(const Markup& markup, std::string_view name);

/// Size, place and clipping. The extents are the element's defaults.
UiRect& ReadRect(Node& node, const Markup& markup, Extent width, Extent height);
Image& ReadImage(Node& node, const Markup& markup);
/// An image that stops touches, if the element has a picture or a colour.
void ReadBackground(Node& node, const Markup& markup);
/// `kind` is "row", "column", "grid" or "none".
void ReadLayout(Node& node, const Markup& markup, std::string_view kind, Vec2 lineAlign = Vec2(0.5f));

struct TextLook {
  TextStyle style;
  Color color;

  Text& AddTo(Node& node) const;
};

/// `prefix` goes before "color", "gradient" and "align", which on a control belong to the control itself.
TextLook ReadTextLook(const Markup& markup, std::string_view prefix, TextStyle defaults = {.fit = TextFit::Shrink});
bool HasWords(const Markup& markup);
/// `key`, `text` or the element's content.
void ReadWords(Text& text, const Markup& markup);

/// `hit`, `touchable` and `tap`. Comes last, because it depends on what the element has become.
void ReadTouch(Node& node, const Markup& markup);

}  // namespace ZUVI
