#include "fish/objects/color_fish.h"

#include <algorithm>

#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "fish/objects/base_object.h"
#include "fish/room/game_table_ui.h"

namespace ZUVI {
namespace {

constexpr char kGlow[] = "RedFishEffect";
/// Seen in depth, a glow sits a little behind its fish, so that the body covers its middle.
constexpr float kBehind3D = 0.05f;

/// The fish's largest size in its own units: the two of the screen's plane in the CC2D view, all three otherwise.
float LargestSize(const Node& fish, bool flat) {
  const Collider* box = fish.Peek<Collider>();
  if (!box) return 0;
  const Vec3 size = box->size();
  return flat ? std::max(size.x, size.y) : std::max({size.x, size.y, size.z});
}

}  // namespace

void RedFishEffect::OnStart(BaseObject& fish, bool follow, float largest, bool deep) {
  transFish = &fish;
  follow_ = follow;
  largest_ = largest;
  deep_ = deep;
  isStart = true;
  // The fish may still wait to come out of the pool: the glow watches it from the next frame on.
  Follow();
}

void RedFishEffect::OnLateUpdate() {
  if (!isStart) return;
  if (!transFish || !transFish->node().IsActive() || !transFish->IsAlive()) return node().Destroy();
  Follow();
}

void RedFishEffect::Follow() {
  if (!follow_ || !transFish) return;
  Vec3 at = transFish->node().WorldPosition();
  at.z += kBehind3D;
  node().SetWorldPosition(at);
  // Seen in depth the body covers the glow's middle, so it reaches further out: up to twice the body, one unit more.
  // The view from above counts in pixels, as the CC2D view does.
  const float size = largest_ * std::abs(transFish->node().WorldScale().x);
  const float across = deep_ ? std::min(2 * size, size + 1) : kWidthOfFish * size;
  if (const Ref<Sprite> sprite = node().GetBelow<Sprite>()) sprite->size = Vec2(across);
}

void ColorFish::ChanageColor(BaseObject& fish, bool isRed) {
  ColorFish* colour = fish.node().Peek<ColorFish>();
  if (!colour && !isRed) return;
  if (!colour) colour = &fish.node().Add<ColorFish>();
  colour->SetGlow(fish, isRed);
}

void ColorFish::Show_OnlyRedEffect(BaseObject& fish, bool isRed) { ChanageColor(fish, isRed); }

void ColorFish::SetGlow(BaseObject& fish, bool on) {
  if (effect) effect->Destroy();
  effect = {};
  isReded = false;
  if (!on) return;
  const auto glow = Service<Resources>().Find<Prefab>(kGlow);
  if (!glow) return;
  const GameTableUI* table = GameTableUI::Instance();
  const bool flat = !table || table->viewMode == EnumViewMode::ViewCC2D;
  const float largest = LargestSize(fish.node(), flat);
  if (largest <= 0) return;
  // In the CC2D view the glow turns with its fish as its child; bodies that turn in depth would tip it over.
  Node& parent = flat || !fish.node().parent() ? fish.node() : *fish.node().parent();
  Node& made = glow->Instantiate(parent);
  if (flat) {
    if (const Ref<Sprite> sprite = made.GetBelow<Sprite>()) sprite->size = Vec2(RedFishEffect::kWidthOfFish * largest);
    made.SetPosition(Vec3(0, 0, 1));
  }
  made.SetLayer(0);
  const bool deep = table && table->viewMode == EnumViewMode::View3D;
  made.GetOrAdd<RedFishEffect>().OnStart(fish, !flat, largest, deep);
  effect = made;
  isReded = true;
}

}  // namespace ZUVI
