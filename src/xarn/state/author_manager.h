// Logging in to the Xarn server and out again, and the session in between.
#pragma once

#include <cstdint>
#include <string>

#include "base/object.h"
#include "xarn/protocol/frame.h"
#include "xarn/shared.h"

namespace ZUVI::XARN {

/// Lives in memory only: the token and the password are never stored or logged.
struct XarnSession {
  bool IsLogin = false;
  std::int64_t LoginUserId = 0;
  std::string LoginDisplayName, LoginEmail, LoginPass, LoginFVar, SessionToken;
  bool IsClientMobile = true;
};

class XarnAuthorManager : public Object, public XarnSession, public Shared<XarnAuthorManager> {
 public:
  XarnAuthorManager();

  /// The answer raises `onLoginSuccess` or `onLoginFail` on the details hub.
  void Login(std::string zoneName, std::string username, std::string email, std::int64_t playerId, std::string flashVar,
             std::string pass, int gameId, std::string langKey);
  /// Logs in to the current game with what the portal handed out for it, as a launch does.
  void Login(std::string username);
  void Logout();
  void Reset() { static_cast<XarnSession&>(*this) = {}; }

 private:
  void OnLogin(const XarnMessageBase& message);
  void ForgetSession();

  std::string username_;
  /// A login answer counts only while a login waits for it: one that comes unasked (a frame repeated or spoilt on
  /// the way) would otherwise forget the session that the table plays on.
  bool loginAsked_ = false;
};

}  // namespace ZUVI::XARN
