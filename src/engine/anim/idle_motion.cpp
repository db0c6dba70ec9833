/*
 * Moves one property of a node around a resting value, frame by frame, and registers the
 * attributes that ask for it. Each update first compares the property with what was last written:
 * a difference means that something else has set it, and that becomes the new resting value. Then
 * the phase advances and the moved value is written. Read, Write and Moved share one layout of
 * numbers for each kind, so a new kind needs a place in all three.
 */
#include "engine/anim/idle_motion.h"

#include <cmath>

#include "engine/content/markup.h"
#include "engine/scene/world.h"

namespace ZUVI {
namespace {

using Kind = IdleMotion::Kind;

Vec4 AsNumbers(const Quat& rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
Quat AsRotation(const Vec4& numbers) { return {numbers.w, numbers.x, numbers.y, numbers.z}; }

/// "amount [period [phase]]"
bool Register(const char* name, Kind kind, float period) {
  return RegisterAttribute(name, [=](Node& node, const Markup& markup) {
    const std::vector<float>& numbers = markup.Floats(name);
    if (numbers.empty()) return;
    // The period must be above 0, as OnUpdate divides by it.
    if (numbers.size() > 3 || (numbers.size() > 1 && numbers[1] <= 0))
      markup.Fail(name, "must be 'amount period phase'");
    node.Add<IdleMotion>(kind, numbers[0], numbers.size() > 1 ? numbers[1] : period,
                         numbers.size() > 2 ? numbers[2] : 0);
  });
}

void ReadSpin(Node& node, const Markup& markup) {
  const float speed = markup.Float("spin");
  // The speed is in degrees a second: -90 becomes an amount of -360 with a period of 4 seconds.
  // Zero would divide by zero, so it adds nothing.
  if (speed != 0) node.Add<IdleMotion>(Kind::Spin, std::copysign(360.0f, speed), 360 / std::abs(speed), 0.0f);
}

const bool kRegistered = RegisterAttribute("spin", ReadSpin) && Register("pulse", Kind::Pulse, 1.2f) &&
                         Register("bob", Kind::Bob, 2.4f) && Register("sway", Kind::Sway, 3) &&
                         Register("blink", Kind::Blink, 1);

}  // namespace

void IdleMotion::OnUpdate() {
  const Vec4 now = Read();
  // The exchange stands first so that it runs on every update; the first one after a start or a
  // disabling always takes a new resting value.
  if (!std::exchange(moving_, true) || now != written_) {
    rest_ = now;
    if (kind_ == Kind::Spin) phase_ = 0;
  }
  phase_ = glm::fract(phase_ + DeltaTime() / period_);
  Write(Moved());
  // Read back rather than copied, so that a value which the node stores slightly differently is
  // not taken for somebody else's change.
  written_ = Read();
}

void IdleMotion::OnDisabled() {
  // A value that something else has set since the last update is left alone, and a spin stays at
  // the angle it has reached.
  if (std::exchange(moving_, false) && kind_ != Kind::Spin && Read() == written_) Write(rest_);
}

Vec4 IdleMotion::Read() const {
  if (kind_ == Kind::Pulse) return {node().scale(), 0};
  if (kind_ == Kind::Bob) return Vec4(node().position().y);
  if (kind_ == Kind::Blink) return Vec4(node().opacity());
  return AsNumbers(node().rotation());
}

void IdleMotion::Write(const Vec4& value) {
  if (kind_ == Kind::Pulse) return node().SetScale(Vec3(value));
  if (kind_ == Kind::Bob) return node().SetY(value.x);
  if (kind_ == Kind::Blink) return node().SetOpacity(value.x);
  node().SetRotation(AsRotation(value));
}

Vec4 IdleMotion::Moved() const {
  const float radians = glm::radians(360 * phase_);
  if (kind_ == Kind::Pulse) return rest_ * (1 + amount_ * std::sin(radians));
  if (kind_ == Kind::Bob) return rest_ + amount_ * std::sin(radians);
  // Starts at full opacity and is down to `amount_` of it at half the period: with 0.2, a node at
  // 1 fades to 0.2 and back.
  if (kind_ == Kind::Blink) return rest_ * std::lerp(amount_, 1.0f, 0.5f + 0.5f * std::cos(radians));
  const float angle = amount_ * (kind_ == Kind::Spin ? phase_ : std::sin(radians));
  return AsNumbers(AsRotation(rest_) * AngleAxis(angle, kForward));
}

}  // namespace ZUVI
