// The JSON bodies of the system channel. Rooms, users and variables are arrays: see positional.h.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/json.h"

namespace ZUVI::XARN {

// The player's own data within the login answer, which `XarnAuthorManager::OnLogin` passes to
// `SetMe`. Member names are the JSON keys, so renaming one changes the protocol.
struct XarnUserData {
  std::string nn;
  std::string act;
  std::string att;
  // A double holds every whole number exactly only up to 9007199254740992 (2^53); the positional
  // records carry coins as 64-bit integers instead.
  double c = 0;  ///< Coins.
  int lvn = 0;
  std::string fn;
  std::string ep;
  int utid = 0;
  std::int64_t es = 0;
  std::int64_t uid = 0;
  int cu = 0;
  int bt = 0;
  std::int64_t puid = 0;
  std::int64_t tp = 0;
  std::string ibs;
  int nEXP = 0;
  std::string lang;
  int gd = 0;
};
// Reflection sees just the members listed here: a field added to the struct but not to this list
// compiles and yet stays out of the JSON.
BOOST_DESCRIBE_STRUCT(XarnUserData, (),
                      (nn, act, att, c, lvn, fn, ep, utid, es, uid, cu, bt, puid, tp, ibs, nEXP, lang, gd))

struct XarnLoginData {
  std::int64_t uid = 0;
  std::string em;
  int gid = 0;
  std::string pass;
  std::string fvar;
  bool icmb = false;
  // `XarnAuthorManager::Login` sets neither this nor `icmb`, so a login goes out with true here
  // and false there.
  bool uslot = true;
  std::string lang;
  // `OnLogin` counts an answer without this record as a failed login, even when its error code is
  // fine.
  std::optional<XarnUserData> ud;  ///< Only in the answer.
};
BOOST_DESCRIBE_STRUCT(XarnLoginData, (), (uid, em, gid, pass, fvar, icmb, uslot, lang, ud))

// Requests.

struct XarnLoginInfo {
  // `XarnAuthorManager::Login` fills this struct with designated initializers, so the members must
  // keep their order and the struct must stay an aggregate.
  std::string un;
  std::string pw;
  std::string zn;
  std::string em;
  std::string lang;
  // Repeats the email, language and password of the outer record beside the player's id and the
  // game's id.
  XarnLoginData ld;
};
BOOST_DESCRIBE_STRUCT(XarnLoginInfo, (), (un, pw, zn, em, lang, ld))

struct XarnLogoutInfo {};
// Described although it is empty, because `Logout` passes it through `json::ToValue` like any
// other request.
BOOST_DESCRIBE_STRUCT(XarnLogoutInfo, (), ())

struct XarnJoinRoomInfo {
  int i = 0;
  // Optional, so that no value and an empty text remain two different states.
  std::optional<std::string> p;
  bool sp = false;
};
BOOST_DESCRIBE_STRUCT(XarnJoinRoomInfo, (), (i, p, sp))

struct XarnCreateRoomInfo {
  std::optional<std::string> n;
  std::optional<std::string> p;
  std::optional<std::string> extn;
  std::optional<std::string> extc;
  int mu = 0;
  int ms = 0;
  std::optional<std::string> g;
  json::Array rv;
};
BOOST_DESCRIBE_STRUCT(XarnCreateRoomInfo, (), (n, p, extn, extc, mu, ms, g, rv))

struct XarnLeaveRoomInfo {
  int r = 0;
};
BOOST_DESCRIBE_STRUCT(XarnLeaveRoomInfo, (), (r))

struct XarnSpectatorToPlayerInfo {
  int p = 0;
};
BOOST_DESCRIBE_STRUCT(XarnSpectatorToPlayerInfo, (), (p))

struct XarnPlayerToSpectatorInfo {};
BOOST_DESCRIBE_STRUCT(XarnPlayerToSpectatorInfo, (), ())

struct XarnSendPublicMessageInfo {
  std::string m;
  int r = 0;
};
BOOST_DESCRIBE_STRUCT(XarnSendPublicMessageInfo, (), (m, r))

struct XarnSendPrivateMessageInfo {
  std::string m;
  std::int64_t rc = 0;  ///< The receiver.
};
BOOST_DESCRIBE_STRUCT(XarnSendPrivateMessageInfo, (), (m, rc))

struct XarnSendRequestReconnectInfo {
  std::string rt;  ///< The session token.
};
BOOST_DESCRIBE_STRUCT(XarnSendRequestReconnectInfo, (), (rt))

struct XarnJoinLobbyInfo {
  std::string gr;
};
BOOST_DESCRIBE_STRUCT(XarnJoinLobbyInfo, (), (gr))

/// The table's state as a resumed session asks for it; it has no request id of its own.
struct XarnRequestGetCurrentStateData {
  std::optional<std::string> recodt;
};
BOOST_DESCRIBE_STRUCT(XarnRequestGetCurrentStateData, (), (recodt))

// Answers and events. `r` is a room or its id, `u` a user or its id, and `ron` the room's owner.

struct XarnOnErrorInfo {
  // `OnLogin` passes this code on to `onLoginFail` together with `ep` when the server refuses a
  // login; -1 is what a record holds before a code is read.
  int ec = -1;
  std::string ep;
};
BOOST_DESCRIBE_STRUCT(XarnOnErrorInfo, (), (ec, ep))

struct XarnOnLoginSuccessInfo : XarnOnErrorInfo {
  std::int64_t id = -1;
  std::string un;
  std::string zn;
  std::string st;  ///< The session token.
  XarnLoginData p;
  std::vector<std::string> gl;  ///< The lobby groups.
};
// Naming the base in the second list is what brings `ec` and `ep` into this record's JSON.
BOOST_DESCRIBE_STRUCT(XarnOnLoginSuccessInfo, (XarnOnErrorInfo), (id, un, zn, st, p, gl))

struct XarnOnReceivedLobbyRoomListInfo : XarnOnErrorInfo {
  // Rooms stay raw arrays here; `XarnRoomStruct::From` is what gives their positions a meaning.
  std::vector<json::Array> rl;
};
BOOST_DESCRIBE_STRUCT(XarnOnReceivedLobbyRoomListInfo, (XarnOnErrorInfo), (rl))

struct XarnOnRoomAddedInfo : XarnOnErrorInfo {
  // The whole room as an array, while the removal event below has only the id under the same key.
  std::optional<json::Array> r;
};
BOOST_DESCRIBE_STRUCT(XarnOnRoomAddedInfo, (XarnOnErrorInfo), (r))

struct XarnOnRoomRemovedInfo : XarnOnErrorInfo {
  int r = -1;
};
BOOST_DESCRIBE_STRUCT(XarnOnRoomRemovedInfo, (XarnOnErrorInfo), (r))

struct XarnOnJoinRoomSuccessInfo : XarnOnErrorInfo {
  json::Array r;
  // Keeps a missing list apart from an empty one; the room update, an alias of this struct, does
  // the same.
  std::optional<std::vector<json::Array>> ul;
};
BOOST_DESCRIBE_STRUCT(XarnOnJoinRoomSuccessInfo, (XarnOnErrorInfo), (r, ul))

using XarnOnUpdateRoomDataInfo = XarnOnJoinRoomSuccessInfo;

struct XarnOnUserEnterRoomInfo : XarnOnErrorInfo {
  int r = -1;
  // A raw user record. `XarnUserStruct::Read` refuses it when a present field has the wrong type,
  // so a spoilt seat does not pass for -1.
  json::Array u;
};
BOOST_DESCRIBE_STRUCT(XarnOnUserEnterRoomInfo, (XarnOnErrorInfo), (r, u))

struct XarnOnUserLeaveRoomInfo : XarnOnErrorInfo {
  std::int64_t ron = -1;
  int r = -1;
  json::Array u;
};
BOOST_DESCRIBE_STRUCT(XarnOnUserLeaveRoomInfo, (XarnOnErrorInfo), (ron, r, u))

struct XarnOnPlayerToSpectatorInfo : XarnOnErrorInfo {
  int r = -1;
  // An id here, not the array that the enter and leave events carry under this key.
  std::int64_t u = -1;
  int p = -1;  ///< The seat.
  std::int64_t ron = -1;
};
BOOST_DESCRIBE_STRUCT(XarnOnPlayerToSpectatorInfo, (XarnOnErrorInfo), (r, u, p, ron))

using XarnOnSpectatorToPlayerInfo = XarnOnPlayerToSpectatorInfo;

struct XarnOnRoomOwnerChangeInfo : XarnOnErrorInfo {
  int r = -1;
  std::int64_t ron = -1;
};
BOOST_DESCRIBE_STRUCT(XarnOnRoomOwnerChangeInfo, (XarnOnErrorInfo), (r, ron))

struct XarnOnReceivedPrivateMessageInfo : XarnOnErrorInfo {
  std::string u;
  std::string m;
};
BOOST_DESCRIBE_STRUCT(XarnOnReceivedPrivateMessageInfo, (XarnOnErrorInfo), (u, m))

struct XarnOnReceivedPublicMessageInfo : XarnOnErrorInfo {
  int r = -1;
  // A text, where the room events above use `u` for an id or an array.
  std::string u;
  std::string m;  ///< One byte of UTF-8 to a character.
};
BOOST_DESCRIBE_STRUCT(XarnOnReceivedPublicMessageInfo, (XarnOnErrorInfo), (r, u, m))

struct XarnOnUserLostExitLogoutInfo : XarnOnErrorInfo {
  json::Array u;
  std::vector<int> ljr;           ///< The rooms left.
  // Nothing in the record ties the length of this list to that of `ljr`, so an index valid in one
  // need not exist in the other.
  std::vector<std::int64_t> lro;  ///< Their new owners.
};
BOOST_DESCRIBE_STRUCT(XarnOnUserLostExitLogoutInfo, (XarnOnErrorInfo), (u, ljr, lro))

struct XarnUserUpdate {
  int a = 0;  ///< The system event that this entry stands for.
  int r = -1;
  json::Array u;
};
BOOST_DESCRIBE_STRUCT(XarnUserUpdate, (), (a, r, u))

struct XarnOnLobbyUpdateInfo : XarnOnErrorInfo {
  // Entries are objects with keys, whereas `ul` in `XarnOnJoinRoomSuccessInfo` holds positional
  // arrays.
  std::vector<XarnUserUpdate> ul;
};
BOOST_DESCRIBE_STRUCT(XarnOnLobbyUpdateInfo, (XarnOnErrorInfo), (ul))

struct XarnOnUserVariablesUpdateInfo : XarnOnErrorInfo {
  int r = -1;
  std::int64_t u = -1;
  // Has the type that `XarnVariables::ReadList` takes, which drops entries that are not arrays of
  // three.
  json::Array vl;
};
BOOST_DESCRIBE_STRUCT(XarnOnUserVariablesUpdateInfo, (XarnOnErrorInfo), (r, u, vl))

struct XarnOnRoomVariablesUpdateInfo : XarnOnErrorInfo {
  int r = -1;
  json::Array vl;
};
BOOST_DESCRIBE_STRUCT(XarnOnRoomVariablesUpdateInfo, (XarnOnErrorInfo), (r, vl))

struct XarnOnReceiveReconnectInfo : XarnOnErrorInfo {
  bool rs = false;  ///< Resumed.
  std::string si;
  std::string st;  ///< The new session token.
};
BOOST_DESCRIBE_STRUCT(XarnOnReceiveReconnectInfo, (XarnOnErrorInfo), (rs, si, st))

}  // namespace ZUVI::XARN
