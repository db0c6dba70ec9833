/*
 * Records the head's positions in a ring and, at each late update, sets the segments at even
 * distances back along that way. Straighten cuts the record down to the head's present position,
 * Push adds to it, and Follow reads it through PlaceAt. The record is kept in the parent's frame,
 * so Follow converts each place to world space.
 */
#include "fish/bosses/dragon_spine.h"

#include <algorithm>
#include <cmath>

#include "engine/content/markup.h"
#include "engine/content/script.h"
#include "engine/scene/node.h"

namespace ZUVI {

void DragonSpine::Read(const Markup& markup) {
  segmentPrefix = markup.String("segments", segmentPrefix);
  spacing = markup.Float("spacing", spacing);
}

void DragonSpine::OnStarted() {
  segments_.clear();
  // The numbers must run from 0 without a gap: with Body0, Body1 and Body3, only the first two
  // join the body.
  for (int i = 0;; ++i) {
    const Ref<Node> segment = node().Find(segmentPrefix + std::to_string(i));
    if (!segment) break;
    segments_.push_back(segment);
  }
  Straighten();
  Follow();
}

void DragonSpine::Straighten() {
  count_ = 0;
  Push(node().position());
}

void DragonSpine::Push(const Vec3& point) {
  newest_ = (newest_ + 1) % kTrail;
  trail_[newest_] = point;
  count_ = std::min(count_ + 1, kTrail);
}

DragonSpine::Place DragonSpine::PlaceAt(float distance) const {
  if (Count() == 0) return {};
  float left = distance;
  // With points at x = 1.0, 0.8 and 0.5, a distance of 0.3 uses up the first stretch of 0.2 and
  // ends 0.1 into the second, at x = 0.7.
  for (std::size_t i = 1; i < Count(); ++i) {
    const Vec3 ahead = Point(i - 1), behind = Point(i);
    const float step = glm::distance(ahead, behind);
    if (step <= 0) continue;
    const Vec3 along = (ahead - behind) / step;
    if (left <= step) return {ahead - along * left, glm::degrees(std::atan2(along.y, along.x))};
    left -= step;
  }
  // Past the flown way the body goes on straight, the way the last stretch pointed.
  Vec3 along(1, 0, 0);
  for (std::size_t i = Count() - 1; i > 0; --i) {
    const Vec3 step = Point(i - 1) - Point(i);
    if (glm::length(step) > 1e-5f) {
      along = glm::normalize(step);
      break;
    }
  }
  return {Point(Count() - 1) - along * left, glm::degrees(std::atan2(along.y, along.x))};
}

void DragonSpine::OnLateUpdate() {
  const Vec3 head = node().position();
  if (Count() == 0 || glm::distance(head, Point(0)) > jump) {
    Straighten();
  } else if (glm::distance(head, Point(0)) > spacing * 0.1f) {
    Push(head);
    // What lies beyond the tail is no longer needed.
    const float reach = spacing * static_cast<float>(segments_.size() + 2);
    float length = 0;
    for (std::size_t i = 1; i < Count(); ++i) {
      length += glm::distance(Point(i - 1), Point(i));
      if (length > reach) {
        count_ = i + 1;
        break;
      }
    }
  }
  Follow();
}

void DragonSpine::Follow() {
  const Node* frame = node().parent();
  if (!frame) return;
  const Quat turn = frame->WorldRotation();
  for (std::size_t i = 0; i < segments_.size(); ++i) {
    // A lost segment keeps its index, so those behind it do not move up.
    if (!segments_[i]) continue;
    const Place place = PlaceAt(spacing * static_cast<float>(i + 1));
    segments_[i]->SetWorldPosition(frame->ToWorld(place.point));
    segments_[i]->SetWorldRotation(turn * AngleAxis(place.heading, kForward));
  }
}

ZUVI_SCRIPT(DragonSpine)

}  // namespace ZUVI
