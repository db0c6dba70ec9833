#include "fish/bosses/skill_come.h"

#include <string>

#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/render/label.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "fish/bosses/effect_spawn.h"
#include "fish/bosses/skill_manager.h"
#include "fish/room/pos_converter.h"
#include "framework/language/tr.h"

namespace ZUVI::SkillCome {
namespace {

constexpr float kStreakWidth = 220, kEmblemWidth = 620;
/// The pictures fade at 1.5 of their opacity a second.
constexpr float kFadeSeconds = 1 / 1.5f;

void Streaks(SkillKind kind) {
  const std::string prefab = "SkillStreak" + std::to_string(static_cast<int>(kind));
  Random& random = Rng();
  for (int i = 0; i < kStreaks; ++i) {
    Node* streak = SpawnEffect(prefab);
    if (!streak) return;
    const float y = static_cast<float>(random.Int(0, static_cast<int>(kScreenHeight)));
    const float flight = random.Real(0.3f, 1.25f);
    const float delay = random.Real(0.0f, 1.25f) + static_cast<float>(i / 100);
    streak->SetPosition(Vec3(kStreakWidth + kScreenWidth, y, -9));
    MoveTo(*streak, Vec2(-kStreakWidth, y), flight).Delay(delay);
    streak->DestroyAfter(flight + delay);
  }
}

}  // namespace

void PrepareSkillComeEffect(SkillKind kind) {
  if (kind != SKILL_KIND_LAZER && kind != SKILL_KIND_SOUND_WAVE && kind != SKILL_KIND_BOMB) return;
  PrepareEffect("SkillCome" + std::to_string(static_cast<int>(kind)));
  PrepareEffect("SkillStreak" + std::to_string(static_cast<int>(kind)));
}

void PlaySkillComeEffect(SkillKind kind) {
  if (kind != SKILL_KIND_LAZER && kind != SKILL_KIND_SOUND_WAVE && kind != SKILL_KIND_BOMB) return;
  SkillManager* skills = SkillManager::Instance();
  // The sea brightens a second after the picture starts to leave: at 2.5 s for the laser, 3.25 s for the others.
  if (skills) skills->DarkenBackground(kind == SKILL_KIND_LAZER ? 2.25f : 3.0f, kBannerDimming);
  Streaks(kind);
  Node* emblem = SpawnEffect("SkillCome" + std::to_string(static_cast<int>(kind)));
  if (!emblem) return;
  emblem->DestroyAfter(kind == SKILL_KIND_LAZER ? 2.5 : 3.25);
  if (const Ref<Label> name = emblem->Find<Label>("Name")) name->SetText(Tr("key_skill_name_" + std::to_string(kind)));
  const Vec2 middle(kScreenWidth / 2, kScreenHeight / 2);
  if (kind == SKILL_KIND_LAZER) {
    // Slides in from the right, sways between the middle and 30 pixels to its left, and slides out to the left.
    emblem->SetPosition(Vec3(kEmblemWidth + kScreenWidth, middle.y, -10));
    const Ref<Node> held = emblem;
    MoveTo(*emblem, middle, 0.75f).Eased(Ease::OutBack).OnComplete([held] {
      if (held) MoveBy(*held, Vec2(-30, 0), 0.4f).Eased(Ease::Linear).PingPong();
    });
    if (skills)
      skills->After(1.5, [held] {
        if (!held) return;
        KillTweens(*held);
        MoveXTo(*held, -kEmblemWidth, 0.75f).Eased(Ease::InOutBack);
      });
    return;
  }
  // Shrinks in from five times its size, pulses, and leaves: the wave grows away, the bomb shrinks to nothing.
  emblem->SetPosition(Vec3(middle, -10));
  emblem->SetScale(5);
  emblem->SetOpacity(0);
  const Ref<Node> held = emblem;
  ScaleTo(*emblem, 1, 0.75f).Eased(Ease::InQuad).OnComplete([held] {
    if (held) ScaleTo(*held, Vec3(1.2f, 1.2f, 1), 0.7f).Eased(Ease::Linear).PingPong();
  });
  FadeTo(*emblem, 1, kFadeSeconds).Eased(Ease::Linear);
  if (skills)
    skills->After(2.25, [held, kind] {
      if (!held) return;
      KillTweens(*held);
      ScaleTo(*held, kind == SKILL_KIND_SOUND_WAVE ? 5.0f : 0.0f, 0.75f).Eased(Ease::Linear);
      // The bomb's picture faded in towards half again its full opacity, so it stays whole for a third of a second
      // before its fade shows.
      FadeTo(*held, 0, kFadeSeconds).Delay(kind == SKILL_KIND_BOMB ? kFadeSeconds / 2 : 0).Eased(Ease::Linear);
    });
}

}  // namespace ZUVI::SkillCome
