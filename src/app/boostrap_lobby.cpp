// What the lobby binds.
#include "engine/content/script.h"
#include "framework/notify/boostrap.h"
#include "framework/popups/mini_popup_controller.h"
#include "framework/popups/pop_up_container_controller.h"
#include "framework/sound/sound_controller.h"
#include "framework/stores/static_model.h"

namespace ZUVI {
namespace {

LobbyBackState ReadBackState() {
  LobbyBackState state;
  return state;
}

}  // namespace

class BoostrapLobby : public Boostrap {
  void Bind() override {
    BindingModel<MiniPopupModel>();
    BindingModel(StaticModel::Instance());

    BindingController<PopUpContainerController>().lobbyState = ReadBackState;
    BindingController<MiniPopupController>();
    BindingController<SoundController>();
  }

  void Begin() override { Notify(KeyAction::CheckResourcesLobby_CheckResources, nullptr, nullptr); }

  bool ShowsPopupNoBtn() const override { return true; }
};

ZUVI_SCRIPT(BoostrapLobby)

}  // namespace ZUVI
