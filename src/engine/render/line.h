// A textured ribbon through a list of points: beams, bolts and trails.
#pragma once

#include <vector>

#include "engine/render/beat.h"
#include "engine/render/draw_list.h"
#include "engine/render/picture.h"
#include "engine/render/sorted_visual.h"

namespace ZUVI {

/// Always turns its face to the view. The picture's x runs along the line and repeats, also from an atlas.
class Line : public SortedVisual {
 public:
  std::vector<Vec3> points;
  /// Otherwise the points and the widths are in the node's own space.
  bool inWorldSpace = true;
  float startWidth = 1;
  float endWidth = 1;
  /// Multiplied by the line's colour.
  Color startColor;
  Color endColor;
  Blend blend = Blend::Normal;

  Picture picture;
  /// The part of the picture that is shown: a tiling of (1, 0.25) with an offset of (0, 0.5) is one row of four.
  Vec2 tiling{1};
  Vec2 offset{0};
  /// Above 0, the length that one picture covers, in place of `tiling.x`.
  float tileLength = 0;
  /// Slides the picture towards the end, so many times its length a second.
  Beat scroll;

  void SetEnds(const Vec3& start, const Vec3& end) { points.assign({start, end}); }
  void SetWidth(float width) { startWidth = endWidth = width; }

  void Draw(DrawList& list, const Mat4& world, float opacity) override;
};

}  // namespace ZUVI
