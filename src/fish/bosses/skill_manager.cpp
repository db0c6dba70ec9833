#include "fish/bosses/skill_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "fish/bosses/boom_skill.h"
#include "fish/bosses/boss_gun_effects.h"
#include "fish/bosses/effect_spawn.h"
#include "fish/bosses/ripple_effect_of_boom.h"
#include "fish/objects/base_object.h"
#include "fish/objects/fish_manager.h"
#include "fish/room/battle_manager.h"
#include "fish/room/game_player.h"
#include "fish/room/game_table_ui.h"
#include "fish/room/pos_converter.h"
#include "fish/room/table_background.h"
#include "fish/weapons/gun.h"
#include "framework/notify/key_action.h"
#include "framework/notify/notify.h"
#include "framework/sound/sound_manager.h"
#include "net/config/game_config.h"

namespace ZUVI {
namespace {

/// The beam reaches past the far corner of the screen from any cannon.
constexpr float kBeamLength = 1500;
constexpr int kWaves = 10;

Vec2 Direction(float degrees) {
  const float radians = glm::radians(degrees);
  return {std::cos(radians), std::sin(radians)};
}

}  // namespace

bool CanTakeSkill(const BaseObject& fish) {
  return fish.IsAlive() && fish.kind() <= FISH_KIND_31 && fish.kind() != FISH_KIND_23 && !fish.isRed();
}

SkillManager* SkillManager::Instance() {
  GameTableUI* table = GameTableUI::Instance();
  return table ? &table->node().GetOrAdd<SkillManager>() : nullptr;
}

SkillManager::Timing SkillManager::TimingOf(SkillKind kind, bool cc2d) {
  switch (kind) {
    case SKILL_KIND_LAZER: return {.completion = 1, .gunRelease = cc2d ? 1.1f : 2.0f};
    case SKILL_KIND_SOUND_WAVE: return {.completion = 1, .gunRelease = 2};
    case SKILL_KIND_BOMB: return {.completion = 1, .gunRelease = 1.2f};
    case SKILL_KIND_TORPEDO:
    case GUN_SKILL_CERBERUS: return {.completion = 1, .gunRelease = 0.1f};
    // The arrow's template is always at hand here, so the shot is over when its splits have landed.
    case GUN_SKILL_CENTAUR: return {.completion = 0.875f, .gunRelease = 1.075f};
    case GUN_SKILL_MERMAID: return {.completion = 1, .gunRelease = 1.5f};
    case GUN_SKILL_DRAGON: return {.completion = 0.5f, .gunRelease = 0.7f};
    default: return {.completion = 1, .gunRelease = 0};
  }
}

Vec2 SkillManager::MuzzleOf(const Gun& gun) { return gun.Position() + Direction(gun.angle()) * Gun::kMuzzleLength; }

bool SkillManager::PlaySkillEffect(int seatNo, SkillKind kind, Vec2 pos, std::function<void()> completed) {
  GameTableUI* table = GameTableUI::Instance();
  GamePlayer* player = table ? table->getPlayerFromSeatNo(seatNo) : nullptr;
  Gun* gun = player ? player->gun() : nullptr;
  // The own effect plays one at a time; other seats' shots are drawn over it all the same.
  if (!gun || (playing_ && player->isMe)) return false;
  gun->AimAt(pos);
  gun->PlayGunFireAnimSkill(kind);
  const Vec2 muzzle = MuzzleOf(*gun);
  const bool cc2d = table->viewMode == EnumViewMode::ViewCC2D;
  float bombFlight = 0;
  switch (kind) {
    case SKILL_KIND_LAZER:
      SoundManager::Instance().PlaySFX("skill_laser");
      PlayLaser(muzzle, gun->angle(), cc2d);
      break;
    case SKILL_KIND_SOUND_WAVE:
      SoundManager::Instance().PlaySFX("skill_song_am");
      PlayWaves(muzzle, gun->angle());
      break;
    case SKILL_KIND_BOMB:
      SoundManager::Instance().PlaySFX("skill_bomb");
      bombFlight = PlayBomb(seatNo, player->isMe, muzzle, pos);
      break;
    case GUN_SKILL_CENTAUR: PlayCentaur(muzzle, pos, player->isMe); break;
    case GUN_SKILL_MERMAID: PlayMermaid(muzzle, gun->angle()); break;
    default: break;
  }
  const Timing timing = TimingOf(kind, cc2d);
  const bool mine = player->isMe;
  if (mine) {
    playing_ = true;
    gun->usingSkill = true;
    // The bomb's blast lets the cannon go itself, a moment after it lands; the release may come from a gun that is
    // gone by then: look it up again.
    if (kind != SKILL_KIND_BOMB) {
      After(timing.gunRelease, [this, seatNo] {
        GameTableUI* now = GameTableUI::Instance();
        GamePlayer* seat = now ? now->getPlayerFromSeatNo(seatNo) : nullptr;
        if (Gun* released = seat ? seat->gun() : nullptr) released->usingSkill = false;
        // A cannon that had found no bet it could pay takes the first one again.
        if (seat && seat->CurrentCannonType < 0) now->ChangeBet(0);
        playing_ = false;
      });
    }
  }
  if (completed) After(timing.completion, std::move(completed));
  // The cannon wears the skill's look until the skill has gone, and then the gun in its hands again.
  if (kind >= SKILL_KIND_LAZER && kind <= SKILL_KIND_TORPEDO) {
    const float release = kind == SKILL_KIND_BOMB ? bombFlight + BoomSkill::kReleaseAfter : timing.gunRelease;
    After(std::max(release, timing.completion), [seatNo] {
      GameTableUI* now = GameTableUI::Instance();
      if (GamePlayer* seat = now ? now->getPlayerFromSeatNo(seatNo) : nullptr) seat->ResetSkillGunType();
    });
  }
  return true;
}

std::vector<BaseObject*> SkillManager::HitFish(SkillKind kind, Vec2 muzzle, Vec2 pos) {
  // A beam or a wave reaches the fish that lie within its angle of the aim, as seen from the cannon, and within its
  // reach of the touch; the bomb and the Centaur's arrow those within their reach of where they land.
  struct Area {
    float reach = 0;
    float leastCos = -2;  ///< Below -1: the area is a circle round the touch.
  };
  Area area;
  switch (kind) {
    case SKILL_KIND_LAZER: area = {kLaserReach, kBeamCos}; break;
    case GUN_SKILL_MERMAID: area = {kMermaidReach, kBeamCos}; break;
    case SKILL_KIND_SOUND_WAVE: area = {kWaveReach, kWaveCos}; break;
    case SKILL_KIND_BOMB: area = {kBombReach}; break;
    case GUN_SKILL_CENTAUR: area = {kCentaurReach}; break;
    default: return {};
  }
  const Vec2 aim = glm::length(pos - muzzle) < 1 ? Vec2(0, 1) : glm::normalize(pos - muzzle);
  std::vector<BaseObject*> taken;
  // The fish in the registry's order, the first twenty that the area holds.
  // In the tutorial the wave takes every fish in the sea, whatever its kind or place.
  const bool everyFish = kind == SKILL_KIND_SOUND_WAVE && GameConfig::Instance().IsOnFakeFishDie;
  for (BaseObject* fish : FishManager::Instance().Living()) {
    if (everyFish) {
      if (fish->IsAlive() && fish->node().IsActive()) taken.push_back(fish);
      continue;
    }
    if (!CanTakeSkill(*fish)) continue;
    // A fish whose centre has just left the screen is still inside an area that reaches it.
    const Vec2 at = PosConverter::ScreenOf(*fish);
    if (glm::distance(at, pos) >= area.reach) continue;
    if (area.leastCos >= -1) {
      if (glm::length(at - muzzle) < 1 || glm::dot(aim, glm::normalize(at - muzzle)) <= area.leastCos) continue;
    }
    taken.push_back(fish);
  }
  if (kind == GUN_SKILL_CENTAUR) {
    // The Centaur's arrow splits onto a few of the fish around where it lands, whichever they are.
    Rng().Shuffle(taken);
    if (std::ssize(taken) > kCentaurTargets) taken.resize(kCentaurTargets);
  } else if (std::ssize(taken) > kMostFish) {
    taken.resize(kMostFish);
  }
  return taken;
}

void SkillManager::PrepareEffects(SkillKind kind) {
  const GameTableUI* table = GameTableUI::Instance();
  const bool cc2d = table && table->viewMode == EnumViewMode::ViewCC2D;
  // The CC2D view's sea cannot dim: a veil darkens it.
  if (cc2d) PrepareEffect("SkillDim");
  switch (kind) {
    case SKILL_KIND_LAZER:
      PrepareEffect("SkillLaser", true);
      PrepareEffect("SkillLaserFlash", true);
      break;
    case SKILL_KIND_SOUND_WAVE: PrepareEffect("SkillWave", true); break;
    case SKILL_KIND_BOMB:
      PrepareEffect("BoomBullet", true);
      PrepareEffect(BlastOf(cc2d), true);
      break;
    default: break;
  }
}

void SkillManager::PrepareOtherSeatsEffects() {
  for (const std::string_view prefab : {"SkillLaser", "SkillLaserFlash", "SkillWave", "BoomBullet"}) {
    PrepareEffectSmallerCopies(prefab);
  }
  // The bomb's blast is made ready while the bomb falls. A page of it that a boss brings to the device first comes
  // with its smaller copy, rather than copied again beside itself as the bomb falls; those that the room holds wait.
  const GameTableUI* table = GameTableUI::Instance();
  PrepareEffectSmallerCopiesOnArrival(BlastOf(table && table->viewMode == EnumViewMode::ViewCC2D));
}

void SkillManager::PlayLaser(Vec2 muzzle, float angle, bool cc2d) {
  const float shown = cc2d ? 1.0f : 2.0f;
  DarkenBackground(shown - 0.6f);
  Node* beam = SpawnEffect("SkillLaser");
  if (!beam) return;
  const Vec2 direction = Direction(angle);
  beam->SetPosition(Vec3(muzzle + direction * (kBeamLength / 2), -4));
  beam->SetAngle(angle);
  // The beam shoots out from the muzzle, holds, then thins away.
  beam->SetScale(Vec3(0.05f, 0.3f, 1));
  ScaleTo(*beam, Vec3(1, 1, 1), 0.15f).Eased(Ease::OutQuad);
  ScaleTo(*beam, Vec3(1, 0.1f, 1), 0.35f).Delay(shown - 0.35f).Eased(Ease::InQuad);
  FadeTo(*beam, 0, 0.35f).Delay(shown - 0.35f);
  beam->DestroyAfter(shown);
  if (Node* flash = SpawnEffect("SkillLaserFlash")) {
    flash->SetPosition(Vec3(muzzle, -3));
    flash->SetScale(0.4f);
    ScaleTo(*flash, 1.2f, 0.2f).Eased(Ease::OutBack);
    FadeTo(*flash, 0, 0.4f).Delay(shown - 0.4f);
    flash->DestroyAfter(shown);
  }
}

void SkillManager::PlayWaves(Vec2 muzzle, float angle) {
  const Vec2 direction = Direction(angle);
  for (int i = 0; i < kWaves; ++i) {
    // The scales run 8, 8, 7, 7 ... 4, 4 of a tenth each: the later waves are the smaller ones.
    const float scale = static_cast<float>(8 - i / 2) / 5;
    After(0.1 * (i + 1), [muzzle, direction, scale] {
      Node* wave = SpawnEffect("SkillWave");
      if (!wave) return;
      wave->SetPosition(Vec3(muzzle, -6));
      wave->SetScale(0.15f);
      MoveTo(*wave, muzzle + direction * (kScreenWidth * 1.5f), 1.5f).Eased(Ease::Linear);
      ScaleTo(*wave, scale, 2);
      FadeTo(*wave, 0, 0.8f).Delay(1.2f);
      wave->DestroyAfter(2);
    });
  }
}

float SkillManager::PlayBomb(int seatNo, bool mine, Vec2 muzzle, Vec2 pos) {
  // A screen height a second, quicker and quicker.
  const float seconds = std::max(0.2f, glm::distance(muzzle, pos) / kScreenHeight);
  Node* bomb = SpawnEffect("BoomBullet");
  if (!bomb) return seconds;
  const GameTableUI* table = GameTableUI::Instance();
  // The first blast of a visit would wait for its pages in the frame that shows it: they are decoded and sent to the
  // device while the bomb falls, from an unseen copy of the blast, and stay there for the rest of the visit.
  if (!blastPrepared_) {
    blastPrepared_ = true;
    PrepareEffect(BlastOf(table && table->viewMode == EnumViewMode::ViewCC2D), true);
  }
  BoomSkill& boom = bomb->GetOrAdd<BoomSkill>();
  boom.seatNo = seatNo;
  boom.mine = mine;
  bomb->SetPosition(Vec3(muzzle, -4));
  // Its head leads and its burning tail follows.
  bomb->SetAngle(AngleOf(pos - muzzle) + 90);
  // Outside the CC2D view the ripple of the blast stops three seconds after the throw.
  if (table && table->viewMode != EnumViewMode::ViewCC2D) {
    After(
        3,
        [] {
          if (const Ref<Camera> camera = Camera::Main())
            if (RippleEffectOfBoom* ripple = camera->node().Peek<RippleEffectOfBoom>()) ripple->SetEnabled(false);
        },
        "bomb ripple");
  }
  const Ref<BoomSkill> held = &boom;
  MoveTo(*bomb, pos, seconds).Eased(Ease::InQuad).OnComplete([held] {
    if (held) held->onBoomReleaseCallback(held->node());
  });
  return seconds;
}

void SkillManager::PlayCentaur(Vec2 muzzle, Vec2 pos, bool mine) {
  PlayCentaurArrow(muzzle, pos, kCentaurFlight);
  // Where it lands, it splits onto the fish around; the own shot reports those same fish.
  After(kCentaurFlight, [this, muzzle, pos, mine] {
    std::vector<int> targets;
    for (BaseObject* fish : HitFish(GUN_SKILL_CENTAUR, muzzle, pos)) {
      targets.push_back(fish->id());
      PlayCentaurArrow(pos, PosConverter::ScreenOf(*fish), kCentaurSplitFlight);
    }
    if (mine) deadFishListOfCentaur = std::move(targets);
  });
}

void SkillManager::ReportHit(const CMD_C_Skill_UserFire& shot, Vec2 at) {
  GameTableUI* table = GameTableUI::Instance();
  GamePlayer* me = table ? table->getPlayerFromSeatNo(shot.chair_id) : nullptr;
  SkillManager* skills = Instance();
  if (!me || !me->gun() || !skills) return;
  CMD_C_Skill_CatchFish hit{.chair_id = shot.chair_id,
                            .bullet_kind = shot.skillKind,
                            .bullet_id = shot.bullet_id,
                            .bullet_mulriple = shot.bullet_mulriple};
  std::vector<int> ids;
  if (shot.skillKind == GUN_SKILL_CENTAUR) ids = std::exchange(skills->deadFishListOfCentaur, {});
  if (ids.empty()) {
    for (BaseObject* fish : HitFish(shot.skillKind, MuzzleOf(*me->gun()), at)) ids.push_back(fish->id());
  }
  int count = 0;
  for (const int id : ids) {
    BaseObject* fish = FishManager::Instance().Find(id);
    if (count >= kMostFish || !fish || !fish->IsAlive()) continue;
    hit.fish_id[count++] = id;
    fish->Hurt();
  }
  if (!GameConfig::Instance().IsOnFakeFishDie) return BattleManager::Instance().SendSkillHitFish(hit);
  for (int i = 0; i < count; ++i) Notify(KeyAction::FishingTutorial_KillFish, hit.fish_id[i]);
  Notify(KeyAction::FishingTutorial_FireSkillComplete);
}

void SkillManager::DarkenBackground(float hold, const Dimming& how) {
  const GameTableUI* table = GameTableUI::Instance();
  if (table && table->viewMode != EnumViewMode::ViewCC2D) DimSea(hold, how);
}

void SkillManager::DimSea(float hold, const Dimming& how) {
  // The sea itself darkens, where the view has a sea that can: brighter again once the dimming is over.
  const GameTableUI* table = GameTableUI::Instance();
  if (table && table->viewMode != EnumViewMode::ViewCC2D) {
    if (TableBackground* sea = TableBackground::Instance()) {
      sea->MakeBackgroundDarker(how);
      sea->MakeBackgroundBrighter(0.25f + hold, how);
    }
    return;
  }
  // The veil takes the sea to half its light at a whole light a second, and gives it back as fast `hold` seconds
  // after it began.
  constexpr float kVeilFade = 0.5f;
  Node* dim = SpawnEffect("SkillDim");
  if (!dim) return;
  dim->SetPosition(Vec3(kScreenWidth / 2, kScreenHeight / 2, -7));
  dim->SetOpacity(0);
  FadeTo(*dim, 1, kVeilFade).Eased(Ease::Linear);
  FadeTo(*dim, 0, kVeilFade).Delay(std::max(hold, kVeilFade)).Eased(Ease::Linear);
  dim->DestroyAfter(std::max(hold, kVeilFade) + kVeilFade);
}

}  // namespace ZUVI
