/*
 * Makes two device requests at different moments: landscape when the component is created, a
 * waking screen when it starts.
 */
#include "games/table/kit/table_screen.h"

#include "engine/content/script.h"
#include "engine/scene/world.h"
#include "platform/device_bridge.h"

namespace ZUVI::XARN::TABLE {

void TableScreen::OnCreated() { Service<DeviceBridge>().SetLandscapeOrientation(); }
void TableScreen::OnStarted() { Service<DeviceBridge>().KeepScreenOn(); }

ZUVI_SCRIPT(TableScreen)

}  // namespace ZUVI::XARN::TABLE
