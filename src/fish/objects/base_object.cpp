#include "fish/objects/base_object.h"

#include "fish/objects/color_fish.h"

#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_view.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"
#include "fish/bosses/cc_effect_stone.h"
#include "fish/objects/fish_manager.h"
#include "fish/objects/fish_mover.h"
#include "fish/objects/screen_broken.h"
#include "fish/room/pos_converter.h"
#include "fish/room/table_effects.h"
#include "fish/weapons/bullet_hit_looks.h"
#include "framework/notify/notify.h"
#include "net/config/game_config.h"

namespace ZUVI {
namespace {

/// Seconds between two clouds of a hit octopus's ink.
constexpr double kInkEvery = 1.5;

/// A hit blinks red twice, each blink and each gap 0.05 s.
constexpr double kHurtSeconds = 0.15, kBlinkStep = 0.05;
/// A caught fish flashes red three times in half a second, and in the CC2D view wiggles a quarter turn to and fro.
constexpr double kDeathFlash = 0.5, kDeathStep = 0.1;
constexpr float kWiggle = 90, kWiggleSwing = 0.05f;
/// The gift box flies to the middle and opens instead.
constexpr int kGiftBox = 35;
/// A glass-breaker sinks back by a third of a unit a second: away from the camera in the 3D view, down the screen in
/// the flat views.
constexpr float kFallBackDistance = 3;
constexpr float kFallBackPixels = 30;
const Color kHurtColor{1.0f, 0.45f, 0.45f, 1.0f};
const Color kIceColor{0.6f, 0.85f, 1.0f, 1.0f};
const Color kRedColor{1.0f, 0.0f, 0.0f, 1.0f};
const Color kDeathColor{1.0f, 0.1f, 0.1f, 1.0f};
const Color kStoneColor{0.42f, 0.4f, 0.36f, 1.0f};

}  // namespace

void BaseObject::OnCreated() {
  sprite_ = node().GetBelow<Sprite>();
  mover_ = node().Get<FishMover>();
}

void BaseObject::OnDestroyed() { DropLooks(); }

void BaseObject::Load(int id, FishKind kind, bool isRed, int parentId) {
  DropLooks();
  Stop("fish");
  Stop("frozen");
  Stop("stone");
  if (!sprite_) sprite_ = node().GetBelow<Sprite>();
  if (!mover_) mover_ = node().Get<FishMover>();
  ++life_;
  id_ = id;
  kind_ = kind;
  isRed_ = isRed;
  parentId_ = parentId;
  alive_ = true;
  frozen_ = false;
  stone_ = false;
  stunned_ = false;
  burning_ = false;
  chained_ = false;
  chainSpin_.Kill();
  wiggle_.Kill();
  paused_ = false;
  redLook_ = false;
  dying_ = false;
  deathRed_ = false;
  hurtRed_ = false;
  Stop("stunned");
  deadFishIds.clear();
  isBrokenScreen_ = false;
  isSpecialNemo = false;
  catchFishData.reset();
  node().SetLayer(kFishLayer);
  hurt_ = false;
  node().SetScale(1);
  node().SetOpacity(1);
  if (sprite_) sprite_->swim.SetRate(1.5f);
  if (mesh_ && meshRate_ > 0) mesh_->swim.SetRate(meshRate_);
  if (mover_) {
    mover_->Reset();
    mover_->turns = kind != 35;
    mover_->onEnd = [this] { Leave(); };
  }
  Tint();
  ColorFish::ChanageColor(*this, isRed);
}

void BaseObject::Tint() {
  if (!sprite_) return;
  // In the CC2D view a stone fish shows its kind's stone picture, where there is one.
  const CCEffectStone* stones = stone_ ? CCEffectStone::instance() : nullptr;
  if (const auto stoneLook = stones ? stones->StoneOf(kind_) : std::nullopt) {
    if (!normalLook_) normalLook_ = sprite_->picture();
    sprite_->SetPicture(*stoneLook);
    sprite_->SetColor(Color{1, 1, 1, 1});
    return;
  }
  if (normalLook_) sprite_->SetPicture(*std::exchange(normalLook_, std::nullopt));
  sprite_->SetColor(stone_               ? kStoneColor
                    : deathRed_          ? kDeathColor
                    : hurtRed_           ? kHurtColor
                    : frozen_            ? kIceColor
                    : isRed_ || redLook_ ? kRedColor
                                         : Color{1, 1, 1, 1});
}

void BaseObject::Hurt(std::optional<int> bulletId) {
  if (!alive_) return;
  // Hits come many times a second: the blink is a deadline, not a timer, and runs on while hits keep coming.
  if (!hurt_) hurtStart_ = GameTime();
  hurtUntil_ = GameTime() + kHurtSeconds;
  const bool reacts = !bulletId || PlaysInjuredAnim(static_cast<int>(kind_), *bulletId,
                                                    GameConfig::Instance().ViewMode == EnumViewMode::ViewCC2D);
  if (!hurt_) {
    hurt_ = true;
    hurtRed_ = true;
    Tint();
  }
  if (!reacts) return;
  // The octopus answers a hit with a cloud of ink, now and then.
  if (kind_ == FISH_KIND_26 && GameTime() >= inkAfter_) {
    inkAfter_ = GameTime() + kInkEvery;
    TableEffects::SpillInkForOctopusWhenHit(*this);
  }
}

void BaseObject::OnUpdate() {
  if (!hurt_ && !dying_) return;
  const double now = GameTime();
  if (dying_) {
    const int step = static_cast<int>((now - deathStart_) / kDeathStep);
    const bool red = now - deathStart_ < kDeathFlash && step % 2 == 0;
    dying_ = now - deathStart_ < kDeathFlash;
    if (red != deathRed_) {
      deathRed_ = red;
      Tint();
    }
    return;
  }
  const bool red = now < hurtUntil_ && static_cast<int>((now - hurtStart_) / kBlinkStep) % 2 == 0;
  hurt_ = now < hurtUntil_;
  if (red != hurtRed_) {
    hurtRed_ = red;
    Tint();
  }
}

bool BaseObject::TakesStates() const {
  const int kind = static_cast<int>(kind_);
  return !isRed_ && kind <= 30 && kind != 23;
}

// The effects that show a state are drawn by the room's state view, told of each change by an action.
void BaseObject::AffectByLightningChain() {
  if (!alive_ || chained_) return;
  chained_ = true;
  Pause();
  SetSwimming(false);
  node().SetLayer(0);
  // Ten thousand degrees in fifty seconds about the axis that points up out of the sea.
  chainSpin_ = (PosConverter::Is3D() ? RotateBy(node(), Vec3(0, 10000, 0), 50) : RotateBy(node(), 10000, 50))
                   .Eased(Ease::Linear)
                   .OwnedBy(this);
}

bool BaseObject::HeldOtherThan(const bool& state) const {
  return chained_ || (&state != &frozen_ && frozen_) || (&state != &stunned_ && stunned_) ||
         (&state != &stone_ && stone_);
}

void BaseObject::Freeze(float seconds) {
  if (!alive_ || HeldOtherThan(frozen_) || !TakesStates()) return;
  Burn(false);
  const bool starts = !frozen_;
  HoldStill(frozen_, seconds, "frozen", KeyAction::DuvEzSkill_FreezeDeactive);
  if (starts) TellState(KeyAction::DuvEzSkill_FreezeActive);
}

void BaseObject::Stone(float seconds, bool keepBurn) {
  if (!alive_ || HeldOtherThan(stone_) || !TakesStates()) return;
  if (!keepBurn) Burn(false);
  HoldStill(stone_, seconds, "stone");
}

void BaseObject::Stun(float seconds) {
  if (!alive_ || HeldOtherThan(stunned_) || !TakesStates()) return;
  Burn(false);
  const bool starts = !stunned_;
  HoldStill(stunned_, seconds, "stunned", KeyAction::DuvEzSkill_StunDeactive);
  if (starts) TellState(KeyAction::DuvEzSkill_StunActive);
}

void BaseObject::EndStun() {
  if (!stunned_) return;
  Stop("stunned");
  stunned_ = false;
  TellState(KeyAction::DuvEzSkill_StunDeactive);
  if (frozen_ || stone_ || chained_ || paused_) return Tint();
  if (mover_) mover_->SetPaused(false);
  SetSwimming(true);
  Tint();
}

void BaseObject::SetSwimming(bool swimming) {
  if (sprite_) sprite_->swim.SetRate(swimming ? 1.5f : 0);
  // A creature of meshes keeps its own pace, which comes back with it.
  if (!mesh_) mesh_ = node().GetBelow<MeshView>();
  if (!mesh_) return;
  if (!swimming && mesh_->swim.rate() > 0) meshRate_ = mesh_->swim.rate();
  if (swimming && meshRate_ > 0) mesh_->swim.SetRate(meshRate_);
  if (!swimming) mesh_->swim.SetRate(0);
}

void BaseObject::Burn(bool burning) {
  if (burning == burning_) return;
  if (burning && (!alive_ || !TakesStates() || frozen_ || stone_ || stunned_ || chained_)) return;
  burning_ = burning;
  if (mover_) mover_->speed = burning ? 2.0f : 1.0f;
  TellState(burning ? KeyAction::DuvEzSkill_BurnActive : KeyAction::DuvEzSkill_BurnDeactive);
}

void BaseObject::TellState(int action) {
  if (self_.empty()) self_ = Args::Of(&node());
  NotifyWith(action, self_);
}

void BaseObject::DropLooks() {
  if (burning_) {
    burning_ = false;
    if (mover_) mover_->speed = 1;
    TellState(KeyAction::DuvEzSkill_BurnDeactive);
  }
  if (stunned_) TellState(KeyAction::DuvEzSkill_StunDeactive);
  if (frozen_) TellState(KeyAction::DuvEzSkill_FreezeDeactive);
}

void BaseObject::HoldStill(bool& state, float seconds, const char* task, int endAction) {
  if (!alive_) return;
  state = true;
  if (mover_) mover_->SetPaused(true);
  SetSwimming(false);
  Tint();
  Stop(task);
  After(
      seconds,
      [this, &state, endAction] {
        state = false;
        if (endAction) TellState(endAction);
        // The other hold may still keep it where it is.
        if (frozen_ || stone_ || stunned_ || chained_ || paused_) return Tint();
        if (mover_) mover_->SetPaused(false);
        SetSwimming(true);
        Tint();
      },
      task);
}

void BaseObject::Die() {
  if (!alive_) return;
  alive_ = false;
  DropLooks();
  // A fish dazed against the glass takes its stars with it.
  if (isBrokenScreen_) TellState(KeyAction::DuvEzSkill_StunDeactive);
  if (mover_) mover_->SetPaused(true);
  if (playsOwnDeath) {
    const int life = life_;
    const int id = id_;
    After(kForgetSeconds, [this, id, life] { FishManager::Instance().Forget(id, *this, life); }, "fish");
    return;
  }
  // The caught fish stops where it is and flashes red; in the CC2D view it wiggles too. A second later it is gone.
  if (sprite_ && kind_ != FISH_KIND_24) sprite_->swim.SetRate(0);
  hurt_ = false;
  hurtRed_ = false;
  dying_ = true;
  deathStart_ = GameTime();
  deathRed_ = true;
  Tint();
  if (GameConfig::Instance().ViewMode == EnumViewMode::ViewCC2D && static_cast<int>(kind_) != kGiftBox) {
    const float angle = node().angle();
    node().SetAngle(angle + kWiggle);
    wiggle_ = SpinTo(node(), angle, kWiggleSwing).Eased(Ease::Linear).PingPong().OwnedBy(this);
  }
  Release(kDeathSeconds);
}

void BaseObject::Pause() {
  if (mover_) mover_->SetPaused(true);
  if (sprite_) sprite_->swim.SetRate(0);
}

void BaseObject::GlideAndDie(Vec3 target, float delay, float near) {
  Pause();
  paused_ = true;
  const int life = life_;
  Start(
      [this, target, delay, near, life]() -> Task {
        co_await Seconds(delay);
        while (life == life_ && alive_ && glm::distance(node().position(), target) > near) {
          co_await NextFrame();
          const float step = std::min(DeltaTime(), 1.0f);
          node().SetPosition(glm::mix(node().position(), target, step));
          node().SetScale(glm::mix(node().scale(), Vec3(0), step));
        }
        if (life == life_) Die();
      },
      "fish");
}

void BaseObject::TurnRed() {
  redLook_ = true;
  Tint();
}

void BaseObject::Rock() {
  const float angle = node().angle();
  node().SetAngle(angle + kWiggle);
  wiggle_.Kill();
  wiggle_ = SpinTo(node(), angle, kWiggleSwing).Eased(Ease::Linear).PingPong().OwnedBy(this);
}

void BaseObject::FlyAndDie(Vec3 target, float delay) {
  Pause();
  paused_ = true;
  const int life = life_;
  After(
      delay,
      [this, target, life] {
        if (life != life_ || !alive_) return;
        constexpr float kFlight = 0.6f;
        MoveTo(node(), target, kFlight).Eased(Ease::InQuad).OwnedBy(this);
        ScaleTo(node(), 0.1f, kFlight).OwnedBy(this);
        After(
            kFlight,
            [this, life] {
              if (life == life_) Die();
            },
            "fish");
      },
      "fish");
}

void BaseObject::FlyTo(Vec3 target, float scale, float seconds, std::function<void()> arrived) {
  Pause();
  // Off the fish layer: bullets pass it by while it flies.
  node().SetLayer(0);
  MoveTo(node(), target, seconds).Eased(Ease::Linear).OwnedBy(this);
  ScaleTo(node(), scale, seconds).OwnedBy(this);
  const int life = life_;
  After(
      seconds,
      [this, life, arrived = std::move(arrived)] {
        if (life == life_ && arrived) arrived();
      },
      "fish");
}

void BaseObject::SetBrokenScreen(Vec3 exit) {
  isBrokenScreen_ = true;
  exit_ = exit;
  if (mover_) mover_->onEnd = [this] { BreakGlass(); };
}

void BaseObject::BreakGlass() {
  if (!alive_ || !mover_) return;
  ScreenBroken::BrokenScreen(PosConverter::ScreenOf(*this));
  // Stunned against the glass: it neither swims nor turns until it sets off again, and shows the stun's stars.
  if (sprite_) sprite_->swim.SetRate(0);
  TellState(KeyAction::DuvEzSkill_StunActive);
  const int life = life_;
  Start(
      [this, life]() -> Task {
        const bool deep = PosConverter::Is3D();
        // It sinks away from the glass by itself, not through its path, so a freeze does not hold it there.
        for (float left = kFallBackSeconds, waited = 0; waited < kMoveOutWait;) {
          co_await NextFrame();
          const float step = DeltaTime();
          waited += step;
          if (left <= 0) continue;
          left -= step;
          Vec3 place = node().position();
          if (deep) {
            place.z += step / kFallBackDistance;
          } else {
            place.y -= step * kFallBackPixels;
          }
          node().SetPosition(place);
        }
        while (frozen_ || stone_ || stunned_) co_await NextFrame();
        if (life != life_ || !alive_) co_return;
        TellState(KeyAction::DuvEzSkill_StunDeactive);
        isBrokenScreen_ = false;
        if (sprite_) sprite_->swim.SetRate(1.5f);
        mover_->onEnd = [this] { Leave(); };
        mover_->Play({node().position(), exit_}, kMoveOutSeconds);
      },
      "fish");
}

void BaseObject::Leave() {
  if (!alive_) return;
  alive_ = false;
  DropLooks();
  Release(0);
}

void BaseObject::SendAway(float seconds) {
  if (!alive_) return;
  alive_ = false;
  DropLooks();
  if (mover_) mover_->SetPaused(true);
  if (sprite_) sprite_->swim.SetRate(3);
  // Up and away over the top of the screen, smaller as it goes, whatever the view's units.
  const Vec2 on = PosConverter::ScreenOf(*this);
  const Vec3 away = PosConverter::Is3D() ? PosConverter::WorldOf(on + Vec2(0, kScreenHeight), PosConverter::kFarthest)
                                         : node().position() + Vec3(0, kScreenHeight, 0);
  MoveTo(node(), away, seconds).Eased(Ease::InCubic).OwnedBy(this);
  ScaleTo(node(), node().scale().x * 0.4f, seconds).Eased(Ease::InQuad).OwnedBy(this);
  FadeTo(node(), 0, seconds * 0.5f).Delay(seconds * 0.5f).OwnedBy(this);
  Release(seconds);
}

void BaseObject::Release(float after) {
  const int life = life_;
  const int id = id_;
  After(kForgetSeconds, [this, id, life] { FishManager::Instance().Forget(id, *this, life); }, "fish");
  After(
      std::max(after, kForgetSeconds),
      [this, life] {
        if (life != life_) return;
        wiggle_.Kill();
        if (mover_) mover_->Reset();
        node().SetActive(false);
        if (onReturn) onReturn(*this);
      },
      "fish");
}

}  // namespace ZUVI
