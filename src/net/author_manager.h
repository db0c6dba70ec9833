// The session's credentials, and the master server's login and registration.
#pragma once

#include <cstdint>
#include <string>

#include "base/signal.h"

namespace ZUVI {

/// What the logins send of a password, and all that is kept of it: the web service's digest and the master server's.
/// Neither gives the password back.
struct PasswordProof {
  std::string web, master;

  static PasswordProof Of(std::string_view password);
  /// As kept in protected storage.
  std::string Saved() const;
  /// A saved proof, or a password that an older version kept as it was turned into its proof. Nothing saved is the
  /// proof of no password, which is what the logins without one send.
  static PasswordProof FromSaved(std::string_view saved);
  bool operator==(const PasswordProof&) const = default;
};

class AuthorManager {
 public:
  static AuthorManager& Instance();
  AuthorManager();

  /// Of the current or last session; at first, the saved ones.
  std::string Username;
  PasswordProof Password = PasswordProof::Of("");
  /// Of the login in progress.
  std::string TempUsername;
  PasswordProof TempPassword = PasswordProof::Of("");
  /// The master server's ticket from the web login. A reconnect presents it again.
  std::string FlashVars;
  std::uint32_t Captcha = 0;

  /// `pass` is the digest.
  void LoginViaFlashVars(std::string_view flashVars, std::string_view userName, std::string_view pass);
  void Login(std::string_view name, std::string_view password, int iOpenProviderID = 0);
  /// `GamerManager::UserInfo` is filled by then.
  Signal<> onLoginSuccessCallback;
  /// The error, whether that is a language key, and the server's code.
  Signal<std::string, bool, int> onLoginFailCallback;

  void RequestCaptcha();
  void RegisterVerifyName(std::string_view username);
  void RegisterVerifyPass(std::string_view pass);
  void RegisterWithNickName(std::string_view name, std::string_view display, std::string_view password,
                            std::uint32_t capcha);

  struct Registration {
    bool success = false;
    std::string userName, password;
    std::uint32_t logonTimes = 0;
    std::string messageKey;
    int errorCode = 0;
  };
  /// The captcha, and whether it is text.
  Signal<std::string, bool> onCaptcharCallback;
  /// The server's objection, if any, and the type of the check.
  Signal<std::string, int> onVerifyUsernameCallback, onVerifyDisplayNameCallback, onVerifyPassCallback;
  Signal<Registration> onRegisterCallback;
};

}  // namespace ZUVI
