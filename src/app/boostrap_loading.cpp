// What the loading scene binds.
#include "engine/content/script.h"
#include "framework/notify/boostrap.h"
#include "framework/popups/mini_popup_controller.h"
#include "framework/sound/sound_manager.h"

namespace ZUVI {

class BoostrapLoading : public Boostrap {
  void Bind() override {
    BindingModel<MiniPopupModel>();

    BindingController<MiniPopupController>();
  }

  void Begin() override {
    SoundManager::Instance();
    Notify(KeyAction::Loading_StartGame);
  }
};

ZUVI_SCRIPT(BoostrapLoading)

}  // namespace ZUVI
