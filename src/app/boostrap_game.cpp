// What a fish room binds.
#include "account/get_user_base_info_controller.h"
#include "account/info_user_profile_controller.h"
#include "account/login_model.h"
#include "account/popup_user_profile_controller.h"
#include "account/user_model.h"
#include "boot/asset_bundle_controller.h"
#include "boot/get_config_model.h"
#include "boot/hot_fix_controller.h"
#include "engine/content/script.h"
#include "fish/bosses/duv_ez_skill_controller.h"
#include "fish/room/fishing_tutorial.h"
#include "fish/weapons/duv_ez_coin_effect_controller.h"
#include "fish/weapons/duv_ez_config_model.h"
#include "framework/notify/boostrap.h"
#include "framework/popups/mini_popup_controller.h"
#include "framework/popups/pop_up_container_controller.h"
#include "framework/sound/sound_manager.h"
#include "launcher/xarn_model.h"
#include "lobby/commerce/achievements/achievements.h"
#include "lobby/social/more_games/popup_mini_game.h"
#include "lobby/social/social.h"
#include "net/master_server_manager.h"
#include "net/servers.h"
#include "session/check_ping_pong_lobby_controller.h"

namespace ZUVI {

class BoostrapGame : public Boostrap {
  void Bind() override {
    BindingModel<UserModel>();
    BindingModel<MiniPopupModel>();
    LoginModel& login = BindingModel<LoginModel>();
    // The room logs in again on each new lobby link by itself, which ends the lobby link's reconnect as the lobby's
    // login does; that reconnect would otherwise open the link again and again.
    MasterServerManager::Instance().onMasterConfirmConnect.Connect(this, [&login] { login.isCallLogin = true; });
    BindingModel(GetConfigModel::Instance());
    BindingModel<IXarnGames>(XarnModel::Instance());
    BindingModel<DuvEzConfigModel>();

    BindingController<PopUpContainerController>();
    BindingController<MiniPopupController>();
    BindingController<CheckPingPongLobbyController>();
    BindingController<FishingTutorialController>();
    BindingController<DuvEzSkillController>();
    BindingController<DuvEzCoinEffectController>();
    BindingController<HotFixController>();
    BindingController<AssetBundleController>();
    BindingController<PopupMiniGameController>();
    // A player's profile, with the achievements, opens in the room too, and from it a friend request goes out.
    BindingController<GetUserBaseInfoController>();
    BindingController<PopupUserProfileController>();
    BindingController<InfoUserProfileController>();
    BindingController<AchievementController>();
    BindRoomSocial(*this);
  }

  void Begin() override { SoundManager::Instance(); }

  void OnUpdate() override { MasterServer::Instance().AnswerPingIfAsked(); }
};

ZUVI_SCRIPT(BoostrapGame)

}  // namespace ZUVI
