/*
 * Plays a timed flourish for one piece of text, then removes it together with its two auras.
 * ShowGoldText spawns the effect and fills in its text and target. OnStarted lays out the whole
 * timeline at once as delayed tweens, and OnUpdate then only refreshes the pulsing colour. The
 * target has to be in moveToWorldPos before OnStarted runs, because the flight tweens take it from
 * there.
 */
#include "fish/bosses/text3d_gold_effect.h"

#include <cmath>

#include "engine/content/markup.h"
#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/content/script.h"
#include "engine/render/solid_text.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "fish/bosses/effect_spawn.h"
#include "fish/room/game_table_ui.h"

namespace ZUVI {
namespace {

// The sRGB curve without a clamp: inputs above 1, such as the default emissions, give results
// above 1.
float LinearToGamma(float value) {
  if (value <= 0.0031308f) return 12.92f * value;
  return 1.055f * std::pow(value, 1 / 2.4f) - 0.055f;
}

}  // namespace

void Text3DGoldEffect::Read(const Markup& markup) {
  aura1Template = markup.String("aura1");
  aura2Template = markup.String("aura2");
  moveToWorldPos = markup.Vector3("to", moveToWorldPos);
  unit = markup.Float("unit", unit);
}

float Text3DGoldEffect::Glow(double realSeconds) const {
  const double length = maxEmission - minEmission;
  // A triangle wave. With the default bounds length is 4.5 and t runs from 0 to 9; at 0.225 s t is
  // 2.25, so the value before gamma is 1.5 + 2.25 = 3.75. The bounds must differ, since fmod by
  // zero gives NaN.
  const double t = std::fmod(realSeconds * 10, 2 * length);
  return LinearToGamma(minEmission + static_cast<float>(length - std::abs(t - length)));
}

Node* Text3DGoldEffect::MakeAura(const std::string& name, Vec3 offset) {
  const auto prefab = Service<Resources>().Find<Prefab>(name);
  if (!prefab || !node().parent()) return nullptr;
  // The aura becomes a sibling of the text, not a child, so the text's shrinking scale does not
  // act on it.
  Node& aura = prefab->Instantiate(*node().parent());
  aura.SetWorldPosition(node().WorldPosition());
  aura.SetPosition(aura.position() + offset);
  aura.SetScale(0);
  return &aura;
}

void Text3DGoldEffect::OnStarted() {
  rend_ = node().GetBelow<SolidText>();
  if (!rend_) {
    node().Destroy();
    return;
  }
  const GameTableUI* table = GameTableUI::Instance();
  const bool view3d = table && table->viewMode == EnumViewMode::View3D;
  const Vec3 offset = view3d ? Vec3(0, 0, 1) * unit : Vec3(0, -0.4f, 0) * unit;
  aura1 = MakeAura(aura1Template, offset);
  aura2 = MakeAura(aura2Template, offset);
  node().SetScale(kStartScale);

  // The auras grow from 0.5 to 1 s, after the text has shrunk. Everything flies off from 3.5 to 4
  // s and is destroyed at 4.5 s.
  for (const Ref<Node>& aura : {aura1, aura2}) {
    if (!aura) continue;
    ScaleTo(*aura, kAuraScale, kTweenSeconds).Delay(kTweenSeconds).Eased(Ease::Linear);
    MoveTo(*aura, moveToWorldPos, kTweenSeconds, Space::World).Delay(kLeaveAfter).Eased(Ease::Linear);
    ScaleTo(*aura, 0, kTweenSeconds).Delay(kLeaveAfter).Eased(Ease::Linear);
    aura->DestroyAfter(kGoneAfter);
  }
  ScaleTo(node(), kTextScale, kTweenSeconds).Eased(Ease::Linear);
  rend_->TurnLetters(kTurnDelay, kTurnDegreesPerSecond);
  MoveTo(node(), moveToWorldPos, kTweenSeconds, Space::World).Delay(kLeaveAfter).Eased(Ease::Linear);
  ScaleTo(node(), 0, kTweenSeconds).Delay(kLeaveAfter).Eased(Ease::Linear);
  node().DestroyAfter(kGoneAfter);
}

void Text3DGoldEffect::OnUpdate() {
  if (!rend_) return;
  const float glow = Glow(RealTime());
  // Every letter is drawn with the text's one look, so they all glow alike.
  rend_->emission = Color{baseColor.r * glow, baseColor.g * glow, baseColor.b * glow, baseColor.a};
}

Node* ShowGoldText(const std::string& text, Vec2 at, Vec2 to) {
  const auto prefab = Service<Resources>().Find<Prefab>("Text3DGold");
  if (!prefab) return nullptr;
  Node* made = SpawnEffect("Text3DGold");
  if (!made) return nullptr;
  made->SetPosition(Vec3(at, made->position().z));
  if (const Ref<SolidText> letters = made->GetBelow<SolidText>()) letters->SetText(text);
  if (const Ref<Text3DGoldEffect> effect = made->Get<Text3DGoldEffect>())
    effect->moveToWorldPos = made->parent() ? made->parent()->ToWorld(Vec3(to, made->position().z)) : Vec3(to, 0);
  return made;
}

ZUVI_SCRIPT(Text3DGoldEffect)

}  // namespace ZUVI
