#include "fish/bosses/dragon_boss.h"

#include "engine/anim/animator.h"
#include "engine/content/markup.h"
#include "engine/content/script.h"
#include "engine/render/label.h"
#include "engine/scene/node.h"
#include "engine/scene/visual.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "fish/bosses/boss_spawner.h"
#include "fish/bosses/dragon_spine.h"
#include "fish/bosses/effect_spawn.h"
#include "fish/objects/base_object.h"
#include "fish/room/game_table_ui.h"
#include "fish/room/table_background.h"
#include "fish/weapons/background_dynamic_2d.h"
#include "framework/language/tr.h"

namespace ZUVI {
namespace {

constexpr char kPassTask[] = "PlayDragonAnim";
constexpr char kBlinkTask[] = "DelayBlinkTexture";

EnumViewMode View() {
  const GameTableUI* table = GameTableUI::Instance();
  return table ? table->viewMode : EnumViewMode::ViewCC2D;
}

void LightShadow(bool on) {
  if (View() != EnumViewMode::View2D) return;
  if (BackgrounDynamic2D* floor = World::Current().FindComponent<BackgrounDynamic2D>().get())
    floor->ControlLightShadow(on);
}

}  // namespace

void DragonBoss::Read(const Markup& markup) {
  timeTrailer = markup.Float("trailer", timeTrailer);
  timeOneAnim = markup.Float("pass", timeOneAnim);
  clip_ = markup.String("clip", clip_);
}

DragonBoss::StartFrom DragonBoss::FirstStart(int bossId, bool fromLeft) {
  return static_cast<StartFrom>((fromLeft ? 0 : 1) + 2 * (bossId % 2 != 0 ? 1 : 0));
}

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

float DragonBoss::TurnOf(StartFrom from) {
  switch (from) {
    case BOTTOM_LEFT: return 45;
    case UPPER_LEFT: return -45;
    case BOTTOM_RIGHT: return 135;
    case UPPER_RIGHT: return -135;
  }
  return 45;
}

void DragonBoss::SetRotate() {
  const float turn = TurnOf(current_);
  const bool leftwards = current_ == BOTTOM_RIGHT || current_ == UPPER_RIGHT;
  // Seen from the side, a dragon turned past the upright would fly on its back: one that flies leftwards turns
  // round its own up axis as well, so that its back stays up. Seen from above, its back faces the camera either way.
  if (leftwards && View() != EnumViewMode::View2D) {
    node().SetRotation(AngleAxis(turn + 180, kForward) * AngleAxis(180, kUp));
  } else {
    node().SetRotation(AngleAxis(turn, kForward));
  }
}

void DragonBoss::OnEnabled() { LightShadow(false); }

void DragonBoss::OnStarted() {
  anim_ = node().GetBelow<Animator>();
  if (const Ref<Visual> skin = node().GetBelow<Visual>()) defaultColor = skin->color();
  defaultColorMaxRedWhenDead = Color{1, 0.5f, 0.5f, defaultColor.a};
  Start(PlayDragonAnim(), kPassTask);
  MakeWalls();
  MakeTrailer();
}

void DragonBoss::FlyClip(float speed, bool restart) {
  // The legs paddle with clips of their own, which freeze and play with the flight.
  node().Walk([speed](Node& part) {
    if (Animator* clip = part.Peek<Animator>()) clip->SetSpeed(speed);
  });
  if (!anim_) return;
  if (restart && anim_->HasState(clip_)) anim_->Play(clip_);
  // A new start corner is a jump of the head, not a flight: the body lies behind it again.
  if (restart)
    if (const Ref<DragonSpine> spine = node().GetBelow<DragonSpine>()) spine->Straighten();
}

Task DragonBoss::PlayDragonAnim() {
  if (TableBackground* sea = TableBackground::Instance()) sea->MakeBackgroundDarker();
  // The dragon waits beyond its first corner, frozen, while its banner plays.
  current_ = startFrom;
  SetRotate();
  FlyClip(0, true);
  co_await Seconds(timeTrailer);
  for (pass_ = 1; pass_ <= kPasses; ++pass_) {
    if (pass_ > 1) current_ = GetNextStart();
    SetRotate();
    FlyClip(1, true);
    co_await Seconds(timeOneAnim);
  }
  pass_ = kPasses;
  if (TableBackground* sea = TableBackground::Instance()) sea->MakeBackgroundBrighter(0);
  BossSpawner::EndOfPath(*this);
}

void DragonBoss::SetDead() {
  if (dead_) return;
  dead_ = true;
  FlyClip(0, false);
  Stop(kPassTask);
  StartBlinkTexture();
  if (TableBackground* sea = TableBackground::Instance()) sea->MakeBackgroundBrighter(0);
  // It goes once the blink has ended red.
  node().DestroyAfter(kDeathStay);
}

void DragonBoss::StartBlinkTexture() {
  Stop(kBlinkTask);
  Start(DelayBlinkTexture(kFirstBlink, false), kBlinkTask);
}

Task DragonBoss::DelayBlinkTexture(float delay, bool normal) {
  // Each change keeps to its own time, so that the frames' rounding does not add up over the blink.
  const double start = GameTime();
  double next = 0;
  for (int change = 0; change < kBlinks; ++change) {
    Tint(normal ? defaultColor : defaultColorMaxRedWhenDead);
    next += delay;
    co_await Seconds(std::max(0.0, next - (GameTime() - start)));
    normal = !normal;
    delay *= kBlinkShrink;
  }
  // It ends red.
  Tint(defaultColorMaxRedWhenDead);
}

void DragonBoss::Tint(const Color& colour) {
  node().Walk([&colour](Node& each) {
    for (const auto& component : each.components())
      if (auto* visual = dynamic_cast<Visual*>(component.get())) visual->SetColor(colour);
  });
}

void DragonBoss::MakeWalls() {
  // Walls of fire stand at the four edges while it visits: bottom, right, top and left, each turned to face in.
  const std::array<Vec2, 4> edges{Vec2(kScreenWidth / 2, 0), Vec2(kScreenWidth, kScreenHeight / 2),
                                  Vec2(kScreenWidth / 2, kScreenHeight), Vec2(0, kScreenHeight / 2)};
  for (int i = 0; i < 4; ++i) {
    Node* wall = SpawnEffect("DragonFireWall");
    if (!wall) break;
    wall->SetPosition(Vec3(edges[i], -8));
    wall->SetAngle(90.0f * static_cast<float>(i));
    wall->SetOpacity(0);
    FadeTo(*wall, 1, 1).OwnedBy(this);
    listFirewall[i] = wall;
  }
}

void DragonBoss::MakeTrailer() {
  Node* banner = SpawnEffect("DragonBossTrailer");
  if (!banner) return;
  // Over the darker sea and the walls of fire.
  banner->SetPosition(Vec3(kScreenWidth / 2, kScreenHeight / 2, -9));
  if (const Ref<Label> text = banner->Find<Label>("Golden/Text")) text->SetText(Tr("key_dragon_boss_golden"));
  if (const Ref<Label> text = banner->Find<Label>("Dragon/Text")) text->SetText(Tr("key_dragon_boss_dragon"));
  // The golden plate comes from the left and the dragon's from the right, overshooting a little; two seconds later
  // they go back the way they came, and the emblem grows and shrinks with them.
  constexpr float kIn = 1, kHold = 2, kOut = 1, kBeyond = 100;
  // Each plate's text stands clear of the emblem between them.
  constexpr float plate = 420, kPlateApart = 230;
  const float golden = -kScreenWidth / 2 - plate / 2 - kBeyond, dragon = kScreenWidth / 2 + plate / 2 + kBeyond;
  if (const Ref<Node> part = banner->Find("Golden")) {
    part->SetX(golden);
    MoveXTo(*part, -kPlateApart, kIn).Eased(Ease::OutBack);
    MoveXTo(*part, golden, kOut).Delay(kIn + kHold).Eased(Ease::InBack);
  }
  if (const Ref<Node> part = banner->Find("Dragon")) {
    part->SetX(dragon);
    MoveXTo(*part, kPlateApart, kIn).Eased(Ease::OutBack);
    MoveXTo(*part, dragon, kOut).Delay(kIn + kHold).Eased(Ease::InBack);
  }
  for (const char* name : {"Emblem", "Spark"}) {
    if (const Ref<Node> part = banner->Find(name)) {
      part->SetScale(0);
      ScaleTo(*part, 1, kIn).Eased(Ease::OutBack);
      ScaleTo(*part, 0, kOut).Delay(kIn + kHold).Eased(Ease::InBack);
    }
  }
  banner->DestroyAfter(kTrailer);
}

void DragonBoss::OnDisabled() {
  Stop(kPassTask);
  LightShadow(true);
  for (Ref<Node>& wall : listFirewall)
    if (wall) wall->Destroy();
  // A dragon taken away mid-visit leaves no dark sea behind.
  if (!node().IsDoomed())
    if (TableBackground* sea = TableBackground::Instance(); sea && sea->isHeldDark()) sea->MakeBackgroundBrighter(0);
  BossSpawner::BossGone(*this);
}

ZUVI_SCRIPT(DragonBoss)

}  // namespace ZUVI
