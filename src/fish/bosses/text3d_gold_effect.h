// A gold text in solid letters that lands with a flourish: it shrinks from a large size while two auras grow beside
// it, its letters turn one after another and its glow pulses; then text and auras fly to a point and shrink away.
#pragma once

#include <string>

#include "base/color.h"
#include "base/math.h"
#include "engine/scene/component.h"

namespace ZUVI {

class Markup;
class Node;
class SolidText;

/// `<script class="Text3DGoldEffect" aura1="..." aura2="..." to="x y z" unit="100"/>` on a node with a
/// `<solid-text>`: the two aura prefabs, the world point to fly to, and the size of one world unit in the template's
/// units (the auras sit a little below the text, or in front of it in the 3D view).
class Text3DGoldEffect : public Component {
 public:
  static constexpr float kTweenSeconds = 0.5f, kTurnDelay = 1.25f, kTurnDegreesPerSecond = 648;
  static constexpr float kLeaveAfter = 3.5f, kGoneAfter = 4.5f;
  static constexpr float kStartScale = 0.5f, kTextScale = 0.04f, kAuraScale = 1.3f;

  void Read(const Markup& markup);

  /// The glow at `realSeconds`: from `minEmission` up to `maxEmission` and back every 0.9 s, in gamma space.
  float Glow(double realSeconds) const;

  std::string aura1Template, aura2Template;
  Vec3 moveToWorldPos{0};
  float unit = 1;
  float minEmission = 1.5f, maxEmission = 6;
  Color baseColor = Color::Bytes(255, 235, 4);
  Ref<Node> aura1, aura2;

 private:
  void OnStarted() override;
  void OnUpdate() override;
  Node* MakeAura(const std::string& name, Vec3 offset);

  Ref<SolidText> rend_;
};

/// Shows `text` in gold over the effect layer at the screen point `at`, flying to the screen point `to` at the end.
Node* ShowGoldText(const std::string& text, Vec2 at, Vec2 to);

}  // namespace ZUVI
