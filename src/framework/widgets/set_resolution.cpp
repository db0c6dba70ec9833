/*
 * Picks an orthographic half height from a table of aspect ratios each time the component is
 * enabled, and leaves nodes without a camera alone.
 */
#include "framework/widgets/set_resolution.h"

#include <cmath>

#include "base/log.h"
#include "engine/content/script.h"
#include "engine/render/camera.h"

namespace ZUVI {

ZUVI_SCRIPT(SetResolution)

float HalfHeightForAspect(float aspect) {
  // Whole hundredths make exact comparisons possible: 4:3 becomes 133 and gives 4, 3:2 becomes 150
  // and gives 3.56.
  const long hundredths = std::lrint(aspect * 100);
  if (hundredths <= 125) return 4.3f;
  if (hundredths < 134) return 4;
  if (hundredths == 150) return 3.56f;
  if (hundredths > 150 && hundredths <= 160) return 3.35f;
  if (hundredths > 160 && hundredths < 170) return 3.21f;
  return 3;
}

void SetResolution::OnEnabled() {
  Log::Info("aspect : {}", kScreenWidth / kScreenHeight);
  if (Camera* camera = node().Peek<Camera>()) camera->halfHeight = HalfHeightForAspect(kScreenWidth / kScreenHeight);
}

}  // namespace ZUVI
