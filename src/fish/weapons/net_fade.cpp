#include "fish/weapons/net_fade.h"

#include <algorithm>

#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace ZUVI {

void NetFade::Play() {
  age_ = 0;
  node().SetScale(0.3f);
  node().SetOpacity(1);
}

void NetFade::OnUpdate() {
  age_ += DeltaTime();
  const float t = age_ / kSeconds;
  // It opens in the first half and fades in the second, with no tween to make.
  node().SetScale(0.3f + 0.7f * std::min(1.0f, t * 2));
  node().SetOpacity(std::clamp(2 - t * 2, 0.0f, 1.0f));
  if (t >= 1) node().SetActive(false);
}

ZUVI_SCRIPT(NetFade)

}  // namespace ZUVI
