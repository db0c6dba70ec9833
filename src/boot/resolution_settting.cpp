/*
 * Keeps the graphics level in the key-value store and applies it as a capped screen size. Init has
 * to come before SetResolution, which scales from the native size taken there; with that size
 * still 0, the level is stored but the screen is left alone.
 */
#include "boot/resolution_settting.h"

#include <utility>

#include "engine/render/window.h"
#include "engine/scene/world.h"
#include "platform/key_value_store.h"

namespace ZUVI {
namespace {

constexpr int kRefreshRate = 30;

}  // namespace

ResolutionSettting& ResolutionSettting::Instance() { return Service<ResolutionSettting>(); }

void ResolutionSettting::Init() {
  KeyValueStore& store = Service<KeyValueStore>();
  config = GraphicConfig{};
  config.SetCurentResolution(static_cast<TypeScreenSupport>(store.GetInt(kLevelKey, 0)));
  config.isOnEffect = store.GetInt(kEffectKey, 1) == 1;
  if (originWidth != 0 && originHeight != 0) return;
  const glm::ivec2 size = Service<Screen>().Size();
  originWidth = size.x;
  originHeight = size.y;
  // Width is kept as the longer side, so a screen reported upright as 1080 by 1920 counts as 1920
  // by 1080.
  if (originWidth < originHeight) std::swap(originWidth, originHeight);
}

void ResolutionSettting::SetResolution(int level) {
  config.SetCurentResolution(static_cast<TypeScreenSupport>(level));
  const int h = originHeight;
  const int w = originWidth;
  const int cap = level == 1 ? 1080 : level == 0 ? 720 : h;
  const int target = h <= cap ? h : cap;
  // A native 2160 by 1440 at level 0 gives 1.5 * 720, so 1080 by 720.
  modifiedWidth =
      h > 0 ? static_cast<std::int32_t>(static_cast<float>(w) / static_cast<float>(h) * static_cast<float>(target)) : 0;
  modifiedHeight = target;
  if (modifiedWidth > 0 && modifiedHeight > 0) {
    Service<Screen>().SetResolution({modifiedWidth, modifiedHeight}, true, kRefreshRate);
  }
  Service<KeyValueStore>().SetInt(kLevelKey, level);
}

}  // namespace ZUVI
