// What the scene of a card, table or slot game binds.
#include "boot/asset_bundle_controller.h"
#include "boot/hot_fix_controller.h"
#include "boot/web_view_controller.h"
#include "engine/content/script.h"
#include "framework/notify/boostrap.h"
#include "framework/popups/mini_popup_controller.h"
#include "framework/sound/sound_manager.h"
#include "launcher/xarn_model.h"
#include "lobby/popups/transfer_slot_controller.h"
#include "lobby/tutorial/tutorial_qelo_controller.h"
#include "session/check_ping_pong_lobby_controller.h"

namespace ZUVI {

class BoostrapSlot : public Boostrap {
  void Bind() override {
    BindingModel<MiniPopupModel>();
    BindingModel<IXarnGames>(XarnModel::Instance());

    BindingController<MiniPopupController>();
    BindingController<CheckPingPongLobbyController>();
    BindingController<TransferSlotController>();
    BindingController<TutorialQeloController>();
    // A game's rules page, which the game asks for by its help link.
    BindingController<WebViewController>();
    // A game without a rules page says that one is coming; bundles load here too.
    BindingController<HotFixController>();
    BindingController<AssetBundleController>();
  }

  void Begin() override { SoundManager::Instance(); }
};

ZUVI_SCRIPT(BoostrapSlot)

}  // namespace ZUVI
