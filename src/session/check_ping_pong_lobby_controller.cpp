#include "session/check_ping_pong_lobby_controller.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "engine/scene/scenes.h"
#include "framework/language/tr.h"
#include "framework/popups/data_mini_popup.h"
#include "net/config/app_config.h"
#include "net/servers.h"
#include "session/session.h"

namespace ZUVI {
namespace {

constexpr double kFirstCheckSeconds = 2;
constexpr double kRetrySeconds = 1;
/// How long the player waits on a server that takes the connection and never answers before being given a way on;
/// the attempts go on behind the popup either way.
constexpr double kSilentWaitSeconds = 30;
constexpr char kSilentPopup[] = "reconnect_silent";
constexpr std::string_view kScenesThatNeedALogin[] = {"LoadingNembra",       "NewLobby",  "TestScene_kpd_updownview",
                                                      "TestScene_kpd_CC",    "TestScene", "BufferScene",
                                                      "FishingTutorialScene"};

}  // namespace

CheckPingPongLobbyController::CheckPingPongLobbyController() {
  AddEvent(KeyAction::CheckPingPongLobby_StartCheck, &CheckPingPongLobbyController::StartCheck);
  AddEvent(KeyAction::CheckPingPongLobby_ReceivePong, &CheckPingPongLobbyController::StartCheck);
  AddEvent(KeyAction::CheckPingPongLobby_StopCheck, [this] { pinging_ = false; });
}

void CheckPingPongLobbyController::OnEnabled() {
  MasterServer::Instance().onSocketClose.Connect(this, [this] { OnConnectionLost(); });
  MasterServer::Instance().onSocketError.Connect(this, [this] { OnConnectionLost(); });
}

void CheckPingPongLobbyController::OnDisabled() {
  MasterServer::Instance().onSocketClose.Disconnect(this);
  MasterServer::Instance().onSocketError.Disconnect(this);
  StopAllTasks();
}

void CheckPingPongLobbyController::OnStarted() {
  After(kFirstCheckSeconds, [this] { OnFocus(World::Current().focused()); });
}

void CheckPingPongLobbyController::OnFocus(bool focused) {
  if (!focused) return Notify(KeyAction::CheckPingPongLobby_StopCheck);
  if (MasterServer::Instance().IsConnect()) return Notify(KeyAction::CheckPingPongLobby_StartCheck);
  // Also for a player not logged in, so that a later login finds the server; before any address is known the
  // reconnect has nothing to do. A login under way has its own wait and its own time-out. A scene about to replace
  // this one, after a long pause ended the session, signs in afresh by itself: a reconnect from here would sign in
  // a second time.
  const Session& session = Session::Instance();
  const bool signingIn = !session.isLoggedIn && session.login && session.login->isSigningIn;
  if (!signingIn && !Service<Scenes>().IsLoading()) MasterServer::Instance().onSocketClose.Emit();
}

void CheckPingPongLobbyController::StartCheck() {
  if (Session::Instance().isLoggedIn || std::ranges::count(kScenesThatNeedALogin, SceneRoot().name()) == 0)
    pinging_ = true;
}

void CheckPingPongLobbyController::OnFixedStep() {
  if (!pinging_ || RealTime() < next_ping_) return;
  next_ping_ = RealTime() + MAX_TIME_WAIT_RESPONSE;
  MasterServer::Instance().SendPingMessageBaseOnClient();
  MasterServer::Instance().SendPingMessageBaseOnServer();
}

void CheckPingPongLobbyController::OnConnectionLost() {
  const auto& server = MasterServer::Instance();
  if (!server.IP().empty() && server.Port() > 0 && !IsReconnecting()) reconnecting_ = Start(Reconnect());
}

Task CheckPingPongLobbyController::Reconnect() {
  auto& session = Session::Instance();
  auto& server = MasterServer::Instance();
  Notify(KeyAction::TutorialQelo_HideOnDisconnect);
  co_await Until([&] { return static_cast<bool>(session.login); });
  const auto answered = [&] { return !session.login || session.login->isCallLogin; };
  session.login->isCallLogin = false;
  const auto tellWaiting = [&session] {
    if (!session.isShowingVideoAds) ShowPopupNoBtn(Tr("key_disconnected_auto_reconnect"));
  };
  tellWaiting();
  // Shared with the popup's button, which may outlive this task.
  const auto waitingSince = std::make_shared<double>(RealTime());
  for (double attempt = 0; !answered();) {
    if (RealTime() >= *waitingSince + kSilentWaitSeconds) {
      *waitingSince = std::numeric_limits<double>::infinity();
      Notify(KeyAction::MiniPopup_HidePopupNoBtn);
      Notify(KeyAction::MiniPopup_Show, DataMiniPopup{.id = kSilentPopup,
                                                      .message = Tr("key_connect_time_out"),
                                                      .keyButton_1 = Tr("key_THULAI"),
                                                      .keyButton_2 = Tr("key_title_quit"),
                                                      .OnTapKey_1 =
                                                          [waitingSince, tellWaiting] {
                                                            HidePopup(kSilentPopup);
                                                            *waitingSince = RealTime();
                                                            tellWaiting();
                                                          },
                                                      .OnTapKey_2 = [] { World::Current().RequestQuit(); },
                                                      .typePopup = TypeMiniPopup::TwoButton});
    }
    // An open socket gets time to greet us, or a slow network would never get that far.
    if (!server.IsConnect() || RealTime() >= attempt + AppConfig::SocketTimeOut / 1000.0) {
      attempt = RealTime();
      server.Connect(server.IP(), server.Port());
    }
    // Ending at once leaves a refused login's popup alone, and lets a second loss start over.
    co_await Until([&, next = RealTime() + kRetrySeconds] { return answered() || RealTime() >= next; });
  }
  HideAllPopup();
}

}  // namespace ZUVI
