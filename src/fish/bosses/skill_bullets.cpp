/*
 * Flies the two skill shots, the torpedo and the Cerberus probe, and tells the server which fish
 * they met. Launch builds a bullet from its gun, and OnUpdate then moves it by its kind. The
 * torpedo reports fish one by one, bounces off the screen's edges and bursts at the end, while the
 * probe flies straight and reports its catch in one message. Shots of other seats show the same
 * effects, but mine_ keeps them from reporting hits. The list met_ remembers fish already counted,
 * and sent_ marks a finished report.
 */
#include "fish/bosses/skill_bullets.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "fish/bosses/effect_spawn.h"
#include "fish/bosses/skill_manager.h"
#include "fish/objects/base_object.h"
#include "fish/objects/fish_manager.h"
#include "fish/room/battle_manager.h"
#include "fish/room/pos_converter.h"
#include "fish/weapons/gun.h"

namespace ZUVI {
namespace {

/// The Cerberus probe looks along five lines, this far apart across its path.
constexpr float kProbeSpacing = 50;
/// Degrees a frame that a torpedo out of energy spins.
constexpr float kSpin = 5;
/// The wake and the probe's trail lie under their bullets.
constexpr float kTrailDepth = -4.5f;
/// Seconds in which the probe's trail dies down once the probe has gone.
constexpr float kTrailFade = 0.5f;

}  // namespace

SkillBullet* SkillBullet::Launch(SkillKind kind, const Gun& gun, int bulletId, int bet, bool mine) {
  Node* made = SpawnEffect(kind == SKILL_KIND_TORPEDO ? "torpedoCC" : "bulletCerberus");
  if (!made) return nullptr;
  SkillBullet& bullet = made->GetOrAdd<SkillBullet>();
  bullet.kind_ = kind;
  bullet.seatNo_ = gun.seatNo;
  bullet.bet_ = bet;
  bullet.mine_ = mine;
  bullet.direction_ = DirectionOf(gun.angle());
  bullet.started_ = GameTime();
  made->SetPosition(Vec3(SkillManager::MuzzleOf(gun), -5));
  // The picture's own direction is 90 degrees, so a shot at 90 leaves the node unturned. The same
  // 90 is taken off after a bounce and for the wakes.
  made->SetAngle(gun.angle() - 90);
  if (kind == SKILL_KIND_TORPEDO) bullet.LayWake();
  if (kind == GUN_SKILL_CERBERUS) {
    if (Node* trail = SpawnEffect("CerberusTrail")) {
      trail->SetPosition(Vec3(SkillManager::MuzzleOf(gun), kTrailDepth));
      trail->SetAngle(made->angle());
      bullet.trail_ = *trail;
    }
  }
  // The probe's first word is an empty hit of the torpedo's kind, before it has an id; the server expects it.
  if (kind == GUN_SKILL_CERBERUS && mine) bullet.Report(SKILL_KIND_TORPEDO, {}, 0);
  bullet.bulletId_ = bulletId;
  return &bullet;
}

void SkillBullet::OnUpdate() {
  if (kind_ == SKILL_KIND_TORPEDO) return UpdateTorpedo();
  UpdateCerberus();
}

void SkillBullet::FindUnder(float across) {
  const Vec2 at(node().position());
  const Vec2 side(-direction_.y, direction_.x);
  under_.clear();
  for (BaseObject* fish : FishManager::Instance().Living()) {
    if (!CanTakeSkill(*fish)) continue;
    const Vec2 place = PosConverter::ScreenOf(*fish);
    // Within reach of the middle line, or of one of the probe's side lines.
    const float sideways = std::abs(glm::dot(place - at, side));
    const float ahead = std::abs(glm::dot(place - at, direction_));
    if (ahead < kReach && sideways < across + kReach) under_.push_back(fish->id());
  }
}

std::vector<int> SkillBullet::NewlyMet(float across) {
  FindUnder(across);
  std::vector<int> found;
  for (const int id : under_)
    if (std::ranges::find(met_, id) == met_.end()) found.push_back(id);
  return found;
}

void SkillBullet::UpdateTorpedo() {
  const double age = GameTime() - started_;
  if (age >= kTorpedoEnergy + kTorpedoFuse) return Burst();
  if (state_ == State::Moving) {
    // Last frame's list is kept for comparison before FindUnder clears and refills the other. A
    // fish flashes when it comes under the torpedo, so it may flash again on a later crossing
    // although it is hit once.
    std::swap(under_, underBefore_);
    FindUnder(0);
    for (const int id : under_) {
      BaseObject* fish = FishManager::Instance().Find(id);
      if (fish && std::ranges::find(underBefore_, id) == underBefore_.end()) Flash(PosConverter::ScreenOf(*fish));
      // Each fish is hit once, however often the torpedo crosses it.
      if (std::ranges::find(met_, id) != met_.end()) continue;
      met_.push_back(id);
      if (fish) fish->Hurt(bulletId_);
      if (mine_) Report(SKILL_KIND_TORPEDO, {id}, bulletId_);
    }
  }
  Vec2 at = Vec2(node().position()) + direction_ * (kSpeed * static_cast<float>(DeltaTime()));
  if (state_ == State::EmptyEnergy) node().SetAngle(node().angle() + kSpin);
  bool bounced = false;
  // Both axes are tested in turn, so a torpedo that runs into a corner turns back in both.
  if (at.x < 0 || at.x > kScreenWidth) {
    at.x = std::clamp(at.x, 0.0f, kScreenWidth);
    direction_.x = -direction_.x;
    bounced = true;
  }
  if (at.y < 0 || at.y > kScreenHeight) {
    at.y = std::clamp(at.y, 0.0f, kScreenHeight);
    direction_.y = -direction_.y;
    bounced = true;
  }
  node().SetPosition(at);
  if (bounced && state_ != State::EmptyEnergy) node().SetAngle(AngleOf(direction_) - 90);
  if (bounced && state_ == State::Moving) LayWake();
  // Out of energy, the torpedo stops hitting fish but flies on straight, and spins after its next
  // bounce. As this test comes before the next one, a bounce in the very frame the energy ends
  // passes through both states at once.
  if (age >= kTorpedoEnergy && state_ == State::Moving) state_ = State::JustEmptyEnergy;
  if (bounced && state_ == State::JustEmptyEnergy) state_ = State::EmptyEnergy;
}

void SkillBullet::Burst() {
  state_ = State::Exploded;
  const Vec2 at(node().position());
  // Every seat sees the burst where the torpedo is; only the own one reports what lay around it.
  if (Node* blast = SpawnEffect("SkillBombBlast")) {
    blast->SetPosition(Vec3(at, -4));
    blast->SetScale(0.2f);
    ScaleTo(*blast, 1.5f, 0.5f).Eased(Ease::OutQuad);
    FadeTo(*blast, 0, 0.4f).Delay(0.4f);
    blast->DestroyAfter(0.8f);
  }
  if (mine_) {
    std::vector<int> around;
    for (BaseObject* fish : FishManager::Instance().Living()) {
      // Fish hit on the way are not left out here, so a report of the burst may name them again.
      if (CanTakeSkill(*fish) && glm::distance(PosConverter::ScreenOf(*fish), at) < kTorpedoBurst)
        around.push_back(fish->id());
    }
    Report(SKILL_KIND_TORPEDO, std::move(around), bulletId_);
  }
  sent_ = true;
  node().Destroy();
}

void SkillBullet::LayWake() {
  Node* wake = SpawnEffect("TrailTorpedo");
  if (!wake) return;
  wake->SetPosition(Vec3(Vec2(node().position()), kTrailDepth));
  wake->SetAngle(AngleOf(direction_) - 90);
  // The wake flies on by itself at the torpedo's speed. It does not bounce, so the torpedo lays a
  // new one for its next leg while the old one runs off the screen.
  wake->GetOrAdd<TrailTorpedo>().Init(direction_, kSpeed);
}

void TrailTorpedo::Init(Vec2 direction, float speed) {
  direction_ = direction;
  speed_ = speed;
}

void TrailTorpedo::OnUpdate() {
  const Vec2 at = Vec2(node().position()) + direction_ * (speed_ * static_cast<float>(DeltaTime()));
  node().SetPosition(Vec3(at, node().position().z));
  if (at.x < -kBeyond || at.x > kScreenWidth + kBeyond || at.y < -kBeyond || at.y > kScreenHeight + kBeyond)
    node().Destroy();
}

void SkillBullet::UpdateCerberus() {
  Vec2 at = Vec2(node().position()) + direction_ * (kSpeed * static_cast<float>(DeltaTime()));
  node().SetPosition(at);
  if (trail_) trail_->SetPosition(Vec3(at, kTrailDepth));
  for (const int id : NewlyMet(2 * kProbeSpacing)) {
    met_.push_back(id);
    if (BaseObject* fish = FishManager::Instance().Find(id)) Flash(PosConverter::ScreenOf(*fish));
    // The list grows by one id at a time, so the equality is met exactly once. Fish met later
    // still flash but are not sent.
    if (std::ssize(met_) == kCerberusMost && mine_ && !sent_) Report(GUN_SKILL_CERBERUS, met_, bulletId_);
  }
  const bool off = at.x < 0 || at.x > kScreenWidth || at.y < 0 || at.y > kScreenHeight;
  // A probe that met too few fish reports on leaving the screen, before it is destroyed farther
  // out.
  if (off && mine_ && !sent_) Report(GUN_SKILL_CERBERUS, met_, bulletId_);
  if (at.x < -kBeyond || at.x > kScreenWidth + kBeyond || at.y < -kBeyond || at.y > kScreenHeight + kBeyond)
    node().Destroy();
}

void SkillBullet::OnDisabled() {
  // A probe that ends before it has told what it met tells it now.
  if (kind_ == GUN_SKILL_CERBERUS && mine_ && !sent_) Report(GUN_SKILL_CERBERUS, met_, bulletId_);
  // Its fire dies down where it went.
  if (trail_) {
    // The trail is a node of its own and outlives the probe by the length of this fade.
    FadeTo(*trail_, 0, kTrailFade);
    trail_->DestroyAfter(kTrailFade);
    trail_ = nullptr;
  }
}

void SkillBullet::Report(SkillKind kind, std::vector<int> ids, int bulletId) {
  if (kind == GUN_SKILL_CERBERUS) {
    // Marked even when the list is empty, so a probe that met nothing does not try again. An empty
    // torpedo report does go out, which the probe's first word relies on.
    sent_ = true;
    // Nothing met, nothing to say.
    if (ids.empty()) return;
  }
  CMD_C_Skill_CatchFish hit{.chair_id = static_cast<std::uint16_t>(seatNo_),
                            .bullet_kind = kind,
                            .bullet_id = bulletId,
                            .bullet_mulriple = bet_};
  // Ids beyond the message's fixed room are dropped.
  for (std::size_t i = 0; i < ids.size() && i < hit.fish_id.size(); ++i) hit.fish_id[i] = ids[i];
  BattleManager::Instance().SendSkillHitFish(hit);
}

void SkillBullet::Flash(Vec2 at) {
  Node* flash = SpawnEffect("SkillBulletHit");
  if (!flash) return;
  flash->SetPosition(Vec3(at, -4));
  flash->SetAngle(node().angle() + 45);
  flash->SetScale(0.3f);
  ScaleTo(*flash, 0.6f, 0.25f).Eased(Ease::OutQuad);
  // The fade ends at 0.2 + 0.3 = 0.5 s, just as the node is removed.
  FadeTo(*flash, 0, 0.3f).Delay(0.2f);
  flash->DestroyAfter(0.5f);
}

}  // namespace ZUVI
