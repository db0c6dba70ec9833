// The tweens that change one property of a node or a visual.
#include <cmath>
#include <numbers>

#include "engine/scene/visual.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"

namespace ZUVI {
namespace {

/// `begin(from)` fills in the starting value and returns the distance; `apply(from, t)` shows the tween at `t`.
template <class Value, class BeginCall, class ApplyCall>
Tween Run(const Object& target, float seconds, BeginCall begin, ApplyCall apply, const Node* node = nullptr) {
  // Keeps the starting value between the calls: `Begin` fills `from`, and `Apply` works from it
  // rather than from the last frame's result, so rounding does not pile up.
  struct Running : RunningTween {
    Running(const Object& target, float seconds, BeginCall begin, ApplyCall apply)
        : RunningTween(target, seconds), begin(std::move(begin)), apply(std::move(apply)) {}
    float Begin() override { return begin(from); }
    void Apply(float t) override { apply(from, t); }

    BeginCall begin;
    ApplyCall apply;
    Value from{};
  };
  auto running = std::make_unique<Running>(target, seconds, std::move(begin), std::move(apply));
  // Ties a visual's tween to its node as well, since the target passed above is the visual itself.
  if (node) running->CountFor(*node);
  return Service<Tweens>().Add(std::move(running));
}

/// Unclamped, and exact at both ends.
template <class Value, class Fraction>
Value Between(const Value& from, const Value& to, Fraction t) {
  // Adding the difference back can miss `to` by a rounding error, hence the separate case. An
  // overshooting ease goes past the goal: from 0 to 10, t = 1.1 gives 11.
  return t == 1 ? to : from + (to - from) * t;
}

Vec3 PositionIn(const Node& node, Space space) {
  return space == Space::Local ? node.position() : node.WorldPosition();
}
Quat RotationIn(const Node& node, Space space) {
  return space == Space::Local ? node.rotation() : node.WorldRotation();
}

void SetRotationIn(Node& node, Space space, const Quat& rotation) {
  space == Space::Local ? node.SetRotation(rotation) : node.SetWorldRotation(rotation);
}

/// Moves along `axes` only, so that tweens of the others can run beside it.
Tween Move(Node& node, Vec3 goal, glm::bvec3 axes, bool relative, float seconds, Space space) {
  return Run<Vec3>(
      node, seconds,
      [=, &node](Vec3& from) {
        from = PositionIn(node, space);
        // Measures the chosen axes alone: a move of x from 0 to 3 is 3 long, however far y is from
        // the goal's unused 0.
        return glm::length((relative ? goal : goal - from) * Vec3(axes));
      },
      [=, &node](const Vec3& from, float t) {
        const Vec3 moved = Between(from, relative ? from + goal : goal, t);
        // Reads the position afresh, so the axes left out keep what other tweens have just
        // written. Using `from` for them would undo that.
        const Vec3 position = glm::mix(PositionIn(node, space), moved, axes);
        space == Space::Local ? node.SetPosition(position) : node.SetWorldPosition(position);
      });
}

/// `goal()` is asked when the tween begins.
template <class Goal>
Tween Turn(Node& node, Goal goal, float seconds, Space space) {
  using Ends = std::pair<Quat, Quat>;
  return Run<Ends>(
      node, seconds,
      [=, &node](Ends& ends) {
        ends = {RotationIn(node, space), goal()};
        // The dot product of two unit quaternions is the cosine of half the angle between them:
        // 0.707 means 45 degrees, so a turn of 90. The absolute value is there because a
        // quaternion and its negative are the same rotation; the clamp keeps a rounding error
        // above 1 out of `acos`.
        return glm::degrees(2 * std::acos(Clamp01(std::abs(glm::dot(ends.first, ends.second)))));
      },
      [=, &node](const Ends& ends, float t) {
        // `slerp` takes the shorter way round. The end is set without it, so that the goal is met
        // exactly.
        SetRotationIn(node, space, t == 1 ? ends.second : glm::normalize(glm::slerp(ends.first, ends.second, t)));
      });
}

/// Adds a passing offset to whatever else moves the node.
class Disturbance : public RunningTween {
 public:
  using Offset = std::function<Vec3(float t)>;
  using Add = void (*)(Node& node, const Vec3& change);

  // Linear, so that the offset's own timing and the fade in `Apply` are not bent by the default
  // ease.
  static Tween Start(Node& node, float seconds, Offset offset, Add add) {
    return Service<Tweens>()
        .Add(std::make_unique<Disturbance>(node, seconds, std::move(offset), add))
        .Eased(Ease::Linear);
  }

  Disturbance(Node& node, float seconds, Offset offset, Add add)
      : RunningTween(node, seconds), node_(node), offset_(std::move(offset)), add_(add) {}

 private:
  // A nominal distance, because a movement that comes back has no goal to measure to.
  float Begin() override { return 1; }
  void Apply(float t) override {
    // The fade reaches 0 at t = 1, so the last step takes back what is still added.
    const Vec3 offset = offset_(t) * (1 - t);
    // Adds the change since the last frame, not the whole offset: offsets of 3 and then 1 add 3
    // and then -2. Other movement of the node is thus kept.
    add_(node_, offset - std::exchange(added_, offset));
  }
  // When the tween is cut short, subtracts the offset still in place.
  void Abandon() override { add_(node_, -added_); }

  Node& node_;
  Offset offset_;
  Add add_;
  Vec3 added_{0};
};

Disturbance::Offset Swings(Vec3 peak, int swings) {
  // At least one swing, which also keeps the divisor below at 0.5 or more.
  const auto count = static_cast<float>(std::max(1, swings));
  // Makes up for the fading that has happened by the first peak.
  const float boost = 1 / (1 - 0.5f / count);
  // Each swing is half a sine wave, so they alternate in direction. With 3 swings the boost is
  // 1.2, and after the fade the offsets at t = 1/6, 1/2 and 5/6 are 1, -0.6 and 0.2 times `peak`.
  return [=](float t) { return peak * boost * std::sin(t * count * std::numbers::pi_v<float>); };
}

void AddPosition(Node& node, const Vec3& change) { node.SetPosition(node.position() + change); }

}  // namespace

Tween MoveTo(Node& node, Vec3 position, float seconds, Space space) {
  return Move(node, position, {true, true, true}, false, seconds, space);
}

Tween MoveTo(Node& node, Vec2 position, float seconds, Space space) {
  return Move(node, {position, 0}, {true, true, false}, false, seconds, space);
}

Tween MoveXTo(Node& node, float x, float seconds, Space space) {
  return Move(node, {x, 0, 0}, {true, false, false}, false, seconds, space);
}

Tween MoveYTo(Node& node, float y, float seconds, Space space) {
  return Move(node, {0, y, 0}, {false, true, false}, false, seconds, space);
}

Tween MoveBy(Node& node, Vec3 offset, float seconds, Space space) {
  // Axes with a zero offset are left out: moving by (5, 0, 0) leaves y and z to other tweens.
  return Move(node, offset, glm::notEqual(offset, Vec3(0)), true, seconds, space);
}

Tween MoveBy(Node& node, Vec2 offset, float seconds, Space space) {
  return MoveBy(node, Vec3(offset, 0), seconds, space);
}

Tween RotateTo(Node& node, Vec3 angles, float seconds, Space space) {
  return Turn(node, [angles] { return FromEuler(angles); }, seconds, space);
}

Tween RotateTo(Node& node, float angle, float seconds) { return RotateTo(node, Vec3(0, 0, angle), seconds); }

Tween TurnTowards(Node& node, Vec3 point, float seconds) {
  // The direction is worked out when the tween begins, from where the node is then. Later movement
  // of the node does not change the goal.
  return Turn(node, [&node, point] { return LookRotation(point - node.WorldPosition()); }, seconds, Space::World);
}

Tween SpinTo(Node& node, float angle, float seconds) {
  // Works on the plain angle, because quaternions would drop whole turns. From 30 to -1110 the
  // node turns through 1140 degrees.
  return Run<float>(
      node, seconds, [=, &node](float& from) { return std::abs(angle - (from = node.angle())); },
      [=, &node](float from, float t) { node.SetAngle(Between(from, angle, t)); });
}

Tween RotateBy(Node& node, Vec3 angles, float seconds, Space space) {
  return Run<Quat>(
      node, seconds,
      [=, &node](Quat& from) {
        from = RotationIn(node, space);
        return glm::length(angles);
      },
      [=, &node](const Quat& from, float t) {
        // Scales the angles before making a rotation of them, which keeps full turns: for 720
        // degrees, t = 0.25 is a half turn.
        const Quat turn = FromEuler(angles * t);
        // The order picks the axes: multiplying on the right turns about the node's own, on the
        // left about the world's.
        SetRotationIn(node, space, space == Space::Local ? from * turn : turn * from);
      });
}

Tween RotateBy(Node& node, float angle, float seconds) { return RotateBy(node, Vec3(0, 0, angle), seconds); }

Tween ScaleTo(Node& node, Vec3 scale, float seconds) {
  return Run<Vec3>(
      node, seconds, [=, &node](Vec3& from) { return glm::distance(from = node.scale(), scale); },
      [=, &node](const Vec3& from, float t) { node.SetScale(Between(from, scale, t)); });
}

Tween ScaleTo(Node& node, float scale, float seconds) { return ScaleTo(node, Vec3(scale), seconds); }

Tween FadeTo(Node& node, float opacity, float seconds) {
  // The result is clamped because an ease such as `OutBack` passes the goal on its way.
  return Run<float>(
      node, seconds, [=, &node](float& from) { return std::abs(opacity - (from = node.opacity())); },
      [=, &node](float from, float t) { node.SetOpacity(Clamp01(Between(from, opacity, t))); });
}

Tween FadeTo(Visual& visual, float alpha, float seconds) {
  // Reads and writes the alpha alone, so the visual's other channels are not part of this tween.
  return Run<float>(
      visual, seconds, [=, &visual](float& from) { return std::abs(alpha - (from = visual.color().a)); },
      [=, &visual](float from, float t) { visual.SetAlpha(Clamp01(Between(from, alpha, t))); }, &visual.node());
}

Tween TintTo(Visual& visual, Color color, float seconds) {
  return Run<Color>(
      visual, seconds,
      [&visual](Color& from) {
        from = visual.color();
        // Colours get a fixed distance of 1, so by speed the number means whole changes a second.
        return 1.0f;
      },
      [=, &visual](const Color& from, float t) { visual.SetColor(Between(from, color, Clamp01(t))); }, &visual.node());
}

Tween TweenValue(const Object* target, double from, double to, float seconds, std::function<void(double)> set) {
  // `target` is dereferenced here, so it must not be null. Both ends are already known, and the
  // stored `bool` merely fills the place of a starting value.
  return Run<bool>(
      *target, seconds, [=](bool) { return static_cast<float>(std::abs(to - from)); },
      [=, set = std::move(set)](bool, float t) { set(Between(from, to, double{t})); });
}

Tween PunchPosition(Node& node, Vec3 offset, float seconds, int swings) {
  return Disturbance::Start(node, seconds, Swings(offset, swings), AddPosition);
}

Tween PunchAngle(Node& node, float angle, float seconds, int swings) {
  return Disturbance::Start(node, seconds, Swings({0, 0, angle}, swings), [](Node& node, const Vec3& change) {
    // The changes are turns about the same local axis, so they add up like the offsets do.
    // Normalizing stops the repeated products from drifting away from unit length.
    node.SetRotation(glm::normalize(node.rotation() * FromEuler(change)));
  });
}

Tween PunchScale(Node& node, float amount, float seconds, int swings) {
  return Disturbance::Start(node, seconds, Swings(Vec3(amount), swings),
                            [](Node& node, const Vec3& change) { node.SetScale(node.scale() + change); });
}

Tween Shake(Node& node, Vec3 strength, float seconds) {
  // Rates that share no rhythm look random, and leave the game's random numbers alone.
  const Vec3 radiansPerSecond(83, 109, 67);
  // Multiplying by `seconds` turns the part gone by into time, so a longer shake trembles longer,
  // not slower. The sines start at 0, so the node does not jump at first.
  return Disturbance::Start(
      node, seconds, [=](float t) { return strength * glm::sin(radiansPerSecond * (t * seconds)); }, AddPosition);
}

}  // namespace ZUVI
