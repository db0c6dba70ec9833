// The master server's answers to a login, a registration and a password change.
#include "engine/scene/world.h"
#include "net/author_manager.h"
#include "net/gamer_manager.h"
#include "net/master_server_manager.h"
#include "net/modules/modules.h"
#include "net/wire/ids.h"

namespace ZUVI {
namespace {

using namespace wire::master;

// Codes 11 and 13 share one key, and each code without a case gets the general one. A listener
// that must tell them apart needs the raw code, which the login module emits beside the key.
const char* LoginRefusalKey(int code) {
  switch (code) {
    case 2: return "key_login_name_error";
    case 3: return "key_user_password_error";
    case 11:
    case 13: return "key_account_already_logged";
    default: return "key_account_unknow_error";
  }
}

// Success is 1 here, not 0. onRegisterHandler compares with the same 1 for its flag, so the two
// must be changed together.
const char* RegistrationKey(int code) {
  switch (code) {
    case 0: return "key_register_failed";
    case 1: return "key_register_success_in_login";
    case 2: return "key_username_already_exists";
    case 3: return "key_display_already_exists";
    default: return "";
  }
}

void onRegisterHandler(const MessageBase& message) {
  const auto record = wire::FromExactBytes<MSG_GP_S_Register>(message.Data);
  // A body that is not exactly one record ends here, and then no signal is emitted, not even a
  // failure.
  if (!record) return;
  const int code = message.Header.HandleCode;
  // The outcome comes from the header and the account from the body. Code 2, for example, emits
  // false with the name, the password, LogonTimes, "key_username_already_exists" and 2.
  AuthorManager::Instance().onRegisterCallback.Emit(
      {code == 1, record->szName.str(), record->szPswd.str(), record->LogonTimes, RegistrationKey(code), code});
}

}  // namespace

BaseModule MasterLoginModule() {
  BaseModule module(kLoginAccepted.main, "MasterLogin");
  module.OnExact<MSG_GP_UserInfo>(kLoginAccepted.sub, [](const MSG_GP_UserInfo& user) {
    // Stored before the signal, which has no arguments, so that listeners can read the new user
    // from GamerManager.
    GamerManager::Instance().UserInfo = user;
    AuthorManager::Instance().onLoginSuccessCallback.Emit();
  });
  module.On(kLoginRefused.sub, [](const MessageBase& message) {
    const int code = message.Header.HandleCode;
    AuthorManager::Instance().onLoginFailCallback.Emit(LoginRefusalKey(code), true, code);
  });
  return module;
}

BaseModule MasterRegisterCaptchaModule() {
  BaseModule module(kRequestCaptcha.main, "RegisterCaptcha");
  module.OnExact<MSG_GP_S_Register_Capchar>(kRequestCaptcha.sub, [](const auto& captcha) {
    // Stored as a number and emitted as text. The store comes first, so a listener that reads the
    // manager finds the same captcha.
    AuthorManager::Instance().Captcha = captcha.Capchar;
    AuthorManager::Instance().onCaptcharCallback.Emit(std::to_string(captcha.Capchar), true);
  });
  return module;
}

BaseModule MasterRegisterVerifyModule() {
  BaseModule module(kVerifyName.main, "RegisterVerify");
  // Both checks answer with the same record type, so only the sub id tells a name from a password.
  module.OnExact<MSG_GP_S_Register_True_User>(kVerifyName.sub, [](const auto& check) {
    AuthorManager::Instance().onVerifyUsernameCallback.Emit(check.info.str(), check.checkType);
  });
  module.OnExact<MSG_GP_S_Register_True_User>(kVerifyPassword.sub, [](const auto& check) {
    AuthorManager::Instance().onVerifyPassCallback.Emit(check.info.str(), check.checkType);
  });
  return module;
}

BaseModule MasterRegisterModule() {
  BaseModule module(kRegistered.main, "Register");
  // Sub id 2 takes the same handler, which judges by the header's code and not by the sub id.
  for (const int sub : {kRegistered.sub, 2}) module.On(sub, onRegisterHandler);
  return module;
}

BaseModule UserInfoModule() {
  BaseModule module(kChangePassword.main, "UserInfo");
  for (const wire::MessageId id : {kPasswordAccepted, kPasswordRefused}) {
    // The id is captured by value, as the loop variable is gone when a message arrives. The id
    // alone decides the result and the body is ignored.
    module.On(id.sub, [id](const MessageBase&) {
      MasterServerManager::Instance().onChangePasswordCallback.Emit(id == kPasswordAccepted);
    });
  }
  return module;
}

}  // namespace ZUVI
