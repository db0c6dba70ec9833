// What sheets may write beyond the SVG that the renderer knows.
#pragma once

#include <optional>
#include <string_view>

#include "engine/content/format/xml.h"

namespace ZUVI::tools {

/// An `<image>` whose link starts so shows the emoji that follows.
inline constexpr std::string_view kEmojiScheme = "emoji:";

/// The gradient element for "linear(...)" or "radial(...)"; nothing for any other value.
std::optional<XmlNode> QuickGradient(std::string_view value, const SourcePlace& place);

/// Rewrites the tree in elements that the renderer draws, and fails on one that it would skip in silence.
void ExpandShorthand(XmlNode& node);

}  // namespace ZUVI::tools
