// The numbers and keys that say what a Xarn frame is.
#pragma once

#include <cstdint>
#include <string_view>

#include "xarn/protocol/vocabulary.h"

namespace ZUVI::XARN {

/// The server's own services: session, rooms and chat.
namespace SYSTEM {

// The controller id is read before the request id, since the numbers below mean this only under
// controller 0.
inline constexpr std::uint8_t Cid_SYSTEM = 0;

// The values go over the wire, so they are spelled out and keep their gaps. The enum is unscoped
// and one byte wide, which lets it be compared with XarnMessageBase::RequestId without a cast.
enum Request : std::uint8_t {
  Rid_Login = 1,
  Rid_Logout = 2,
  Rid_JoinRoom = 4,
  Rid_CreateRoom = 6,
  Rid_LeaveRoom = 14,
  Rid_SpectatorToPlayer = 17,
  Rid_PlayerToSpectator = 18,
  Rid_SendPublicMessage = 20,
  Rid_SendPrivateMessage = 21,
  // The body of this request is kept out of the debugging log, as is that of Rid_Login.
  Rid_SendRequestReconnect = 49,
  Rid_JoinLobby = 50,
};

// Most numbers here also occur in Request, so the direction of a frame decides its meaning: a 6
// that is sent asks for a room, and a 6 that is received announces one. The two sets don't pair up
// throughout: leaving is sent as 14, while a user's leaving is reported as 45.
enum Event : std::uint8_t {
  On_Rid_Login = 1,
  On_Rid_Logout = 2,
  On_Rid_JoinRoomSuccess = 4,
  On_Rid_RoomAdded = 6,
  On_Rid_RoomVariablesUpdate = 11,
  On_Rid_UserVariablesUpdate = 12,
  On_Rid_ReceivedLobbyRoomList = 15,
  On_Rid_SpectatorToPlayer = 17,
  On_Rid_PlayerToSpectator = 18,
  On_Rid_ReceivedPublicMessage = 20,
  On_Rid_ReceivedPrivateMessage = 21,
  On_Rid_UserEnterRoom = 41,
  On_Rid_UserLostExitLogout = 43,
  On_Rid_RoomRemoved = 44,
  On_Rid_UserLeaveRoom = 45,
  On_Rid_RoomOwnerChange = 47,
  On_Rid_LobbyUpdate = 48,
  On_Rid_ReceiveReconnectInfo = 49,
  On_Rid_UpdateRoomData = 53,
};

// An int, unlike the two enums above, because NONE is negative.
enum Error : int {
  // Zero is a real error, HANDSHAKE_API_OBSOLETE, so a code that is merely zero-initialized
  // doesn't mean success; start it from NONE.
  NONE = -1,
  HANDSHAKE_API_OBSOLETE = 0,
  LOGIN_BAD_ZONENAME = 1,
  LOGIN_BAD_USERNAME = 2,
  LOGIN_BAD_PASSWORD = 3,
  LOGIN_BANNED_USER = 4,
  LOGIN_ZONE_FULL = 5,
  LOGIN_ALREADY_LOGGED = 6,
  LOGIN_SERVER_FULL = 7,
  LOGIN_INACTIVE_ZONE = 8,
  LOGIN_NAME_CONTAINS_BAD_WORDS = 9,
  LOGIN_GUEST_NOT_ALLOWED = 10,
  LOGIN_BANNED_IP = 11,
  ROOM_DUPLICATE_NAME = 12,
  CREATE_ROOM_BAD_GROUP = 13,
  ROOM_NAME_BAD_SIZE = 14,
  ROOM_NAME_CONTAINS_BADWORDS = 15,
  CREATE_ROOM_ZONE_FULL = 16,
  CREATE_ROOM_EXCEED_USER_LIMIT = 17,
  CREATE_ROOM_WRONG_PARAMETER = 18,
  JOIN_ALREADY_JOINED = 19,
  JOIN_ROOM_FULL = 20,
  JOIN_BAD_PASSWORD = 21,
  JOIN_BAD_ROOM = 22,
  JOIN_ROOM_LOCKED = 23,
  SUBSCRIBE_GROUP_ALREADY_SUBSCRIBED = 24,
  SUBSCRIBE_GROUP_NOT_FOUND = 25,
  UNSUBSCRIBE_GROUP_NOT_SUBSCRIBED = 26,
  UNSUBSCRIBE_GROUP_NOT_FOUND = 27,
  GENERIC_ERROR = 28,
  ROOM_NAME_CHANGE_PERMISSION_ERR = 29,
  ROOM_PASS_CHANGE_PERMISSION_ERR = 30,
  ROOM_CAPACITY_CHANGE_PERMISSION_ERR = 31,
  SWITCH_NO_PLAYER_SLOTS_AVAILABLE = 32,
  SWITCH_NO_SPECTATOR_SLOTS_AVAILABLE = 33,
  SWITCH_NOT_A_GAME_ROOM = 34,
  SWITCH_NOT_JOINED_IN_ROOM = 35,
  BUDDY_LIST_LOAD_FAILURE = 36,
  BUDDY_LIST_FULL = 37,
  BUDDY_BLOCK_FAILURE = 38,
  BUDDY_TOO_MANY_VARIABLES = 39,
  JOIN_GAME_ACCESS_DENIED = 40,
  JOIN_GAME_NOT_FOUND = 41,
  INVITATION_NOT_VALID = 42,
};

}  // namespace SYSTEM

/// Everything else, as {"c": key, "p": parameters}.
namespace EXTENSION {
// All commands of the envelope share this controller and the one request id below, so a frame is
// told apart only by the "c" in its body.
inline constexpr std::uint8_t Cid_EXTENSION = 1;
inline constexpr std::uint8_t Rid_EXTENSION = 13;
}  // namespace EXTENSION

/// The command keys of the envelope; those that the Kelmo vocabulary also names are spelled there once.
namespace XarnCommandKey {
// Keys taken from XarnKelmoCommands change along with that vocabulary; those written as literals
// are set here alone.
inline constexpr std::string_view CMDError = XarnKelmoCommands::ERROR;
inline constexpr std::string_view CMDBroadcast = XarnKelmoCommands::BROADCAST_MESSAGE;
inline constexpr std::string_view CMDUserLoginOtherSession = XarnKelmoCommands::LOGIN_OTHER_SESSION;
// A slot machine's request and its answer have different keys, GAME and PLAY_MOVE, so a handler
// must listen for the second after sending the first.
inline constexpr std::string_view CMDSlotGameRequest = XarnKelmoCommands::GAME;
inline constexpr std::string_view CMDSlotGameResponse = XarnKelmoCommands::PLAY_MOVE;
inline constexpr std::string_view CMDJackpotInfo = "jpin";
inline constexpr std::string_view CMDUpdateMatchId = XarnKelmoCommands::UPDATE_MATCH_ID;
inline constexpr std::string_view CMDHuBetEachGameConfigInfo = XarnKelmoCommands::HU_BET_CONFIGS;
inline constexpr std::string_view CMDHuGameInfo = XarnKelmoCommands::HU_INFO_NEW;
inline constexpr std::string_view CMDWinHuInfo = XarnKelmoCommands::NO_HU_INFO;
// The state of a table, which CMDRequestRoomStateInfo asks for under "ggd"; the two keys differ by
// one letter.
inline constexpr std::string_view CMDGameData = "gd";
inline constexpr std::string_view CMDMatchResultInfo = "em";
inline constexpr std::string_view CMDRequestRoomStateInfo = "ggd";
inline constexpr std::string_view CMDReconnect = "recodt";
inline constexpr std::string_view CMDJoinRoom = "jr";
inline constexpr std::string_view CMDQuickPlay = "qp";
inline constexpr std::string_view CMDCreateRoom = "cr";
inline constexpr std::string_view CMDUpdateRoomData = "urd";
inline constexpr std::string_view CMDChangeDealerUser = "du";
inline constexpr std::string_view CMDGroupList = XarnKelmoCommands::LIST_GROUP_INFO;
inline constexpr std::string_view CMDGetAllUserLobby = "gauil";
inline constexpr std::string_view CMDStartGameServerAutoFire = "start";
// Easily confused with "resg" below, which is a different command.
inline constexpr std::string_view CMDStartGameRequesFromDealer = "rsg";
// The request and the response have the same key, so only the direction tells them apart, and one
// table keyed by command can't hold both as separate entries.
inline constexpr std::string_view CMDStartGameRequestAutoConfirm = "resg";
inline constexpr std::string_view CMDStartGameReponseAutoConfirm = "resg";
inline constexpr std::string_view CMDUserLevelTimeLine = "ult";
inline constexpr std::string_view CMDEmoticon = "ple";
inline constexpr std::string_view CMDConfirmInvitation = "cfi";
inline constexpr std::string_view CMDInvite = "iv";
inline constexpr std::string_view CMDPing = "ping";
inline constexpr std::string_view CMDUpdateRoomConfigs = "ubt";
inline constexpr std::string_view CMDUserLevelUp = "stn";
inline constexpr std::string_view CMDRequestCommandEndMatch = "gecr";
// Chat goes out under CHAT and comes in under SENDCHAT; going by the vocabulary's names alone
// would swap the two.
inline constexpr std::string_view CMDSendChat = XarnKelmoCommands::CHAT;
inline constexpr std::string_view CMDReceiveChat = XarnKelmoCommands::SENDCHAT;
inline constexpr std::string_view CMDLevelUpAndGetReward = "lvui";
}  // namespace XarnCommandKey

/// The command ids that the slot machines share.
namespace XarnXengCommands {
// These ids aren't keys of the envelope: they travel as "cmd" inside the parameters, where
// WithCommandId puts them.
inline constexpr int START_GAME = 1;
inline constexpr int TURNING = 2;
inline constexpr int SET_BET_MAX = 7;
// A result has an id of its own, apart from the 2 of TURNING.
inline constexpr int TURNING_RESULT = 9;
inline constexpr int START_MINI_GAME = 20;
inline constexpr int CHOOSE_ITEM_MINI_GAME = 21;
inline constexpr int VINH_DANH_INFO = 22;
}  // namespace XarnXengCommands

inline constexpr std::string_view kZoneName = "Kelmo";

}  // namespace ZUVI::XARN
