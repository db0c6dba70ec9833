// A flat text in the world.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/sorted_visual.h"
#include "engine/render/text_block.h"

namespace ZUVI {

/// One unit to a logical pixel: scale the node to suit the camera. The style's `align` says which point of the text
/// lies on the node. Lines break only at line feeds.
class Label : public SortedVisual {
 public:
  const std::string& text() const { return block_.text(); }
  void SetText(std::string_view text) { block_.SetText(text); }
  const TextStyle& style() const { return block_.style(); }
  void SetStyle(const TextStyle& style) { block_.SetStyle(style); }

  /// In the node's own space.
  Rect Bounds() const {
    const Vec2 size = block_.PreferredSize();
    return {-size * style().align, size * (1.0f - style().align)};
  }

  void Draw(DrawList& list, const Mat4& world, float opacity) override {
    block_.Draw(list, world, Bounds(), {.color = color().WithAlpha(color().a * opacity)});
  }

 private:
  TextBlock block_;
};

}  // namespace ZUVI
