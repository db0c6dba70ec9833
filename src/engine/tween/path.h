// A curve through way points that can be walked at an even speed.
#pragma once

#include <vector>

#include "base/math.h"

namespace ZUVI {

class Path {
 public:
  /// A Catmull-Rom curve unless `straight`. Throws std::invalid_argument without points.
  explicit Path(std::vector<Vec3> points, bool straight = false);

  /// The point at this part of the length; `fraction` is clamped to 0..1.
  Vec3 At(float fraction) const;
  /// The part of the length at which a way point lies.
  float FractionOf(int wayPoint) const;
  float length() const { return distances_.back(); }
  int WayPointCount() const { return static_cast<int>(points_.size()); }

 private:
  static constexpr int kSamplesPerSegment = 10;

  /// `place` counts segments: 1.5 is half-way from the second point to the third.
  Vec3 Curve(float place) const;

  std::vector<Vec3> points_;
  bool straight_;
  /// From the start to each sample.
  std::vector<float> distances_;
};

}  // namespace ZUVI
