#include "fish/bosses/dragon_boss.h"

#include <cmath>

#include "engine/render/label.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "fish/bosses/boss_spawner.h"
#include "fish/bosses/effect_spawn.h"
#include "fish/objects/base_object.h"
#include "framework/language/tr.h"

namespace ZUVI {
namespace {

constexpr char kPassTask[] = "PlayDragonAnim";
/// How far past the corners a pass begins and ends, and how wide its body sways.
constexpr float kBeyond = 260, kSway = 70;

}  // namespace

DragonBoss::StartFrom DragonBoss::NextStart(StartFrom first, StartFrom current) {
  const bool fromBottom = first == BOTTOM_LEFT || first == BOTTOM_RIGHT;
  switch (current) {
    case BOTTOM_LEFT: return fromBottom ? UPPER_RIGHT : UPPER_LEFT;
    case BOTTOM_RIGHT: return fromBottom ? UPPER_LEFT : UPPER_RIGHT;
    case UPPER_LEFT: return fromBottom ? BOTTOM_LEFT : BOTTOM_RIGHT;
    case UPPER_RIGHT: return fromBottom ? BOTTOM_RIGHT : BOTTOM_LEFT;
  }
  return BOTTOM_LEFT;
}

std::array<Vec2, 2> DragonBoss::PassOf(StartFrom from) {
  const Vec2 bottomLeft(-kBeyond, -kBeyond * 0.6f), upperRight(kScreenWidth + kBeyond, kScreenHeight + kBeyond * 0.6f);
  const Vec2 bottomRight(upperRight.x, bottomLeft.y), upperLeft(bottomLeft.x, upperRight.y);
  switch (from) {
    case BOTTOM_LEFT: return {bottomLeft, upperRight};
    case BOTTOM_RIGHT: return {bottomRight, upperLeft};
    case UPPER_LEFT: return {upperLeft, bottomRight};
    case UPPER_RIGHT: return {upperRight, bottomLeft};
  }
  return {bottomLeft, upperRight};
}

void DragonBoss::OnStarted() {
  // Walls of fire stand at the four edges while it visits: bottom, right, top and left.
  const std::array<Vec2, 4> edges{Vec2(kScreenWidth / 2, 0), Vec2(kScreenWidth, kScreenHeight / 2),
                                  Vec2(kScreenWidth / 2, kScreenHeight), Vec2(0, kScreenHeight / 2)};
  for (int i = 0; i < 4; ++i) {
    Node* wall = SpawnEffect("DragonFireWall");
    if (!wall) break;
    wall->SetPosition(Vec3(edges[i], -8));
    wall->SetAngle(90.0f * static_cast<float>(i));
    wall->SetOpacity(0);
    FadeTo(*wall, 1, 1).OwnedBy(this);
    walls_[i] = wall;
  }
  if (Node* dim = SpawnEffect("SkillDim")) {
    dim->SetPosition(Vec3(kScreenWidth / 2, kScreenHeight / 2, -7));
    dim->SetOpacity(0);
    FadeTo(*dim, 0.6f, 1).OwnedBy(this);
    dim_ = dim;
  }
  if (Node* banner = SpawnEffect("DragonBossTrailer")) {
    // Over the darker sea, which is nearer than the fish.
    banner->SetPosition(Vec3(kScreenWidth / 2, kScreenHeight / 2, -9));
    if (const Ref<Label> text = banner->Find<Label>("Golden/Text")) text->SetText(Tr("key_dragon_boss_golden"));
    if (const Ref<Label> text = banner->Find<Label>("Dragon/Text")) text->SetText(Tr("key_dragon_boss_dragon"));
    if (const Ref<Node> golden = banner->Find("Golden")) {
      golden->SetX(-900);
      MoveXTo(*golden, -300, 1).Eased(Ease::OutBack);
      MoveXTo(*golden, -900, 1).Delay(3).Eased(Ease::InBack);
    }
    if (const Ref<Node> dragon = banner->Find("Dragon")) {
      dragon->SetX(900);
      MoveXTo(*dragon, 300, 1).Eased(Ease::OutBack);
      MoveXTo(*dragon, 900, 1).Delay(3).Eased(Ease::InBack);
    }
    if (const Ref<Node> emblem = banner->Find("Emblem")) {
      emblem->SetScale(0);
      ScaleTo(*emblem, 1, 1).Eased(Ease::OutBack);
      ScaleTo(*emblem, 0, 1).Delay(3).Eased(Ease::InBack);
    }
    banner->DestroyAfter(kTrailer);
  }
  node().SetPosition(Vec3(PassOf(startFrom)[0], node().position().z));
  After(kTrailer, [this] { NextPass(); }, kPassTask);
}

void DragonBoss::NextPass() {
  if (pass_ >= kPasses) {
    flying_ = false;
    Brighten();
    return BossSpawner::EndOfPath(*this);
  }
  current_ = pass_ == 0 ? startFrom : NextStart(startFrom, current_);
  ++pass_;
  flying_ = true;
  passStarted_ = GameTime();
  After(kOnePass, [this] { NextPass(); }, kPassTask);
}

void DragonBoss::OnUpdate() {
  if (!flying_ || dead_) return;
  // The flight is the dragon's own: along the diagonal, its body swaying about it, its head leading.
  const std::array<Vec2, 2> pass = PassOf(current_);
  const float t = std::clamp(static_cast<float>((GameTime() - passStarted_) / kOnePass), 0.0f, 1.0f);
  const Vec2 along = pass[1] - pass[0];
  const Vec2 side = glm::normalize(Vec2(-along.y, along.x));
  const float wave = std::sin(t * 6 * 3.1415927f);
  node().SetPosition(Vec3(pass[0] + along * t + side * (wave * kSway), node().position().z));
  const float heading = AngleOf(along) + 25 * std::cos(t * 6 * 3.1415927f);
  if (const Ref<Node> look = node().Find("Look")) look->SetAngle(heading);
  if (const Ref<Node> hit = node().Find("Hit")) hit->SetAngle(heading);
}

void DragonBoss::Brighten() {
  if (!dim_) return;
  KillTweens({dim_.get()});
  FadeTo(*dim_, 0, 0.6f);
  dim_->DestroyAfter(0.6f);
  dim_ = nullptr;
}

void DragonBoss::SetDead() {
  if (dead_) return;
  dead_ = true;
  flying_ = false;
  Stop(kPassTask);
  Brighten();
  BlinkAndFade();
}

void DragonBoss::OnDisabled() {
  Stop(kPassTask);
  for (Ref<Node>& wall : walls_)
    if (wall) wall->Destroy();
  Brighten();
  BossSpawner::BossGone(*this);
}

}  // namespace ZUVI
