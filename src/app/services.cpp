#include "app/services.h"

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace ZUVI {

void StartServices(World& world) {}

}  // namespace ZUVI
