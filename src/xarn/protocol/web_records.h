// The portal's answers to the calls that open a Xarn game.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/json.h"

namespace ZUVI::XARN {

// The common head of the portal's answers. `Data` sits in the derived records and not here,
// because its type differs from call to call.
struct XarnJSONWrapper {
  // Zero until an answer is read, so an untouched record does not look like a success.
  int Result = 0;  ///< 1 is success.
  int Code = 0;
  std::string Message;
};
BOOST_DESCRIBE_STRUCT(XarnJSONWrapper, (), (Result, Code, Message))

struct XarnJSONDataBySocketType {
  std::string IP;
  // A text, not a number: a caller that needs an integer has to convert it and allow for the empty
  // default.
  std::string Port;
  std::string FlashVar;
};
BOOST_DESCRIBE_STRUCT(XarnJSONDataBySocketType, (), (IP, Port, FlashVar))

struct XarnJSONGetFlashVarGameViaGameIdData {
  XarnJSONDataBySocketType ws;
  XarnJSONDataBySocketType wss;
  XarnJSONDataBySocketType raw;
  std::string socketIp;
  int status = 0;
  std::string flashSource_WithoutVar;
  std::string dataZone;
  // An int, while `XarnLoginData::uid` has 64 bits; an id of 3000000000 would fit there but not in
  // a 32-bit int.
  int userid = 0;
  int gameid = 0;
  std::string token;
  std::string nickname;
  std::string displayName;
};
// Keys follow the members letter by letter, mixed case and underscore included, so tidying a name
// here would lose its key.
BOOST_DESCRIBE_STRUCT(XarnJSONGetFlashVarGameViaGameIdData, (),
                      (ws, wss, raw, socketIp, status, flashSource_WithoutVar, dataZone, userid, gameid, token,
                       nickname, displayName))

struct XarnJSONGetFlashVarGameViaGameIdApi : XarnJSONWrapper {
  // Test it before use: empty means that no data came, which differs from a record full of
  // defaults.
  std::optional<XarnJSONGetFlashVarGameViaGameIdData> Data;
};
BOOST_DESCRIBE_STRUCT(XarnJSONGetFlashVarGameViaGameIdApi, (XarnJSONWrapper), (Data))

// The portal's login answers with the same record as a game's admission.
using XarnJSONLoginApiDataBySocketType = XarnJSONDataBySocketType;
using XarnJSONLoginApiData = XarnJSONGetFlashVarGameViaGameIdData;
using XarnJSONLoginApi = XarnJSONGetFlashVarGameViaGameIdApi;

struct XarnJSONGameInfoDetail {
  std::string FullName;
  std::string Alias;
  // A text here but an int, `gameid`, in the admission record, so comparing the two takes a
  // conversion.
  std::string GameId;
};
BOOST_DESCRIBE_STRUCT(XarnJSONGameInfoDetail, (), (FullName, Alias, GameId))

struct XarnJSONGameInfoData {
  std::vector<XarnJSONGameInfoDetail> listGame;
};
BOOST_DESCRIBE_STRUCT(XarnJSONGameInfoData, (), (listGame))

struct XarnJSONGetGameInfo : XarnJSONWrapper {
  std::optional<XarnJSONGameInfoData> Data;
};
BOOST_DESCRIBE_STRUCT(XarnJSONGetGameInfo, (XarnJSONWrapper), (Data))

struct XarnJSONGetUserBaseInfoData {
  double Gold = 0;
  int Level = 0;
  std::int64_t Experience = 0;
};
BOOST_DESCRIBE_STRUCT(XarnJSONGetUserBaseInfoData, (), (Gold, Level, Experience))

struct XarnJSONGetUserBaseInfo : XarnJSONWrapper {
  std::optional<XarnJSONGetUserBaseInfoData> Data;
};
BOOST_DESCRIBE_STRUCT(XarnJSONGetUserBaseInfo, (XarnJSONWrapper), (Data))

struct XarnJSONGetUserInfoViaIdData {
  int UserId = 0;
  std::string DisplayName;
  double Coin = 0;
  int Level = 0;
  std::string AvatarLink;
};
BOOST_DESCRIBE_STRUCT(XarnJSONGetUserInfoViaIdData, (), (UserId, DisplayName, Coin, Level, AvatarLink))

struct XarnJSONGetUserInfoViaId : XarnJSONWrapper {
  std::optional<XarnJSONGetUserInfoViaIdData> Data;
};
BOOST_DESCRIBE_STRUCT(XarnJSONGetUserInfoViaId, (XarnJSONWrapper), (Data))

}  // namespace ZUVI::XARN
