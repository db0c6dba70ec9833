// What the scene of the lobby's parts binds: the popups, and the coin packs, whose purchases its store listener hears
// too.
#include "engine/content/script.h"
#include "framework/notify/boostrap.h"
#include "framework/popups/mini_popup_controller.h"
#include "framework/sound/sound_manager.h"
#include "launcher/xarn_model.h"
#include "lobby/commerce/commerce.h"
#include "session/check_ping_pong_lobby_controller.h"

namespace ZUVI {

class BoostrapLobbyParts : public Boostrap {
  void Bind() override {
    BindingModel<MiniPopupModel>();
    BindingModel<IXarnGames>(XarnModel::Instance());

    BindingController<MiniPopupController>();
    BindingController<CheckPingPongLobbyController>();
    BindCoinPacks(*this);
  }

  void Begin() override { SoundManager::Instance(); }
};

ZUVI_SCRIPT(BoostrapLobbyParts)

}  // namespace ZUVI
