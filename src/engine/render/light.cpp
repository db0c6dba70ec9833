/*
 * Lights join a shared list when enabled and leave it when disabled, so the one enabled before
 * takes over again.
 */
#include "engine/render/light.h"

#include "engine/render/live_list.h"
#include "engine/scene/world.h"

namespace ZUVI {

const Lighting& Light::Current() {
  static const Lighting standard;
  const std::vector<Light*>& lights = Service<LiveList<Light>>().all;
  return lights.empty() ? standard : *lights.back();
}

void Light::OnEnabled() { Service<LiveList<Light>>().all.push_back(this); }

void Light::OnDisabled() { std::erase(Service<LiveList<Light>>().all, this); }

}  // namespace ZUVI
