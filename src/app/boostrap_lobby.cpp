// What the lobby binds, and what it hears from the master server.
#include "app/bind_account.h"
#include "engine/content/script.h"
#include "engine/render/text_block.h"
#include "fish/room/fishing_tutorial.h"
#include "framework/notices/notify_manager.h"
#include "framework/notify/boostrap.h"
#include "framework/popups/mini_popup_controller.h"
#include "framework/popups/pop_up_container_controller.h"
#include "framework/sound/sound_controller.h"
#include "framework/stores/static_model.h"
#include "launcher/xarn_app_manager.h"
#include "launcher/xarn_model.h"
#include "lobby/bottom/bot_banner_events.h"
#include "lobby/bottom/bot_panel_controller.h"
#include "lobby/bottom/bot_panel_model.h"
#include "lobby/bottom/bot_panel_reward.h"
#include "lobby/commerce/commerce.h"
#include "lobby/middle/center_panel_controller.h"
#include "lobby/middle/center_slot_controller.h"
#include "lobby/middle/center_slot_model.h"
#include "lobby/middle/config_room_gillrun_model.h"
#include "lobby/popups/popup_setting_controller.h"
#include "lobby/social/social.h"
#include "lobby/start/check_resources_lobby.h"
#include "lobby/top/top_panel_controller.h"
#include "lobby/tutorial/tutorial_qelo_controller.h"
#include "lobby/tutorial/tutorial_qelo_model.h"
#include "net/config/game_config.h"
#include "net/master_server_manager.h"
#include "net/servers.h"
#include "session/check_ping_pong_lobby_controller.h"
#include "session/session.h"

namespace ZUVI {

// The lobby's root. `Bind` puts the shell, commerce, social and account parts in place, `Begin`
// starts the resource check, and while the scene is enabled it turns the master server's notices
// into popups and refreshes the player's figures.
class BoostrapLobby : public Boostrap {
  void Bind() override {
    BindingModel<MiniPopupModel>();
    BindingModel(StaticModel::Instance());
    BindingModel<IXarnGames>(XarnModel::Instance());

    // The function itself is handed over, not its result, so the state is read afresh at each
    // call. That also lets it look up models which `BindLobbyShell` binds only further down.
    BindingController<PopUpContainerController>().lobbyState = ReadBackState;
    BindingController<MiniPopupController>();
    BindingController<CheckPingPongLobbyController>();
    BindingController<SoundController>();
    BindLobbyShell();
    BindCommerce(*this);
    BindSocial(*this);
    BindAccountInLobby(*this);
  }

  void BindLobbyShell() {
    BindingModel<CheckResourcesLobbyModel>();
    BindingModel<ConfigRoomGillrunModel>();
    BindingModel<CenterSlotModel>();
    BindingModel<BotPanelModel>();
    BindingModel<GetRewardAdsModel>();
    BindingController<CheckResourcesLobbyController>();
    BindingController<TopPanelController>();
    BindingController<CenterPanelController>();
    BindingController<FishingTutorialController>();
    BindingController<BotPanelController>();
    BindingController<XarnController>();
    BindingController<CenterSlotController>();
    BindingController<PopupSettingController>();
    // The event lobby shows the reward that the tutorial's model keeps.
    BindingModel(BindingController<TutorialQeloController>().model());
    BindingController<BotBannerEventsController>();
  }

  void Begin() override {
    Notify(KeyAction::CheckResourcesLobby_CheckResources, nullptr, nullptr);
    // The lobby lives on its master link, whose pings `OnUpdate` answers; a game server link left
    // from a room is dropped here.
    GameServer::Instance().Disconnect();
  }

  bool ShowsPopupNoBtn() const override { return true; }

  static LobbyBackState ReadBackState() {
    // A model that is not bound gives null and counts as not shown. With neither bound, both list
    // flags are false and only the session and config values can be true.
    const auto* rooms = GetModule<ConfigRoomGillrunModel>();
    const auto* lists = GetModule<CenterSlotModel>();
    return {.roomListShown = rooms && rooms->isShowInUI,
            .cardListShown = lists && lists->StateViewShow == CenterSlotStateShow::Card,
            .loggedIn = Session::Instance().isLoggedIn,
            .fastPlay = GameConfig::Instance().IsLoginFastPlay};
  }

  // Each signal is connected with `this` as its key, and `OnDisabled` disconnects by the same key.
  // A signal added here needs its line there as well, or it would go on calling a disabled or
  // destroyed lobby.
  void OnEnabled() override {
    MasterServerManager& master = MasterServerManager::Instance();
    master.onNoticeSystemCallback.Connect(
        this, [](std::uint32_t, const std::string& info) { NotifyManager::Instance().Notify(info); });
    master.onMasterShowPopup.Connect(this, [](const CMD_S_ShowPopupMaster& popup) {
      // No size tag above the message box's own size (its prefab's 28), so that the text stays inside the box.
      constexpr float kMessageSize = 28;
      // Decoded first, so that the tags are sought in the text as it will be shown. A tag that
      // asks for size 40 is held to 28, while one of 20 stays. A message with no text opens no
      // box.
      const std::string text = CapTagSizes(DecodeFromUtf8(popup.MessageToShow.str()), kMessageSize);
      if (!text.empty()) ShowPopupOneBtn(text);
    });
    Session::Instance().onAppPauseCallback.Connect(this, &BoostrapLobby::onAppPauseCallback);
    // Covers a return to the lobby with the session still open, as from a game, where no new login
    // would bring fresh coins.
    if (Session::Instance().isLoggedIn) Notify(KeyAction::GetUserBaseInfo_CallAPIBase);
  }

  void OnDisabled() override {
    MasterServerManager::Instance().onNoticeSystemCallback.Disconnect(this);
    MasterServerManager::Instance().onMasterShowPopup.Disconnect(this);
    Session::Instance().onAppPauseCallback.Disconnect(this);
  }

  void OnUpdate() override { MasterServer::Instance().AnswerPingIfAsked(); }

  // Called with true on leaving and false on coming back; just the return asks for the events and
  // the player's figures again, since both may have changed meanwhile.
  void onAppPauseCallback(bool paused) {
    // Nothing may pop up over the first-run tutorial while one of its checkpoints is stored.
    const bool in_tutorial = GetModule<TutorialQeloModel>() && TutorialQeloModel::lastCheckpoint() != -1;
    // -1 stands for no stored checkpoint. With checkpoint 2 stored, a return asks for nothing;
    // with -1, or with no tutorial model bound, both requests go out.
    if (paused || in_tutorial) return;
    Notify(KeyAction::EventLobby_CallAPI);
    Notify(KeyAction::GetUserBaseInfo_CallAPIBase);
  }
};

ZUVI_SCRIPT(BoostrapLobby)

}  // namespace ZUVI
