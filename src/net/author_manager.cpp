#include "net/author_manager.h"

#include <boost/json.hpp>

#include "base/digest.h"

#include "net/config/game_config.h"
#include "net/servers.h"
#include "net/wire/records/account.h"
#include "platform/key_value_store.h"
#include "platform/secret_store.h"

namespace ZUVI {

using wire::StringToByteArray;

AuthorManager& AuthorManager::Instance() { return Service<AuthorManager>(); }

PasswordProof PasswordProof::Of(std::string_view password) {
  return {.web = MD5_encode_utf16(password), .master = MD5String(password)};
}

std::string PasswordProof::Saved() const {
  return boost::json::serialize(boost::json::object{{"web", web}, {"master", master}});
}

PasswordProof PasswordProof::FromSaved(std::string_view saved) {
  boost::json::error_code failure;
  const boost::json::value parsed = boost::json::parse(saved, failure);
  if (const boost::json::object* object = failure ? nullptr : parsed.if_object()) {
    const boost::json::string* webDigest = object->contains("web") ? object->at("web").if_string() : nullptr;
    const boost::json::string* masterDigest = object->contains("master") ? object->at("master").if_string() : nullptr;
    if (webDigest && masterDigest) return {.web = std::string(*webDigest), .master = std::string(*masterDigest)};
  }
  return Of(saved);
}

AuthorManager::AuthorManager() : Username(Service<KeyValueStore>().GetString("key_username")) {
  // What an older version kept is the password itself: only its proof stays.
  const std::string saved = Service<SecretStore>().Get("key_password");
  Password = PasswordProof::FromSaved(saved);
  if (!saved.empty() && saved != Password.Saved()) Service<SecretStore>().Set("key_password", Password.Saved());
}

void AuthorManager::LoginViaFlashVars(std::string_view flashVars, std::string_view userName, std::string_view pass) {
  MasterServer::Instance().Send(
      wire::master::kLoginByTicket,
      MSG_GP_S_LogonByFlashVars{StringToByteArray(flashVars), StringToByteArray(userName), StringToByteArray(pass)});
}

void AuthorManager::Login(std::string_view name, std::string_view password, int iOpenProviderID) {
  const auto& config = GameConfig::Instance();
  const MSG_GP_S_LogonByNameStruct logon{.uRoomVer = 4,
                                         .szName = StringToByteArray(name),
                                         .TML_SN = config.keys.TML_SN,
                                         .szMD5Pass = StringToByteArray(password),
                                         .szMathineCode = config.DevideID,
                                         .szCPUID = config.keys.szCPUID,
                                         .szHardID = config.keys.szHardID,
                                         .szIDcardNo = config.keys.szIDcardNo,
                                         .szMobileVCode = "*",
                                         .gsqPs = config.keys.gsqPs,
                                         .iUserID = -1,
                                         .byPlatfromID = GameConfig::PlatformID,
                                         .iOpenProviderID = iOpenProviderID,
                                         .szOpenUserID = "*",
                                         .szVersion = config.VersionGame,
                                         .iAppID = GameConfig::AppID,
                                         .szDeviceVersion = StringToByteArray(config.DeviceVersion),
                                         .szDeviceModel = StringToByteArray(config.DeviceModel)};
  MasterServer::Instance().Send(wire::master::kLoginByName, logon);
}

void AuthorManager::RequestCaptcha() {
  MasterServer::Instance().Send(wire::master::kRequestCaptcha, MSG_GP_S_Register_Capchar{});
}

void AuthorManager::RegisterVerifyName(std::string_view username) {
  MasterServer::Instance().Send(wire::master::kVerifyName,
                                MSG_GP_S_Register_True_User{.userName = StringToByteArray(username), .checkType = 0});
}

void AuthorManager::RegisterVerifyPass(std::string_view pass) {
  MasterServer::Instance().Send(wire::master::kVerifyPassword,
                                MSG_GP_S_Register_True_User{.passWord = StringToByteArray(pass), .checkType = 1});
}

void AuthorManager::RegisterWithNickName(std::string_view name, std::string_view display, std::string_view password,
                                         std::uint32_t capcha) {
  const auto& config = GameConfig::Instance();
  const MSG_GP_S_Register_With_Nickname request{.szHardID = config.DevideID,
                                                .szName = StringToByteArray(name),
                                                .szPswd = StringToByteArray(password),
                                                .szNickname = StringToByteArray(display),
                                                .LogonTimes = 1,
                                                .Capchar = capcha,
                                                .byPlatformID = GameConfig::PlatformID,
                                                .szVersion = config.VersionGame,
                                                .iAppID = GameConfig::AppID,
                                                .szDeviceVersion = StringToByteArray(config.DeviceVersion),
                                                .szDeviceModel = StringToByteArray(config.DeviceModel)};
  MasterServer::Instance().Send(wire::master::kRegisterWithNickname, request);
}

}  // namespace ZUVI
