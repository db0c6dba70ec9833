// What the loading scene binds.
#include "account/police_controller.h"
#include "boot/asset_bundle_controller.h"
#include "boot/get_config_controller.h"
#include "boot/get_config_model.h"
#include "boot/hot_fix_controller.h"
#include "boot/loading_controller.h"
#include "boot/popup_choose_lang_controller.h"
#include "boot/web_view_controller.h"
#include "engine/content/script.h"
#include "framework/notify/boostrap.h"
#include "framework/popups/mini_popup_controller.h"
#include "framework/sound/sound_manager.h"
#include "launcher/xarn_app_manager.h"
#include "launcher/xarn_model.h"
#include "lobby/popups/transfer_slot_controller.h"

namespace ZUVI {

// Start-up's scene: it binds the config, language, terms, bundle and loading controllers, then
// sets the loading going with a single notification from `Begin`.
class BoostrapLoading : public Boostrap {
  void Bind() override {
    BindingModel(GetConfigModel::Instance());
    BindingModel<MiniPopupModel>();
    BindingModel<PoliceModel>();
    // One object is bound under two interfaces, so a lookup by either type reaches the same
    // `XarnModel`. Dropping one of the lines would leave lookups by that type without it.
    BindingModel<IXarnGames>(XarnModel::Instance());
    BindingModel<IShownGames>(XarnModel::Instance());

    BindingController<GetConfigController>();
    BindingController<MiniPopupController>();
    BindingController<LoadingController>();
    BindingController<PopupChooseLangController>();
    BindingController<PoliceController>();
    BindingController<AssetBundleController>();
    BindingController<XarnController>();
    BindingController<WebViewController>();
    BindingController<TransferSlotController>();
    BindingController<HotFixController>();
  }

  void Begin() override {
    SoundManager::Instance();
    // Sent from `Begin` and not from `Bind`, where the controllers that may answer it are still
    // being added one by one.
    Notify(KeyAction::Loading_StartGame);
  }
};

ZUVI_SCRIPT(BoostrapLoading)

}  // namespace ZUVI
