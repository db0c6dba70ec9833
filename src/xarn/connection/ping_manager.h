// The watchdog, which pings while the connection is up and reconnects while it is down, and the session's resumption.
#pragma once

#include "base/signal.h"
#include "xarn/protocol/frame.h"
#include "xarn/shared.h"

namespace ZUVI::XARN {

enum class NETWORK_STATE { Undefined = 0, Connected = 1, Reconnecting = 3 };

/// It learns of a loss only from the socket: a ping without an answer changes nothing. Offline it does nothing.
class XarnPingManager : public Object, public Shared<XarnPingManager> {
 public:
  /// Seconds between pings, and between attempts to reconnect.
  static constexpr double MAX_TIME_WAIT_RESPONSE = 3;

  XarnPingManager();

  /// Watches the server from now on. A socket that opens does this by itself.
  void SetCurrentXarnServer(bool startCheckPing);
  void StartCheckPing();
  /// No more pings and no more attempts, until the next loss or pong.
  void StopCheckPing() { state_ = NETWORK_STATE::Undefined; }
  /// Stops watching, and forgets its listeners.
  void Release();

  NETWORK_STATE State() const { return state_; }
  bool IsWatching() const { return watching_; }

  /// The connection is back. It may be raised more than once for one loss.
  Signal<> onReceivePongOK;
  /// The connection is lost, and again for each attempt that fails.
  Signal<> onWaitPongTimeout;

 private:
  void OnXarnServerDisconnect();
  void OnReceivePong();
  void Step();

  NETWORK_STATE state_ = NETWORK_STATE::Undefined;
  bool watching_ = false;
  bool lossPending_ = false;
  double nextPing_ = 0;
  double nextAttempt_ = 0;
};

class XarnReconectManager : public Object, public Shared<XarnReconectManager> {
 public:
  XarnReconectManager();

  /// Asks for the session back, once the socket is open again. A refusal raises the card hub's `onReconectFail`.
  void SendRequestReconnect();

 private:
  void OnReceiveReconnectInfo(const XarnMessageBase& message);

  /// As with the login, an answer that nobody asked for is dropped.
  bool asked_ = false;
};

}  // namespace ZUVI::XARN
