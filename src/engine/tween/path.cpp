/*
 * Walks a node along a curve at an even speed. The constructor of `Path` measures the curve once
 * into a table of running distances; `At` searches that table to turn a part of the length into a
 * place on the curve. The tween then moves the node, turns it if asked and reports way points, in
 * that order.
 */
#include "engine/tween/path.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/world.h"
#include "engine/tween/tweens.h"

namespace ZUVI {

Path::Path(std::vector<Vec3> points, bool straight) : points_(std::move(points)), straight_(straight) {
  if (points_.empty()) throw std::invalid_argument("a path needs a point");
  // A single point gives no samples: the table holds just 0, and `At` returns that point without
  // calling `Curve`.
  const int samples = (WayPointCount() - 1) * kSamplesPerSegment;
  distances_.reserve(samples + 1);
  distances_.push_back(0);
  Vec3 last = points_.front();
  for (int sample = 1; sample <= samples; ++sample) {
    const Vec3 point = Curve(static_cast<float>(sample) / kSamplesPerSegment);
    distances_.push_back(distances_.back() + glm::distance(std::exchange(last, point), point));
  }
}

Vec3 Path::Curve(float place) const {
  // The last place belongs to the last segment: with 3 points, place 2 is segment 1 at t = 1.
  const int segment = std::min(static_cast<int>(place), WayPointCount() - 2);
  const float t = place - static_cast<float>(segment);
  const Vec3& from = points_[segment];
  const Vec3& to = points_[segment + 1];
  if (straight_) return Lerp(from, to, t);
  // The ends go on in a straight line.
  const Vec3 before = segment > 0 ? points_[segment - 1] : 2.0f * from - to;
  const Vec3 after = segment + 2 < WayPointCount() ? points_[segment + 2] : 2.0f * to - from;
  return from + 0.5f * t *
                    (to - before +
                     t * (2.0f * before - 5.0f * from + 4.0f * to - after + t * (3.0f * (from - to) + after - before)));
}

Vec3 Path::At(float fraction) const {
  const float distance = Clamp01(fraction) * length();
  // Finds the first sample strictly beyond the distance, so the division below is never by zero,
  // even where points coincide. At the full length there is none, and the last point is returned
  // exactly.
  const auto next = std::ranges::upper_bound(distances_, distance);
  if (next == distances_.end()) return points_.back();
  // With distances 0, 1, 3 and a distance of 2, `next` is sample 2 and `between` is 0.5, which
  // gives place 0.15.
  const float between = (distance - next[-1]) / (next[0] - next[-1]);
  return Curve((static_cast<float>(next - distances_.begin() - 1) + between) / kSamplesPerSegment);
}

float Path::FractionOf(int wayPoint) const {
  // Way points fall on every tenth sample, so their distances are read without a search.
  if (length() > 0) return distances_.at(wayPoint * kSamplesPerSegment) / length();
  return wayPoint == 0 ? 0 : 1;
}

namespace {

class PathTween : public RunningTween {
 public:
  PathTween(Node& node, Path path, float seconds, PathOptions options)
      : RunningTween(node, seconds), node_(node), path_(std::move(path)), options_(options) {}

 private:
  float Begin() override { return path_.length(); }

  void Apply(float t) override {
    const Vec3 position = path_.At(t);
    options_.space == Space::Local ? node_.SetPosition(position) : node_.SetWorldPosition(position);
    if (options_.facing != Facing::Unchanged) {
      const float ahead = t + options_.lookAhead;
      // Near the end there is no point ahead, so the direction comes from the last stretch of the
      // path.
      Face(ahead <= 1 ? path_.At(ahead) - position : path_.At(1) - path_.At(1 - options_.lookAhead));
    }
    // An ease may overshoot, but way points lie within 0..1.
    if (on_way_point_) ReportWayPoints(Clamp01(t));
  }

  void SetWayPointCall(std::function<void(int)> call) override { on_way_point_ = std::move(call); }

  void Face(const Vec3& direction) {
    // Without movement there is no direction to normalize, so the rotation stays.
    if (direction == Vec3(0)) return;
    const float axis = options_.facing == Facing::Left ? 180 : options_.facing == Facing::Up ? 90 : 0;
    const Quat rotation = options_.facing == Facing::Forward ? LookRotation(glm::normalize(direction))
                                                             : AngleAxis(AngleOf(Vec2(direction)) - axis, kForward);
    options_.space == Space::Local ? node_.SetRotation(rotation) : node_.SetWorldRotation(rotation);
  }

  void ReportWayPoints(float t) {
    // A loop has gone back: the points ahead are to be reached again.
    while (next_way_point_ > 0 && path_.FractionOf(next_way_point_ - 1) > t) --next_way_point_;
    // A long frame may pass several points, and a call may kill the tween, hence the check before
    // each. The index moves on before the call runs.
    while (IsAlive() && next_way_point_ < path_.WayPointCount() && path_.FractionOf(next_way_point_) <= t) {
      on_way_point_(next_way_point_++);
    }
  }

  Node& node_;
  Path path_;
  PathOptions options_;
  std::function<void(int)> on_way_point_;
  int next_way_point_ = 0;
};

}  // namespace

Tween FollowPath(Node& node, std::vector<Vec3> points, float seconds, PathOptions options) {
  // Built before the tween is added, so that an empty list throws with nothing started.
  Path path(std::move(points), options.straight);
  return Service<Tweens>()
      .Add(std::make_unique<PathTween>(node, std::move(path), seconds, options))
      .Eased(Ease::Linear);
}

}  // namespace ZUVI
