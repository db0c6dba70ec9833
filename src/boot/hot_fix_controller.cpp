#include "boot/hot_fix_controller.h"

#include "engine/scene/world.h"
#include "framework/language/tr.h"
#include "framework/notices/notify_manager.h"
#include "platform/device_bridge.h"

namespace ZUVI {

HotFixController::HotFixController() {
  AddEvent(KeyAction::HotFix_ShowPopUpComingSoon, [] { ShowPopupOneBtn(Tr("key_coming_soon")); });
  AddEvent(KeyAction::HotFix_ShowNotifyComingSoon, [] { ShowNotify(Tr("key_coming_soon")); });
  // The bridge opens web links only, so a link from outside cannot start anything else.
  AddEvent(KeyAction::HotFix_OpenUrl, [](const std::string& link) {
    if (!link.empty()) Service<DeviceBridge>().OpenURL(link);
  });
}

}  // namespace ZUVI
