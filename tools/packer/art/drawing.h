// One picture of a sheet as plain SVG that stands alone: with all that it refers to, and nothing else.
#pragma once

#include <array>
#include <string>

#include "tools/packer/art/sheet_library.h"

namespace ZUVI::tools {

struct Drawing {
  /// Elements that fill 0,0 to `size`.
  std::string body;
  std::array<float, 2> size{};
  /// The `slice`, `pivot`, `scale` and `tile` that the picture was given.
  XmlNode settings;

  /// A document of `columns` by `rows` pixels that shows the stripe of `width` which starts at `left`.
  std::string ToSvg(float left, float width, int columns, int rows) const;
};

/// `scope` stands in for the item's own.
Drawing Assemble(const SheetLibrary& library, const SheetItem& item, const Scope& scope);

}  // namespace ZUVI::tools
