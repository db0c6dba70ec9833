#include "fish/bosses/skill_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "fish/objects/base_object.h"
#include "fish/objects/fish_manager.h"
#include "fish/room/game_player.h"
#include "fish/room/game_table_ui.h"
#include "fish/room/pos_converter.h"
#include "fish/weapons/gun.h"
#include "framework/sound/sound_manager.h"

namespace ZUVI {
namespace {

constexpr float kMuzzleLength = 62;
/// The beam reaches past the far corner of the screen from any cannon.
constexpr float kBeamLength = 1500;
constexpr int kWaves = 10;

Vec2 Direction(float degrees) {
  const float radians = glm::radians(degrees);
  return {std::cos(radians), std::sin(radians)};
}

Node* Spawn(std::string_view prefab) {
  const auto found = Service<Resources>().Find<Prefab>(prefab);
  if (!found) return nullptr;
  Node& shown = found->Instantiate(EffectLayer());
  PosConverter::AdoptLayer(shown);
  return &shown;
}

float DistanceToRay(Vec2 point, Vec2 from, Vec2 direction, float* along) {
  *along = glm::dot(point - from, direction);
  if (*along < 0) return glm::distance(point, from);
  return glm::distance(point, from + direction * *along);
}

}  // namespace

SkillManager* SkillManager::Instance() {
  GameTableUI* table = GameTableUI::Instance();
  return table ? &table->node().GetOrAdd<SkillManager>() : nullptr;
}

SkillManager::Timing SkillManager::TimingOf(SkillKind kind, bool cc2d) {
  switch (kind) {
    case SKILL_KIND_LAZER: return {.completion = 1, .gunRelease = cc2d ? 1.1f : 2.0f};
    case SKILL_KIND_SOUND_WAVE: return {.completion = 1, .gunRelease = 2};
    case SKILL_KIND_BOMB: return {.completion = 1, .gunRelease = 1.2f};
    case SKILL_KIND_TORPEDO: return {.completion = 1, .gunRelease = 0.1f};
    default: return {.completion = 1, .gunRelease = 0};
  }
}

Vec2 SkillManager::MuzzleOf(const Gun& gun) { return gun.Position() + Direction(gun.angle()) * kMuzzleLength; }

bool SkillManager::PlaySkillEffect(int seatNo, SkillKind kind, Vec2 pos, std::function<void()> completed) {
  if (playing_) return false;
  GameTableUI* table = GameTableUI::Instance();
  GamePlayer* player = table ? table->getPlayerFromSeatNo(seatNo) : nullptr;
  Gun* gun = player ? player->gun() : nullptr;
  if (!gun) return false;
  gun->AimAt(pos);
  const Vec2 muzzle = MuzzleOf(*gun);
  const bool cc2d = table->viewMode == EnumViewMode::ViewCC2D;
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
      PlayBomb(muzzle, pos);
      break;
    default: break;
  }
  const Timing timing = TimingOf(kind, cc2d);
  const bool mine = player->isMe;
  if (mine) {
    playing_ = true;
    gun->usingSkill = true;
    // The release may come from a gun that is gone by then: look it up again.
    After(timing.gunRelease, [this, seatNo] {
      GameTableUI* now = GameTableUI::Instance();
      GamePlayer* seat = now ? now->getPlayerFromSeatNo(seatNo) : nullptr;
      if (Gun* released = seat ? seat->gun() : nullptr) released->usingSkill = false;
      playing_ = false;
    });
  }
  if (completed) After(timing.completion, std::move(completed));
  return true;
}

std::vector<BaseObject*> SkillManager::HitFish(SkillKind kind, Vec2 muzzle, Vec2 pos) {
  struct Near {
    float distance;
    BaseObject* fish;
  };
  std::vector<Near> near;
  const Vec2 direction = glm::length(pos - muzzle) < 1 ? Vec2(0, 1) : glm::normalize(pos - muzzle);
  for (BaseObject* fish : FishManager::Instance().Living()) {
    if (fish->kind() > 31) continue;
    const Vec2 at = PosConverter::ScreenOf(*fish);
    if (at.x < 0 || at.x > kScreenWidth || at.y < 0 || at.y > kScreenHeight) continue;
    float distance = 0;
    switch (kind) {
      case SKILL_KIND_LAZER: {
        float along = 0;
        if (DistanceToRay(at, muzzle, direction, &along) > kBeamHalfWidth || along < 0) continue;
        distance = along;
        break;
      }
      case SKILL_KIND_BOMB:
        distance = glm::distance(at, pos);
        if (distance > kBombReach) continue;
        break;
      default:
        distance = glm::distance(at, pos);
        if (distance > kWaveReach) continue;
        break;
    }
    near.push_back({distance, fish});
  }
  std::ranges::sort(near, {}, &Near::distance);
  std::vector<BaseObject*> taken;
  for (const Near& each : near) {
    if (std::ssize(taken) == kMostFish) break;
    taken.push_back(each.fish);
  }
  return taken;
}

void SkillManager::PlayLaser(Vec2 muzzle, float angle, bool cc2d) {
  const float shown = cc2d ? 1.0f : 2.0f;
  DimSea(shown - 0.6f);
  Node* beam = Spawn("SkillLaser");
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
  if (Node* flash = Spawn("SkillLaserFlash")) {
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
      Node* wave = Spawn("SkillWave");
      if (!wave) return;
      wave->SetPosition(Vec3(muzzle, -6));
      wave->SetScale(0.15f);
      MoveTo(*wave, muzzle + direction * (kScreenWidth * 0.6f), 1.5f);
      ScaleTo(*wave, scale, 2);
      FadeTo(*wave, 0, 0.8f).Delay(1.2f);
      wave->DestroyAfter(2);
    });
  }
}

void SkillManager::PlayBomb(Vec2 muzzle, Vec2 pos) {
  Node* bomb = Spawn("SkillBomb");
  if (!bomb) return;
  bomb->SetPosition(Vec3(muzzle, -4));
  const float seconds = std::max(0.2f, glm::distance(muzzle, pos) / kScreenHeight);
  SpinTo(*bomb, 720, seconds);
  MoveTo(*bomb, pos, seconds).Eased(Ease::InQuad).OnComplete([this, pos] {
    DimSea(0.3f);
    if (Node* blast = Spawn("SkillBombBlast")) {
      blast->SetPosition(Vec3(pos, -4));
      blast->SetScale(0.2f);
      ScaleTo(*blast, 1.4f, 0.5f).Eased(Ease::OutQuad);
      FadeTo(*blast, 0, 0.4f).Delay(0.4f);
      blast->DestroyAfter(0.8f);
    }
  });
  bomb->DestroyAfter(seconds + 0.01f);
}

void SkillManager::DimSea(float hold) {
  Node* dim = Spawn("SkillDim");
  if (!dim) return;
  dim->SetPosition(Vec3(kScreenWidth / 2, kScreenHeight / 2, -7));
  dim->SetOpacity(0);
  FadeTo(*dim, 1, 0.25f);
  FadeTo(*dim, 0, 0.35f).Delay(0.25f + hold);
  dim->DestroyAfter(0.6f + hold);
}

}  // namespace ZUVI
