// What the account, the advertising and the connections must all know about the player's session.
#pragma once

#include <optional>

#include "base/signal.h"
#include "framework/notify/notify.h"

namespace ZUVI {

/// The base of the login model. While a scene has one, a lost master connection is made again.
class LoginProgress : public IModel {
 public:
  LoginProgress();

  /// Set by the login when the master server has greeted it or answered it. That ends the reconnecting.
  bool isCallLogin = false;
  /// From the start of a login until it has succeeded or failed; the lobby's own login at its start among them.
  bool isSigningIn = false;
};

/// It also shows the servers' messages, and ends a session that has lain in the background for too long.
class Session : public Object {
 public:
  static Session& Instance();
  Session();

  bool isLoggedIn = false;
  bool isShowingVideoAds = false;
  Ref<LoginProgress> login;
  /// Raised with false when the lobby comes back after a short pause.
  Signal<bool> onAppPauseCallback;
  /// Raised when the player logs out, once the servers are disconnected.
  Signal<> onLogOut;

 private:
  void OnPause(bool paused);

  std::optional<double> paused_at_;
};

}  // namespace ZUVI
