#include "fish/weapons/hit_effects.h"

#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/scene/visual.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"

namespace ZUVI {

void TomatoEffect::OnStarted() {
  Node* parent = node().parent();
  const auto prefab = Service<Resources>().Find<Prefab>(splashEffect);
  if (parent && prefab) {
    Node& splat = prefab->Instantiate(*parent);
    Random& random = Rng();
    // The HUD stands from the screen's centre.
    const Vec2 at = Vec2(random.Real(0.2f, 0.8f) * kScreenWidth, random.Real(0.2f, 0.8f) * kScreenHeight);
    splat.SetPosition(Vec3(at - Vec2(kScreenWidth, kScreenHeight) * 0.5f, 0));
    const Vec3 size = splat.scale() * random.Real(1, 4);
    splat.SetScale(0);
    ScaleTo(splat, size, kGrow).Eased(Ease::Linear).OwnedBy(&splat);
    splat.DestroyAfter(kHold);
  }
  node().Destroy();
}

void GiftBoxAura::OnStarted() {
  if (!node().GetBelow<Visual>()) SetEnabled(false);
}

void GiftBoxAura::OnUpdate() { node().SetRotation(node().rotation() * AngleAxis(rotateSpeed * DeltaTime(), kForward)); }

ZUVI_SCRIPT(GiftBoxAura)

}  // namespace ZUVI
