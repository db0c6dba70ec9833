// A text with its tags taken out and turned into spans.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"

namespace ZUVI {

struct RichText {
  /// Reaches from byte `begin` to the next span.
  struct Span {
    std::size_t begin = 0;
    std::optional<Color> color;
    std::optional<float> size;
    bool bold = false;
    bool italic = false;
  };

  /// Well-formed UTF-8 without NULs, whatever came in.
  std::string shown;
  /// Never empty.
  std::vector<Span> spans;

  RichText(std::string_view text, bool hasTags);

  const Span& SpanAt(std::size_t index) const;
};

}  // namespace ZUVI
