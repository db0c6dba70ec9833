/*
 * Keeps the game server's connection alive and asks for the session back after a loss. Signals
 * from the socket and the router only change the watchdog's state; the step on each update acts on
 * it, pinging while connected and connecting while not. The second class sends the stored session
 * token and takes a new one from the answer.
 */
#include "xarn/connection/ping_manager.h"

#include "base/log.h"
#include "engine/scene/world.h"
#include "xarn/connection/router.h"
#include "xarn/connection/server.h"
#include "xarn/events.h"
#include "xarn/game_utils.h"
#include "xarn/protocol/ids.h"
#include "xarn/state/author_manager.h"

namespace ZUVI::XARN {

XarnPingManager::XarnPingManager() {
  auto& server = XarnBaseServer::Instance();
  // A first connection is pinged from the login on (the launcher and the games start it then); one that comes back
  // after a loss is pinged at once, since its session is resumed without a new login.
  server.onOpened.Connect(this, [this] {
    SetCurrentXarnServer(XarnAuthorManager::Instance().IsLogin || state_ == NETWORK_STATE::Reconnecting);
  });
  server.onDisconnect.Connect(this, &XarnPingManager::OnXarnServerDisconnect);
  server.onSocketError.Connect(this, [this] { OnXarnServerDisconnect(); });
  auto& router = XarnGameDataFilterManager::Instance();
  router.onPong.Connect(this, &XarnPingManager::OnReceivePong);
  router.onRestored.Connect(this, [this] { onReceivePongOK.Emit(); });
  World::Current().On(Phase::Update).Connect(this, &XarnPingManager::Step);
}

void XarnPingManager::SetCurrentXarnServer(bool startCheckPing) {
  // An Offline socket ends the watching, and the request to start pinging is then ignored.
  watching_ = XarnBaseServer::Instance().CurrentSocketType() != XarnSocketType::Offline;
  if (watching_ && startCheckPing) StartCheckPing();
}

void XarnPingManager::StartCheckPing() {
  lossPending_ = false;
  // The state changes before the signal, so listeners already see Connected. Only a return from
  // Reconnecting raises it, not each pong.
  if (std::exchange(state_, NETWORK_STATE::Connected) == NETWORK_STATE::Reconnecting) onReceivePongOK.Emit();
}

void XarnPingManager::Release() {
  StopCheckPing();
  watching_ = lossPending_ = false;
  // Zero makes both timers due at once when watching starts again.
  nextPing_ = nextAttempt_ = 0;
  onReceivePongOK.DisconnectAll();
  onWaitPongTimeout.DisconnectAll();
}

// The game hears of it a moment later, so that one which disconnects in order to leave shows no notice.
void XarnPingManager::OnXarnServerDisconnect() {
  if (!watching_) return;
  // This also overrides StopCheckPing, so a loss starts the attempts again.
  state_ = NETWORK_STATE::Reconnecting;
  lossPending_ = true;
}

void XarnPingManager::OnReceivePong() {
  if (watching_) StartCheckPing();
}

void XarnPingManager::Step() {
  // The flag is cleared before the signal, so a loss reported by a listener waits for the next
  // step. Watching is checked afterwards, since a listener may call Release.
  if (std::exchange(lossPending_, false)) onWaitPongTimeout.Emit();
  if (!watching_) return;
  // True at most once per interval for each timer: a call at 100 seconds books the next for 103.
  const auto due = [now = RealTime()](double& next) {
    if (now < next) return false;
    next = now + MAX_TIME_WAIT_RESPONSE;
    return true;
  };
  auto& server = XarnBaseServer::Instance();
  if (state_ == NETWORK_STATE::Connected && due(nextPing_)) server.SendCommand(XarnCommandKey::CMDPing);
  if (state_ == NETWORK_STATE::Reconnecting && due(nextAttempt_)) server.Connect(server.IP(), server.Port());
}

XarnReconectManager::XarnReconectManager() {
  XarnSystemEventListener::Instance().onReconnectInfoResponse.Connect(this,
                                                                      &XarnReconectManager::OnReceiveReconnectInfo);
}

void XarnReconectManager::SendRequestReconnect() {
  if (!XarnPingManager::Instance().IsWatching()) return;
  const XarnSendRequestReconnectInfo request{.rt = XarnAuthorManager::Instance().SessionToken};
  // Set before the send, so that the answer cannot come ahead of it.
  asked_ = true;
  XarnBaseServer::Instance().SendSystem(SYSTEM::Rid_SendRequestReconnect, json::ToValue(request));
}

void XarnReconectManager::OnReceiveReconnectInfo(const XarnMessageBase& message) {
  if (!asked_) return Log::Warn("Dropped a Xarn resumption answer that no request asked for");
  const auto answer = XarnGameUtils::ReadEvent<XarnOnReceiveReconnectInfo>(message);
  // An unreadable answer leaves the request open for a readable one.
  if (!answer) return;
  asked_ = false;
  // A refusal keeps the old token.
  if (!answer->rs) return XarnCardUniversalEventListener::Instance().onReconectFail.Emit();
  XarnAuthorManager::Instance().SessionToken = answer->st;
}

}  // namespace ZUVI::XARN
