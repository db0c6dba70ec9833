// The dragon's long body: its segments follow the way its head has flown, each a fixed distance further back, so
// the whole body winds along the head's flight. A head that freezes holds the body where it is.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "base/math.h"
#include "engine/scene/component.h"

namespace ZUVI {

class Markup;

/// `<script class="DragonSpine" segments="Body" spacing="0.3"/>` on the head: its children named "Body0", "Body1"...
/// are the segments, from the neck to the tail. The head flies in its parent's frame, and so does the body.
class DragonSpine : public Component {
 public:
  void Read(const Markup& markup);

  /// The point `distance` back along the flown way, in the parent's frame, and the heading there in degrees. Before
  /// the head has flown so far, the way goes on straight behind where it began.
  struct Place {
    Vec3 point{0};
    float heading = 0;
  };
  Place PlaceAt(float distance) const;
  /// Forgets the flown way: the body lies straight behind the head again.
  void Straighten();

  std::string segmentPrefix = "Body";
  float spacing = 0.3f;
  /// A head that moves further than this in one frame has jumped to a new start, not flown there.
  float jump = 2.0f;

 private:
  void OnStarted() override;
  void OnLateUpdate() override;
  void Follow();

  /// The flown way, newest first, in the parent's frame: a ring that forgets its oldest points, so that a flight
  /// allocates nothing. It holds ten points for each segment's spacing and more.
  static constexpr std::size_t kTrail = 512;
  std::size_t Count() const { return count_; }
  const Vec3& Point(std::size_t age) const { return trail_[(newest_ + kTrail - age) % kTrail]; }
  void Push(const Vec3& point);

  std::array<Vec3, kTrail> trail_{};
  std::size_t newest_ = 0, count_ = 0;
  std::vector<Ref<Node>> segments_;
};

}  // namespace ZUVI
