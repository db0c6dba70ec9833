/*
 * Registers the account's and start-up services' models and controllers with the lobby's root,
 * which calls this as the last step of its own binding. The login, user, terms and config models
 * go in ahead of the controllers, and the later models each go in just before the controller they
 * belong to. The push service is started once everything here is bound.
 */
#include "app/bind_account.h"

#include "account/choose_country_controller.h"
#include "account/coin_history_controller.h"
#include "account/get_user_base_info_controller.h"
#include "account/info_user_profile_controller.h"
#include "account/login_controller.h"
#include "account/login_model.h"
#include "account/personal_details_controller.h"
#include "account/police_controller.h"
#include "account/popup_user_profile_controller.h"
#include "account/register_controller.h"
#include "account/register_face_controller.h"
#include "account/update_profile_controller.h"
#include "account/user_model.h"
#include "boot/ads_controller.h"
#include "boot/asset_bundle_controller.h"
#include "boot/deep_link_controller.h"
#include "boot/get_config_model.h"
#include "boot/hot_fix_controller.h"
#include "boot/loading_controller.h"
#include "boot/push_controller.h"
#include "boot/web_view_controller.h"
#include "framework/notify/boostrap.h"

namespace ZUVI {

void BindAccountInLobby(Boostrap& root) {
  root.BindingModel<LoginModel>();
  // The fish room binds this model too. The records behind it are shared, so both scenes show the
  // same coins, but an avatar picture belongs to one instance.
  root.BindingModel<UserModel>();
  root.BindingModel<PoliceModel>();
  // Passed as an object rather than by type: this is the instance that the loading scene binds as
  // well, so what was stored in it there is found here.
  root.BindingModel(GetConfigModel::Instance());

  root.BindingController<LoginController>();
  root.BindingController<PoliceController>();
  root.BindingController<GetUserBaseInfoController>();
  root.BindingController<RegisterController>();
  root.BindingController<RegisterFaceController>();
  root.BindingController<PopupUserProfileController>();
  root.BindingController<InfoUserProfileController>();
  root.BindingController<PopupUpdateProfileController>();
  root.BindingController<UpdateUserProfileController>();
  root.BindingController<PopupChooseCountryController>();
  root.BindingModel<CoinHistoryModel>();
  root.BindingController<CoinHistoryController>();
  root.BindingController<AssetBundleController>();
  root.BindingController<LoadingController>();
  root.BindingController<WebViewController>();
  root.BindingController<HotFixController>();
  root.BindingController<PushController>();
  root.BindingModel(DeepLinkModel::Instance());
  root.BindingController<DeepLinkController>();
  root.BindingModel(AdsModel::Instance());
  root.BindingController(AdsController::Instance());
  // Comes after `PushController` is bound, so that the controller is in place when the service
  // starts.
  StartPushService();
}

}  // namespace ZUVI
