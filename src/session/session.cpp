#include "session/session.h"

#include "engine/scene/scenes.h"
#include "framework/loading/loading_logic.h"
#include "framework/notify/key_action.h"
#include "framework/notify/notify.h"
#include "framework/popups/popup_manager.h"
#include "net/config/app_config.h"
#include "net/master_server_manager.h"
#include "net/servers.h"

namespace ZUVI {

LoginProgress::LoginProgress() { Session::Instance().login = this; }

Session& Session::Instance() { return Service<Session>(); }

Session::Session() {
  World::Current().pause_changed.Connect(this, &Session::OnPause);
  MasterServerManager::Instance().onNotifyPopup.Connect(this, [](const std::string& text) {
    if (const auto popup = PopupManager::Instance().CreatePopup_OK(text)) popup->DismissOnAnyButton();
  });
}

void Session::OnPause(bool paused) {
  const auto since = std::exchange(paused_at_, paused ? std::optional(RealTime()) : std::nullopt);
  if (paused || !since) return;
  if (RealTime() >= *since + AppConfig::TimeNeedRestartApp) {
    isLoggedIn = false;
    // The first-run tutorial goes on from where the start's login can take it up, as after a dropped link: a ring
    // that only this lobby could show would otherwise stay stored, no login would bring it back, and it would hold
    // the lobby's refresh at every return from the background for the rest of the run.
    Notify(KeyAction::TutorialQelo_HideOnDisconnect);
    MasterServer::Instance().Disconnect();
    GameServer::Instance().Disconnect();
    // The card and slot games' server too: its table would otherwise keep the player seated and deal him in.
    if (Loading_Logic::closeXarnGame) Loading_Logic::closeXarnGame();
    Service<Scenes>().Load(0);
  } else if (SceneRoot().name() == "NewLobby") {
    onAppPauseCallback.Emit(false);
  }
}

}  // namespace ZUVI
