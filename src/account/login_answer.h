// The web login's answer, and the master server's endpoint in it for the transport in use.
#pragma once

#include <boost/describe/class.hpp>
#include <optional>
#include <string>

#include "net/config/config_manager.h"

namespace ZUVI {

struct JSONLoginApiDataBySocketType {
  std::string IP{};
  std::string Port{};  ///< Decimal text.
  std::string FlashVar{};
  std::string token{};
};
BOOST_DESCRIBE_STRUCT(JSONLoginApiDataBySocketType, (), (IP, Port, FlashVar, token))

struct JSONLoginApiData {
  std::optional<JSONLoginApiDataBySocketType> ws{}, wss{}, raw{};
  std::string socketIp{};
  int status = 0;
  std::string flashSource_WithoutVar{}, dataZone{};
  int userid = 0;
  int gameid = 0;
  std::string token{}, nickname{}, displayName{};
};
BOOST_DESCRIBE_STRUCT(JSONLoginApiData, (),
                      (ws, wss, raw, socketIp, status, flashSource_WithoutVar, dataZone, userid, gameid, token,
                       nickname, displayName))

struct LoginEndpoint {
  std::string ip;
  int port = 0;
  std::string flashVar;
};

/// The endpoint for `type`; nothing when it lacks a host or a decimal port.
std::optional<LoginEndpoint> ChooseEndpoint(const JSONLoginApiData& data, SocketType type);

/// Takes the answer's session and endpoint, and connects the master server, or logs in at once when it is connected
/// there already. False, with nothing changed, when the answer has no endpoint for the transport in use.
bool StartMasterLogin(const JSONLoginApiData& data);

}  // namespace ZUVI
