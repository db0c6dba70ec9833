// A text of extruded letters, which can turn one after the other.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/sorted_visual.h"

namespace ZUVI {

/// Bold, lit like any mesh, and centred on its node.
class SolidText : public SortedVisual {
 public:
  /// In the node's units: the font size, and the thickness of the letters.
  float size = 24;
  float depth = 6;
  /// Added after lighting, to every letter alike.
  Color emission = kClear;

  const std::string& text() const { return text_; }
  void SetText(std::string_view text);

  /// After `delay` game seconds, each letter in its turn goes once round its upright axis.
  void TurnLetters(float delay, float degreesPerSecond);

  bool IsSolid(float opacity) const override { return color().a * opacity >= 1; }
  void Draw(DrawList& list, const Mat4& world, float opacity) override;

 private:
  struct Letter {
    std::shared_ptr<const Mesh> mesh;
    /// In font sizes.
    Vec2 centre;
  };

  void BuildLetters();

  std::string text_;
  std::optional<std::vector<Letter>> letters_;
  double turn_starts_at_ = 0;
  float turn_speed_ = 0;
};

}  // namespace ZUVI
