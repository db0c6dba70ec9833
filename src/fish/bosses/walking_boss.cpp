/*
 * Runs a boss's visit as one coroutine, with side effects hung on timers around it. OnEnabled puts
 * the boss at its side and starts PlayWalk, which alternates WalkTo and the subclass's Attack;
 * StartSequence runs beside it and prepares the auras and skill effects that the attacks later
 * switch on. The side flag and hasComeBack are shared state: each walk-out changes them, and the
 * next turn and target depend on them. A visit ends through EndVisit or SetDead, and OnDisabled
 * clears up what the boss left in the room.
 */
#include "fish/bosses/walking_boss.h"

#include "engine/anim/animator.h"
#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/render/mesh_view.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "fish/bosses/boss_walk.h"
#include "fish/objects/base_object.h"
#include "fish/objects/fish_kinds.h"
#include "fish/objects/fish_manager.h"
#include "fish/objects/spawn_manager.h"
#include "fish/room/game_table_ui.h"
#include "fish/room/table_background.h"

namespace ZUVI {
namespace {

constexpr char kWalk[] = "walk";
constexpr char kSkillFlag[] = "isPlayingSkill";
/// Seconds that an attack's stun holds every fish.
constexpr float kStunSeconds = 10;
bool ViewFromAbove() { return BossWalk::IsTopView(); }
/// Seen from above the walkers are a little smaller than their tables say, so that the centaur clears the cannons.
constexpr float kFlatFigure = 0.8f;

}  // namespace

WalkingBoss::Walk WalkingBoss::WalkOf(Design design, bool fromAbove) {
  Walk walk;
  // The height applies to the centre point only; in the 3D view the side points are at 0.5 for all
  // three designs.
  const float y3D = design == Design::Centaur || design == Design::TienNu ? 0.5f : 0.0f;
  if (!fromAbove) {
    walk.posCenter = Vec3(0, y3D, 3);
    walk.posInLeft = Vec3(-7, 0.5f, 10);
    walk.posInRight = Vec3(7, 0.5f, 10);
    walk.posOutLeft = Vec3(-18, 0.5f, 10);
    walk.posOutRight = Vec3(18, 0.5f, 10);
  } else {
    // Seen from above a side's inner and outer points are one.
    const float y = design == Design::Centaur ? -2.0f : 0.0f;
    walk.posCenter = Vec3(0, y, 0);
    walk.posInLeft = walk.posOutLeft = Vec3(-10, y, 0);
    walk.posInRight = walk.posOutRight = Vec3(10, y, 0);
    walk.scale = design == Design::Centaur ? 1 : design == Design::TienNu ? 0.7f : 0.5f;
  }
  // The last timed step of Attack has to fit this wait, because the walk-out begins when it is
  // over.
  walk.timePlaySkill = design == Design::TienNu ? 9 : 5;
  walk.tweenTurns = design != Design::ThanTai;
  return walk;
}

// In the 3D view a boss on the left faces 135 degrees coming in and 45 going out; on the right the
// signs flip. From above, In and Out share one pose, and the attack pose ignores the side.
Vec3 WalkingBoss::AnglesOf(Move move, bool fromLeft) {
  const float side = fromLeft ? 1.0f : -1.0f;
  // Seen from above a walker lies tilted toward the camera on its way, and leans over the players when it attacks.
  if (ViewFromAbove()) return move == Move::Attack ? Vec3(-45, 180, 0) : Vec3(0, 90 * side, 45 * side);
  switch (move) {
    case Move::In: return Vec3(0, 135 * side, 0);
    case Move::Out: return Vec3(0, 45 * side, 0);
    case Move::Attack: return Vec3(0, 180, 0);
  }
  return Vec3(0);
}

// A boss that enters from the left first goes out to posInRight. It then stands on the right with
// hasComeBack set, so its second walk-out ends at posOutLeft, the side it came from.
Vec3 WalkingBoss::WalkOutTarget(const Walk& walk, bool fromLeft, bool hasComeBack) {
  if (fromLeft) return hasComeBack ? walk.posOutRight : walk.posInRight;
  return hasComeBack ? walk.posOutLeft : walk.posInLeft;
}

float WalkingBoss::StayOf(Design design) {
  // The times do not depend on the view, so either table would do. For the centaur the sum is 1 +
  // 10 + 2 * (1 + 5) + 2 * (1 + 15) + 1 + 15 = 71. A change to the steps of PlayWalk or to the
  // waits inside Attack must be repeated here.
  const Walk walk = WalkOf(design, false);
  const float turn = walk.tweenTurns ? timeRotate : 0;
  // The fairy's attack holds its step a second longer than the others' turn.
  const float attack = design == Design::TienNu ? 2 : turn;
  return turn + walk.timeFirstMoveIn + 2 * (attack + walk.timePlaySkill) + 2 * (turn + walk.timeMoveOut) + turn +
         walk.timeMoveToCenter;
}

Vec3 WalkingBoss::ScenePoint(Vec3 point) const { return BossWalk::Place(point); }

void WalkingBoss::OnCreated() {
  // The view is read once for the points and the scale, but AnglesOf asks for it at each call, so
  // the two agree only while the view stays the same.
  fromAbove_ = ViewFromAbove();
  walk_ = WalkOf(design, fromAbove_);
}

void WalkingBoss::OnEnabled() {
  EnableInRoom();
  // Each time it is shown it walks in anew from the outer point of its side.
  node().SetPosition(ScenePoint(moveFromLeft ? walk_.posOutLeft : walk_.posOutRight));
  hasComeBack = false;
  gone_ = false;
  if (fromAbove_ && walk_.scale > 0) node().SetScale(walk_.scale * kFlatFigure * BossWalk::kTopViewFigure);
  Start(PlayWalk(), kWalk);
  // The start runs once, a frame later, when the spawner has given the side.
  if (!readColors_) {
    After(0, [this] {
      Tint(false);
      node().SetPosition(ScenePoint(moveFromLeft ? walk_.posOutLeft : walk_.posOutRight));
      Start(StartSequence(), "start");
    });
  }
}

Task WalkingBoss::PlayWalk() {
  // The spawner gives the side once the boss stands in the registry; the walk starts a frame after that.
  co_await NextFrame();
  if (!IsAliveInRoom()) co_return;
  node().SetPosition(ScenePoint(moveFromLeft ? walk_.posOutLeft : walk_.posOutRight));
  co_await WalkTo(Move::In, walk_.posCenter, walk_.timeFirstMoveIn);
  for (int round = 0; round < 2; ++round) {
    co_await Attack();
    co_await Seconds(walk_.timePlaySkill);
    // The target is worked out before WalkTo flips the side, so it still belongs to the side the
    // boss is leaving.
    co_await WalkTo(Move::Out, WalkOutTarget(walk_, moveFromLeft, hasComeBack), walk_.timeMoveOut);
    if (round == 0) co_await WalkTo(Move::In, walk_.posCenter, walk_.timeMoveToCenter);
  }
  EndVisit();
}

Task WalkingBoss::WalkTo(Move move, Vec3 target, float seconds) {
  co_await Turn(move);
  BossWalk::WalkTo(node(), target, seconds).OwnedBy(this);
  // The flip must come after Turn, which picks its angles from the old side. From here on the boss
  // counts as standing on the side it is walking to.
  if (move == Move::Out) {
    hasComeBack = true;
    moveFromLeft = !moveFromLeft;
  }
  co_await Seconds(seconds);
}

Task WalkingBoss::Turn(Move move) {
  const float seconds = walk_.tweenTurns ? timeRotate : 0;
  BossWalk::TurnTo(node(), AnglesOf(move, moveFromLeft), seconds).OwnedBy(this);
  // A turn at once adds no wait, which is why StayOf counts it as zero.
  if (seconds > 0) co_await Seconds(seconds);
}

Animator* WalkingBoss::Anim() const {
  const Ref<Node> look = node().Find("Look");
  return look ? look->Peek<Animator>() : nullptr;
}

void WalkingBoss::PlayState(const std::string& state) {
  // A model without the state keeps playing what it plays.
  if (Animator* anim = Anim(); anim && anim->HasState(state)) anim->Play(state);
}

void WalkingBoss::SetFlag(const std::string& flag, bool on) {
  if (Animator* anim = Anim()) anim->SetFlag(flag, on);
}

Node* WalkingBoss::MakeEffect(const std::string& prefab, Vec3 at, Vec3 angles, bool hidden) {
  const auto made = Service<Resources>().Find<Prefab>(prefab);
  if (!made || !node().parent()) return nullptr;
  // The effect hangs under the boss's parent, so it stays in place when the boss walks on. That
  // also means it does not go with the boss's node, so effects_ keeps it for OnDisabled to
  // destroy.
  Node& effect = made->Instantiate(*node().parent());
  effect.SetPosition(ScenePoint(at));
  effect.SetEuler(angles);
  // In the 3D view walk_.scale is 0 and the factor is 1; from above the fairy's effects get 0.7 *
  // 0.8 = 0.56 of the figure scale.
  effect.SetScale(BossWalk::FigureScale() * (walk_.scale > 0 ? walk_.scale * kFlatFigure : 1));
  effect.SetActive(!hidden);
  effects_.emplace_back(&effect);
  return &effect;
}

Node& WalkingBoss::Point(const std::string& name) const {
  const Ref<Node> point = node().FindNamed(name);
  return point ? *point : node();
}

// Stun passes over red fish, kind 23, kinds above 30 and fish already frozen, turned to stone or
// chained. A fish that is still stunned has its ten seconds started again.
void WalkingBoss::StunAllFish() {
  for (BaseObject* fish : FishManager::Instance().Living())
    if (IsShownKind(fish->kind())) fish->Stun(kStunSeconds);
}

void WalkingBoss::Tint(bool dead) {
  const Ref<Node> look = node().Find("Look");
  if (!look) return;
  std::vector<Ref<MeshView>> meshes = look->GetAllBelow<MeshView>();
  // The colours are read before any tint is applied, even if the first call is for a death. They
  // are matched to the meshes by index, so the meshes must be listed in the same order each time.
  if (!readColors_) {
    readColors_ = true;
    for (const Ref<MeshView>& mesh : meshes) defaultColors_.push_back(mesh->color());
  }
  for (std::size_t i = 0; i < meshes.size() && i < defaultColors_.size(); ++i) {
    Color color = defaultColors_[i];
    if (dead) color.r = kDeadRed;
    meshes[i]->SetColor(color);
  }
}

void WalkingBoss::SetDead() {
  if (dead_) return;
  dead_ = true;
  // Pending steps go first, so that a stun or a state change planned by Attack does not land on a
  // dead boss. The walk is stopped before OnDeath because the fairy's moves her, and a running
  // walk would pull her away again.
  StopAllTasks();
  CancelAllCalls();
  BossWalk::StopWalking(node());
  PlayState("Die");
  OnDeath();
  Blink([this](bool dead) { Tint(dead); }, true);
  // The room's death takes the boss away once it has blinked its last.
  if (const Ref<Node> look = node().Find("Look")) FadeTo(*look, 0, 0.6f).Delay(4.5f).OwnedBy(this);
  node().DestroyAfter(5.2);
}

void WalkingBoss::OnDisabled() {
  // OnEnabled clears this flag, so the clean-up runs once for each showing.
  if (gone_) return;
  gone_ = true;
  BossWalk::StopWalking(node());
  OnGone();
  for (const Ref<Node>& effect : effects_) {
    if (effect) effect->Destroy();
  }
  effects_.clear();
  FishManager::Instance().RemoveAllChildFishOfBoss();
  DisableInRoom();
  StopAllTasks();
}

// The centaur.

Task Centaur::StartSequence() {
  co_await Seconds(1);
  // Its ring of light lies under its hooves and goes where it goes.
  Node& hooves = Point("AuraPoint");
  if (const auto made = Service<Resources>().Find<Prefab>("CentaurAura")) {
    aura_ = &made->Instantiate(hooves);
    if (fromAbove()) {
      aura_->SetScale(Vec3(2, 1, 1));
      aura_->SetEuler(Vec3(30, 0, 0));
    }
  }
  co_await Seconds(2);
  // Three seconds in, the effect is ready well before the first attack, which comes after a walk
  // of ten seconds. It is placed near the centre point, where both attacks happen.
  if (!skill_) {
    skill_ = MakeEffect("CentaurSkill", fromAbove() ? Vec3(0, -0.2f, -1.2f) : Vec3(0, -0.3f, 2.5f),
                        fromAbove() ? Vec3(80, 0, 0) : Vec3(0));
  }
}

Task Centaur::Attack() {
  // The calls below count from the end of the turn, and the task ends without waiting for them.
  // The last, at 4.5 s, restores the walking state half a second before the walk-out starts.
  co_await Turn(Move::Attack);
  PlayState("Skill");
  After(1, [this] {
    if (!skill_ || skill_->active()) return;
    skill_->SetActive(true);
    if (const Ref<Animator> play = skill_->Get<Animator>()) play->Play("Default");
    // The shake is an offset in the scene's units, so from above it is scaled by the step of that
    // view.
    PunchPosition(node(), Vec3(0.15f, 0, 0) * (fromAbove() ? BossWalk::kTopViewStep : 1), 1.5f, 8).OwnedBy(this);
  });
  After(1.5, [] { StunAllFish(); });
  After(4, [this] {
    if (skill_ && skill_->active()) skill_->SetActive(false);
  });
  After(4.5, [this] { PlayState("Move"); });
}

// The fairy.

Vec3 TienNu::posDead() const { return fromAbove() ? Vec3(2, 0, 0) : Vec3(2, 0, 6); }

Task TienNu::StartSequence() {
  if (TableBackground* sea = TableBackground::Instance()) sea->MakeBackgroundDarker();
  Node& aura = Point("AuraPoint");
  if (const auto made = Service<Resources>().Find<Prefab>(fromAbove() ? "TienNuAura2D" : "TienNuAura")) {
    aura_ = &made->Instantiate(aura);
    if (fromAbove()) {
      aura_->SetEuler(Vec3(-30, 180, 0));
      if (const Ref<Node> circle = aura_->Find("circle")) circle->SetScale(Vec3(1.6f, 0.8f, 0.8f));
    }
  }
  co_await Seconds(0.5);
  // This effect is the one made visible at once; the two skills stay hidden until Attack shows
  // them.
  particle_ = MakeEffect("TienNuStars", Vec3(0), Vec3(-90, 0, 0), false);
  co_await Seconds(1);
  firstSkill_ = MakeEffect("TienNuSkill1", fromAbove() ? Vec3(-0.5f, -1, 0) : Vec3(-0.5f, -1, 3),
                           fromAbove() ? Vec3(-80, 0, 0) : Vec3(-90, 0, 0));
  co_await Seconds(1);
  secondSkill_ = MakeEffect("TienNuSkill2", Vec3(0, 1, 0));
}

Task TienNu::Attack() {
  co_await Turn(Move::Attack);
  SetFlag(kSkillFlag, true);
  // The timers are set before the one-second wait, so they count from the end of the turn. The
  // first skill shows from 1 to 6.5 s, the second from 6.5 to 9.75 s, and the stun falls at 7.5 s.
  After(6.5, [this] {
    if (Animator* anim = Anim()) anim->SetSpeed(2);
    if (firstSkill_) firstSkill_->SetActive(false);
    if (secondSkill_) secondSkill_->SetActive(true);
  });
  After(7.5, [] { StunAllFish(); });
  After(9, [this] {
    // The walk-out begins at 10 s, one second of waiting plus nine of timePlaySkill, so she is
    // already facing out by then. The side has not flipped yet, and WalkTo turns her to the same
    // angles again.
    BossWalk::TurnTo(node(), AnglesOf(Move::Out, moveFromLeft), timeRotate).OwnedBy(this);
    if (Animator* anim = Anim()) anim->SetSpeed(1);
    SetFlag(kSkillFlag, false);
    After(0.75, [this] {
      if (secondSkill_) secondSkill_->SetActive(false);
    });
  });
  co_await Seconds(1);
  if (firstSkill_) firstSkill_->SetActive(true);
}

void TienNu::OnDeath() {
  node().SetPosition(ScenePoint(posDead()));
  node().SetEuler(Vec3(0, 90, 0));
  // The sea brightens at the moment of death; OnGone does the same for a visit that ends with her
  // alive.
  if (TableBackground* sea = TableBackground::Instance()) sea->MakeBackgroundBrighter(0);
}

void TienNu::OnGone() {
  if (TableBackground* sea = TableBackground::Instance()) sea->MakeBackgroundBrighter(0);
}

// The god of wealth.

Vec3 ThanTai::BarEnd(Vec3 boss, int k, float unit) {
  // The four values of k give four different corners: 0 is right and up, 1 left and down, 2 right
  // and down, 3 left and up.
  return boss + Vec3((k % 2 == 0 ? 2.0f : -2.0f) * unit, (k % 3 == 0 ? 0.5f : -0.5f) * unit, 0);
}

Task ThanTai::StartSequence() {
  if (fromAbove()) Point("CoinPoint").SetPosition(Vec3(0.68f, -1.96f, 0.35f));
  co_await Seconds(1);
  if (const auto made = Service<Resources>().Find<Prefab>("ThanTaiCoins"))
    coins_ = &made->Instantiate(Point("CoinPoint"));
  co_await Seconds(1);
  if (const auto made = Service<Resources>().Find<Prefab>("ThanTaiAura")) {
    aura_ = &made->Instantiate(Point("AuraPoint"));
    aura_->SetEuler(Vec3(-90, 0, 0));
    if (fromAbove()) aura_->SetScale(0.5f);
  }
  co_await Seconds(1);
  if (const auto made = Service<Resources>().Find<Prefab>("ThanTaiRain")) {
    // Unlike the effects from MakeEffect, the rain hangs on the boss's own point and moves with
    // him.
    skill_ = &made->Instantiate(Point("GoldPoint"));
    skill_->SetPosition(Vec3(0, -0.7f, 0));
    skill_->SetActive(false);
  }
}

Task ThanTai::Attack() {
  co_await Turn(Move::Attack);
  SetFlag(kSkillFlag, true);
  PlayState("Skill");
  After(5, [this] {
    SetFlag(kSkillFlag, false);
    PlayState("Move");
  });
  // The rain runs as its own task, so the walk's five seconds pass alongside it instead of after
  // it.
  Start(Rain(), "rain");
  After(5, [this] {
    if (skill_ && skill_->active()) skill_->SetActive(false);
  });
}

Task ThanTai::Rain() {
  co_await NextFrame();
  if (skill_) skill_->SetActive(true);
  // A first rain drops 3 + 4 + 3 = 10 bars, the next 3 + 4 + 3 + 4 = 14.
  const int waves = i_ % 2 == 0 ? 3 : 4;
  const float unit = fromAbove() ? BossWalk::kTopViewStep : 1;
  for (int wave = 0; wave < waves; ++wave) {
    const int bars = wave % 2 == 0 ? 3 : 4;
    for (int k = 0; k < bars; ++k) {
      // Start and landing points are read anew for each bar, so bars that fall while he walks
      // follow him. Without a spawner the bar is skipped but the timing stays.
      if (SpawnManager* spawner = SpawnManager::current())
        spawner->SpawnGoldBar(Point("GoldPoint").WorldPosition(), BarEnd(node().position(), k, unit));
      co_await Seconds(0.25);
    }
    // Fills each wave up to 1.5 s: three bars take 0.75 s and leave 0.75, four take 1 s and leave
    // 0.5. Three waves end within the attack's five seconds, while four take six and run on into
    // the walk-out.
    co_await Seconds(1.5 - 0.25 * bars);
  }
  // Counted only at the end, so a rain that is cut short does not change the number of waves of
  // the next.
  ++i_;
}

void ThanTai::OnDeath() {
  // He stays on screen for about five seconds after dying, so the rain and the coins are hidden
  // right away.
  if (skill_ && skill_->active()) skill_->SetActive(false);
  if (coins_ && coins_->active()) coins_->SetActive(false);
}

void ThanTai::OnGone() {
  // This state belongs to the spawner and outlives the boss, so it is reset however the visit
  // ended.
  if (SpawnManager* spawner = SpawnManager::current()) {
    spawner->isCollectingFishForGoldBar = false;
    spawner->listFishBecomeGoldBar.clear();
  }
}

}  // namespace ZUVI
