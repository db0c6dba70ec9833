// The mark of a red fish, which takes the fish of its kind with it when it is caught: a red glow around it, and in the
// CC2D view its picture tinted red. The fish that it takes wear the glow alone while they go.
#pragma once

#include "engine/scene/component.h"

namespace ZUVI {

class BaseObject;

/// The glow: it keeps to its fish, and goes as soon as its fish is gone or leaves the scene.
class RedFishEffect : public Component {
 public:
  /// The glow's width across in the CC2D view, as a share of the fish's largest size.
  static constexpr float kWidthOfFish = 1.6f;
  /// `follow` is for a glow that is not the fish's child, in the views whose bodies turn in depth; it keeps to the
  /// fish's place and to its size, `largest` in the fish's own units, as the view scales the body.
  void OnStart(BaseObject& fish, bool follow, float largest, bool deep);

 private:
  void OnLateUpdate() override;
  void Follow();
  Ref<BaseObject> transFish;
  bool isStart = false;
  bool follow_ = false;
  bool deep_ = false;
  float largest_ = 0;
};

class ColorFish : public Component {
 public:
  /// At every start of a fish: red, with its glow (and its tint in the CC2D view), or its own colours again.
  static void ChanageColor(BaseObject& fish, bool isRed);
  /// The glow alone, on a fish that a red fish takes with it.
  static void Show_OnlyRedEffect(BaseObject& fish, bool isRed);
  bool isReded = false;

 private:
  void SetGlow(BaseObject& fish, bool on);
  Ref<Node> effect;
};

}  // namespace ZUVI
