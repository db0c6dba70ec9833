#include "app/services.h"

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "framework/install.h"

namespace ZUVI {

void StartServices(World& world) { InstallFramework(); }

}  // namespace ZUVI
