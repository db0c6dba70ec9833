/*
 * Spins the wheel by steering a physics body, and holds the small parts around it: the clicking
 * pointer, the VIP row and the dotted amounts. ButtonSpin picks the release speed for the slot,
 * Spin winds up, OnFixedStep drives and lets go, OnUpdate watches the wheel coast, and Complete
 * runs the callback. A spin speeds up the world's clock, so both Complete and OnDisabled set it
 * back to 1.
 */
#include "lobby/commerce/wheel/wheel_parts.h"

#include <fmt/format.h>

#include "engine/content/script.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"
#include "framework/sound/sound_manager.h"
#include "lobby/commerce/wheel/lucky_wheel_records.h"

namespace ZUVI {
namespace {

constexpr float kWindUpSpeed = 10;
constexpr float kWindUpSeconds = 0.5f;
constexpr float kDriveRate = 100;
constexpr float kSettleFrom = -10;
constexpr float kTurnBack = 5;
constexpr float kSpinTimeScale = 3;
constexpr float kFastTimeScale = 20;
constexpr float kCompletionWait = 1;

void SetTimeScale(float scale) { World::Current().clock().SetTimeScale(scale); }

}  // namespace

// Rounds to whole coins, then puts a dot wherever a multiple of three digits is still to come: in
// 1234567 that is before positions 1 and 4. The sign is added last, so -1500 gives "-1.500".
std::string WheelSlotText(double coins) {
  std::string grouped;
  const std::string digits = std::to_string(static_cast<std::int64_t>(std::llround(std::abs(coins))));
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += '.';
    grouped += digits[i];
  }
  return coins < 0 ? "-" + grouped : grouped;
}

void PopupLuckWheelV4_Wheel::OnCreated() { body_ = node().Peek<RigidBody>(); }

bool PopupLuckWheelV4_Wheel::ButtonSpin(int rotationId, std::function<void()> done) {
  if (!body_) body_ = node().Peek<RigidBody>();
  if (rotationId < 1 || rotationId > kSlots || !body_) return false;
  callbackSpinCompleted_ = std::move(done);
  SoundManager::Instance().PlaySoundButtonClick();
  maxSpeed_ = ResultSpinWithForce[static_cast<std::size_t>(rotationId - 1)];
  Start(Spin(), "spin");
  return true;
}

void PopupLuckWheelV4_Wheel::ForceDoneSpin() {
  if (spinning_) SetTimeScale(kFastTimeScale);
}

Task PopupLuckWheelV4_Wheel::Spin() {
  spinning_ = true;
  SetTimeScale(kSpinTimeScale);
  keyCheckEnd_ = false;
  body_->SetAngularVelocity(kWindUpSpeed);
  force_ = kWindUpSpeed;
  co_await Seconds(kWindUpSeconds);
  driving_ = true;
}

// Takes the speed from 10 down past -650 at 100 a second, about 6.6 seconds of fixed steps, then
// lets go at the slot's own speed, -732.5 for slot 1.
void PopupLuckWheelV4_Wheel::OnFixedStep() {
  if (!driving_ || !body_) return;
  if (force_ >= -SpeedSpin) {
    body_->SetAngularVelocity(force_);
    force_ -= kDriveRate * Clock::kFixedStep;
    return;
  }
  // Let go from a known angle: the slowing alone decides where it stops.
  driving_ = false;
  body_->SetAngle(0);
  body_->SetAngularVelocity(-maxSpeed_);
  keyCheckEnd_ = true;
}

// keyCheckEnd_ keeps this out of the wind-up, where a speed of 10 would pass for a wheel nearly at
// rest. After the release the body slows by itself to -10; from there 100 a second is added until
// it turns back at 5.
void PopupLuckWheelV4_Wheel::OnUpdate() {
  if (!keyCheckEnd_ || !body_) return;
  const float speed = body_->angular_velocity();
  if (speed <= kSettleFrom) return;
  const float raised = speed + kDriveRate * TheClock().delta();
  if (raised > kTurnBack) {
    body_->SetAngularVelocity(kTurnBack);
    keyCheckEnd_ = false;
    Start(Complete(), "complete");
  } else {
    body_->SetAngularVelocity(raised);
  }
}

Task PopupLuckWheelV4_Wheel::Complete() {
  co_await Seconds(kCompletionWait);
  spinning_ = false;
  // Taken out before it runs, so it runs once and a callback set by a new spin is not lost.
  if (auto done = std::exchange(callbackSpinCompleted_, {})) done();
  // After the end action, whatever it did to the clock.
  SetTimeScale(1);
}

// A spin cut short drops its callback unrun.
void PopupLuckWheelV4_Wheel::OnDisabled() {
  driving_ = keyCheckEnd_ = false;
  if (std::exchange(spinning_, false)) SetTimeScale(1);
  callbackSpinCompleted_ = {};
}

void PopupLuckWheelV4_Arrow::OnStarted() {
  if (Collider* pointer = node().Peek<Collider>()) {
    pointer->entered.Connect(this, [](const Ref<Collider>&) { SoundManager::Instance().PlaySFX("CachCach"); });
  }
}

void PopupLuckWheelV4_MemVipView::UpdateValue(const std::string& name, const std::string& value, bool isYellow) {
  const Color color = isYellow ? Color::Hex(0xffd75e) : kWhite;
  if (node().Find("_name")) {
    SetText(node(), "_name", name);
    TextAt(node(), "_name").SetColor(color);
  }
  if (node().Find("_value")) {
    SetText(node(), "_value", value);
    TextAt(node(), "_value").SetColor(color);
  }
}

ZUVI_SCRIPT(PopupLuckWheelV4_Wheel)
ZUVI_SCRIPT(PopupLuckWheelV4_Arrow)
ZUVI_SCRIPT(PopupLuckWheelV4_MemVipView)

}  // namespace ZUVI
