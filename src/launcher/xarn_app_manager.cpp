#include "launcher/xarn_app_manager.h"

#include "launcher/xarn_model.h"

#include "base/log.h"
#include "base/text.h"
#include "boot/tracking.h"
#include "engine/content/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "framework/do_main_thread.h"
#include "framework/language/language_manager.h"
#include "framework/language/tr.h"
#include "framework/loading/loading_logic.h"
#include "framework/notify/boostrap.h"
#include "framework/notify/key_action.h"
#include "framework/popups/popup.h"
#include "framework/popups/popup_manager.h"
#include "framework/sound/sound_manager.h"
#include "lobby/top/settling_tables.h"
#include "net/author_manager.h"
#include "net/config/game_config.h"
#include "net/web/web_service.h"
#include "platform/key_value_store.h"
#include "xarn/xarn.h"

namespace ZUVI {

using namespace XARN;

namespace {

constexpr char kWatchdogTask[] = "connect-watchdog";
constexpr char kLoginTask[] = "login";
constexpr char kFailureKey[] = "key_error_open_game_slot";
constexpr int kPopupFontSize = 32;
/// The engine's own curve for tweens that name none.
constexpr Ease kHostEase = Ease::OutQuad;

/// The scenes of the host in which a login must wait, and those in which it is given up.
bool IsHostScene(const std::string& scene, const std::string& launchScene) {
  return scene == launchScene || scene == XarnAppManager::kLobbyScene || scene == "BufferScene";
}
bool IsOtherScene(const std::string& scene) { return scene == "LoadingNembra" || scene.starts_with("TestScene"); }

std::string CurrentScene() { return World::Current().Service<Scenes>().current(); }

/// A launch that fails before the game's scene ends the first-run tutorial and takes down the loading view.
void EndWaiting() {
  Notify(KeyAction::TutorialQelo_Skip, true);
  if (Loading_Logic* loading = Loading_Logic::Find()) loading->HideLoadingUI();
}

}  // namespace

void XarnAppManager::OnInstanceCreated() {
  auto& app = XarnApp::Instance();
  app.onBackHandler.Connect(this, &XarnAppManager::onBackHandler);
  app.onDisconnectHandler.Connect(this, &XarnAppManager::onDisconnectHandler);
  app.onRunoutMoneyHandler.Connect(this, &XarnAppManager::onRunoutMoneyHandler);
  app.onSoundHandler.Connect(this, &XarnAppManager::onSoundHandler);
  // Kept in the store at once, so that a client that ends at the table leaves the mark for the next start's lobby.
  app.onTableHoldsCoins.Connect(this, [](bool holds) {
    KeyValueStore& store = Service<KeyValueStore>();
    if (holds) {
      store.SetInt(kTableSettlesLaterKey, 1);
    } else {
      store.Delete(kTableSettlesLaterKey);
    }
  });
  // Once for the run: each launch used to add another pair.
  auto& details = XarnDetailsEventListener::Instance();
  details.onLoginSuccess.Connect(this, &XarnAppManager::onXarnGameLoginSuccess);
  details.onLoginFail.Connect(this, &XarnAppManager::onXarnGameLoginFailed);
  details.onLogoutSuccess.Connect(this, [] {
    PopupManager::Instance().DismissAllPopup();
    XarnAuthorManager::Instance().IsLogin = false;
  });
}

bool XarnAppManager::InLobby() const { return CurrentScene() == launchScene_; }

std::string XarnAppManager::SceneOf(XarnGameType type) {
  // A game's scenes are named by its content, and several differ from the type's name.
  const std::optional<std::string> scene =
      World::Current().Service<Resources>().SceneOfGame(std::to_string(static_cast<int>(type)));
  return scene ? *scene : std::string(NameOf(type));
}

void XarnAppManager::PlayXarnGame(XarnGameType type) {
  Prepare(type);
  const std::string id = std::to_string(static_cast<int>(type));
  if (const std::string play = Key::GetKeyTrackingPlay(id); !play.empty()) {
    Tracking::LogEvent(play, std::nullopt, "MethodName", play);
  }
  WebService::Instance().GetFlashVarGameViaGameId(id).WhenDone(
      this, [this](const WebCall& call) { OnFlashVars(call.error(), call.text()); });
}

void XarnAppManager::Prepare(XarnGameType type) {
  Stop(kWatchdogTask);
  Stop(kLoginTask);
  heldConnect_.reset();
  launchScene_ = CurrentScene();
  DisconnectServer();
  ClearXarnData();
  XarnGameTypeManager::Instance().CurrentGameType = type;
}

void XarnAppManager::OnFlashVars(const std::string& error, const std::string& body) {
  if (!InLobby()) return;
  if (!error.empty()) return Fail(-1, "");
  const auto answer = json::Parse<XarnJSONGetFlashVarGameViaGameIdApi>(body);
  if (!answer || !answer->Data) return Fail(-1, "");
  if (answer->Result != 1) return Fail(answer->Code, answer->Message);
  if (!Enter(*answer->Data)) Fail(-1, "");
}

bool XarnAppManager::Enter(const XarnJSONGetFlashVarGameViaGameIdData& admission, XarnSocketType socketType) {
  const auto port = ParseNumber<int>(admission.ws.Port);
  if (!port) return false;
  auto& portal = XarnWebService::Instance();
  portal.Token = admission.token;
  portal.UserId = admission.userid;
  portal.FlashVars = admission.ws.FlashVar;
  auto& config = XarnGameConfig::Instance();
  config.CurrentLANGKey = LanguageManager::Instance().CurrentLANGKey();
  config.IpName = admission.ws.IP;
  config.IpPort = *port;
  XarnBaseServer& server = XarnBaseServer::Instance();
  server.onConnect.Disconnect(this);
  server.onConnect.Connect(this, [this](bool success) {
    // Raised on the socket's thread: only the frame loop may touch the launch.
    World::Current().Service<DoMainThread>().Post(Owned(this, [this, success] { OnConnect(success); }));
  });
  StartWatchdog();
  server.Connect(config.IpName, config.IpPort, socketType);
  return true;
}

void XarnAppManager::Fail(int code, std::string message) {
  EndWaiting();
  const Ref<Popup> popup =
      PopupManager::Instance().CreatePopup_OK(message.empty() ? Tr(kFailureKey) : message, kPopupFontSize);
  if (!popup) return;
  popup->onPopupClickOKCallback.Connect(this, [code, popup] {
    if (code == 0 && Boostrap::root()) {
      Notify(KeyAction::Login_LogOut);
      Notify(KeyAction::Login_ShowLoginPanel);
    }
    if (popup) popup->DismissPopup();
  });
}

void XarnAppManager::StartWatchdog() {
  Stop(kWatchdogTask);
  After(
      kConnectSeconds,
      [this] {
        EndWaiting();
        if (!InLobby()) return;
        const Ref<Popup> popup = PopupManager::Instance().CreatePopup_OK(Tr(kFailureKey), kPopupFontSize);
        if (popup) {
          popup->onPopupClickOKCallback.Connect(this, [this] {
            DisconnectServer();
            PopupManager::Instance().DismissAllPopup();
          });
        }
        DisconnectServer();
      },
      kWatchdogTask);
}

void XarnAppManager::OnFocus(bool focused) {
  isMissForcus = !focused;
  // A result that came while the window was away is not lost: a desktop often has the focus elsewhere.
  if (focused && heldConnect_) OnConnect(*std::exchange(heldConnect_, std::nullopt));
}

void XarnAppManager::OnConnect(bool success) {
  if (isMissForcus) {
    heldConnect_ = success;
    return;
  }
  Stop(kWatchdogTask);
  if (!InLobby()) return;
  if (!success) {
    EndWaiting();
    DisconnectServer();
    const Ref<Popup> popup = PopupManager::Instance().CreatePopup_OK(Tr(kFailureKey), kPopupFontSize);
    if (popup) {
      popup->onPopupClickOKCallback.Connect(this, [this] {
        DisconnectServer();
        PopupManager::Instance().DismissAllPopup();
      });
    }
    return;
  }
  LoadScene(std::to_string(static_cast<int>(XarnGameTypeManager::Instance().CurrentGameType)));
  StartLogin();
}

void XarnAppManager::LoadScene(const std::string& id) {
  const auto type = ParseNumber<int>(id);
  if (!type) return;
  SoundManager::Instance().StopBGM();
  SoundManager::Instance().DisableSoundImmediate();
  // Behind the loading overlay, which closes the lobby's popups; the login waits for the game's scene. A player who
  // left before the scene was ready keeps the host's curve.
  Loading_Logic::Instance().LoadScene(SceneOf(static_cast<XarnGameType>(*type)), {}, [](const std::string& scene) {
    if (CurrentScene() == scene) SetDefaultEase(Ease::OutExpo);
  });
  Service<KeyValueStore>().SetString(kLastGameKey, id);
}

void XarnAppManager::OnSceneLoaded(const std::string& scene) {
  // Only the games ease out exponentially: the lobby, the loading scene and the fish rooms move as they always did.
  if (IsHostScene(scene, launchScene_) || IsOtherScene(scene)) SetDefaultEase(kHostEase);
}

void XarnAppManager::StartLogin() {
  Stop(kLoginTask);
  Start(
      [this]() -> Task {
        for (;;) {
          const std::string scene = CurrentScene();
          if (IsOtherScene(scene)) co_return;
          if (!IsHostScene(scene, launchScene_) && !World::Current().Service<Scenes>().IsLoading()) break;
          co_await NextFrame();
        }
        XarnAuthorManager::Instance().Login(AuthorManager::Instance().Username);
      },
      kLoginTask);
}

void XarnAppManager::DisconnectServer() { XarnBaseServer::Instance().Disconnect(); }

void XarnAppManager::ClearXarnData() { XARN::ClearXarnData(); }

void XarnAppManager::onXarnGameLoginSuccess(std::int64_t) {
  PopupManager::Instance().DismissAllPopup();
  XarnAuthorManager::Instance().IsLogin = true;
  // The lobby's out-of-money event names the game that sent the player back.
  Tracking::LastGamePlay = XarnGameTypeManager::Instance().CurrentGameType;
  const auto type = static_cast<int>(XarnGameTypeManager::Instance().CurrentGameType);
  Service<KeyValueStore>().SetString(kLastGameKey, std::to_string(type));
  XarnPingManager::Instance().SetCurrentXarnServer(true);
}

void XarnAppManager::onXarnGameLoginFailed(int, const std::string&) {
  Notify(KeyAction::TutorialQelo_Skip, true);
  PopupManager::Instance().DismissAllPopup();
  // The server's own text is not shown.
  const Ref<Popup> popup = PopupManager::Instance().CreatePopup_OK(Tr(kFailureKey), kPopupFontSize);
  if (!popup) return;
  popup->onPopupClickOKCallback.Connect(this, [this] {
    onBackHandler();
    PopupManager::Instance().DismissAllPopup();
  });
}

void XarnAppManager::onBackHandler() {
  DisconnectServer();
  // The lobby is opened here where no loader hears the action, and where the change into the game still waits for
  // the game to say that it is ready (its login failed or never came): the loader takes no other change then.
  const Loading_Logic* transition = Loading_Logic::Find();
  if (Boostrap::root() && Boostrap::root()->Serves(KeyAction::AssetBundle_Add2Ram_LoadSceneLobby) &&
      !(transition && transition->isLoadding())) {
    Notify(KeyAction::AssetBundle_Add2Ram_LoadSceneLobby);
  } else {
    World::Current().Service<Scenes>().Load(kLobbyScene);
  }
  ClearXarnData();
}

void XarnAppManager::onDisconnectHandler() {
  onBackHandler();
  Notify(KeyAction::CheckPingPongLobby_Reconnect);
}

void XarnAppManager::onRunoutMoneyHandler() { GameConfig::Instance().HaveToShowNapThe = true; }

void XarnAppManager::onSoundHandler(bool status) {
  Service<KeyValueStore>().SetInt(SoundManager::kStoreKey, status ? 1 : 0);
  status ? SoundManager::Instance().EnableSoundImmediate() : SoundManager::Instance().DisableSoundImmediate();
}

XarnController::XarnController() {
  AddEvent(KeyAction::Xarn_Init, [] { XarnModel::Instance().Init(); });
  AddEvent(KeyAction::Xarn_LoadScene, [](std::string id) { XarnAppManager::Instance().LoadScene(id); });
  AddEvent(KeyAction::Xarn_PlayGame,
           [](int type) { XarnAppManager::Instance().PlayXarnGame(static_cast<XarnGameType>(type)); });
}

}  // namespace ZUVI
