// A text broken into lines of placed glyphs.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/text_block.h"

using PangoFont = struct _PangoFont;

namespace ZUVI {

/// Text is shaped at this size and then scaled, which is exact without hinting and loads each font only once.
inline constexpr float kShapingSize = 64;

struct TextLayout {
  /// Shares of the font size: the height of a line, and how far below its top the baseline centres the capitals.
  static constexpr float kLineHeight = 1.25f;
  static constexpr float kBaseline = 0.965f;

  struct Glyph {
    /// From the start of the baseline, y up. For a picture, the middle of its left edge.
    Vec2 position;
    float advance = 0;
    std::optional<Color> color;
    /// At `kShapingSize`, or as much larger as a size tag asks. It lives as long as the thread.
    PangoFont* font = nullptr;
    std::uint32_t index = 0;
    /// An emoji: it has colours of its own.
    bool colorful = false;
    /// Takes the place of the font, and is drawn `advance` wide.
    Picture picture;
  };

  /// A place for the caret.
  struct Stop {
    std::size_t index;
    float x;
  };

  struct Line {
    std::vector<Glyph> glyphs;
    /// Never empty.
    std::vector<Stop> stops;
    float width = 0;
    /// The largest on the line.
    float fontSize = 0;
    /// Downwards from the top of the text.
    float top = 0;
  };

  /// Never empty.
  std::vector<Line> lines;
  Vec2 size{0};
  float fontSize = 0;

  /// Sets the lines' tops and the size. `pitch` is the distance between lines as a share of their font size.
  void Stack(float pitch);
};

/// What one layout is asked for, beyond its text and style.
struct LayoutLimits {
  float fontSize;
  float width = TextBlock::kUnbounded;
  /// Lets a word that is wider than a line stick out instead of breaking it.
  bool keepWords = false;
  /// Above 0, the text ends in an ellipsis after so many lines.
  int maxLines = 0;
};

/// Recent layouts are remembered, so that asking again is cheap.
std::shared_ptr<const TextLayout> LayOutText(std::string_view text, const TextStyle& style, const LayoutLimits& limits);

}  // namespace ZUVI
