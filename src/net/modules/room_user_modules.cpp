// The game server's answers to the room logon, and its news of the room's users and seats.
#include "net/config/app_config.h"
#include "net/game_server_manager.h"
#include "net/gamer_manager.h"
#include "net/modules/modules.h"
#include "net/wire/ids.h"

namespace ZUVI {
namespace {

using namespace wire::game;

// With this code the body may carry the text to show; LogonRefusal looks for it.
constexpr int kRefusedWithText = 20;
constexpr int kRefusedBattle = 80;

GameServerManager& Events() { return GameServerManager::Instance(); }
GamerManager& Gamers() { return GamerManager::Instance(); }

// Serves both a refused logon and a refused seat, which differ in the key they pass as
// `otherwise`. Codes 56 and 57 share a key, and 63 has none, so it falls to `otherwise` like a
// code outside the range.
const char* SeatRefusalKey(int code, const char* otherwise) {
  switch (code) {
    case 51: return "key_position_fail_sitdown_game_started";
    case 52: return "key_sitdown_this_position_failed";
    case 53: return "key_game_table_wrong_password_reset_your_password";
    case 54: return "key_players_not_same_table_with_sameIP_players";
    case 55: return "key_table_with_players_escape_rate_want_play_with_you";
    case 56:
    case 57: return "key_entry_conditions_players_setting_table";
    case 58: return "key_desk_has_player_that_you_not_welcome";
    case 59: return "key_game_requires_least_tables_game_points";
    case 60: return "key_you_in_the_game";
    case 61: return "key_you_cant_join_game_table";
    case 62: return "key_game_over_cant_continue_participate";
    case 64: return "key_line_in_game";
    case 65: return "key_players_not_same_table_with_sameIP_previous_games";
    case 66: return "key_table_with_players_allowed_sameIP_previous_players";
    case 67: return "key_not_allowed_sidelines_game";
    default: return otherwise;
  }
}

std::string LogonRefusal(const MessageBase& message) {
  const int code = message.Header.HandleCode;
  const auto refusal = wire::FromExactBytes<MSG_GR_S_RoomLogon_Level_Error>(message.Data);
  // Returns the server's own text and not a key, so the listener must cope with both. Code 20 with
  // a body of the wrong size goes on to the line below and ends as "key_quickplay_error".
  if (code == kRefusedWithText && refusal) return refusal->mzInfoAlert.str();
  return code == kRefusedBattle ? "key_battle_again_error" : SeatRefusalKey(code, "key_quickplay_error");
}

void Report(const MessageBase& message, bool success, const std::string& key) {
  // The header's code goes along unchanged, on success as well as on failure.
  Events().onGameLogonCallback.Emit(success, message.Header.HandleCode, key);
}

void onUserOnlineHandler(const MessageBase& message) {
  std::vector<UserInfoStruct> users;
  // The body is checked and decoded before the old users are removed, so a damaged message leaves
  // the known users as they were.
  if (message.Data.size() % wire::kSize<UserInfoStruct> != 0 || !wire::ListFromBytes(message.Data, users)) return;
  // The message is taken as the full list, so a user it does not name is no longer registered
  // afterwards.
  Gamers().RemoveAllGamers();
  for (const UserInfoStruct& user : users) Gamers().UpdateGamer(user);
  Events().onGameUserOnlineCallback.Emit();
}

// Only the seat and the state change; the user's other fields keep their values.
void Place(UserInfoStruct& user, const MSG_GR_R_UserSit& seat) {
  user.bDeskNO = seat.bDeskIndex;
  user.bDeskStation = seat.bDeskStation;
  user.bUserState = seat.bUserState;
}

/// Applies a sit or a stand-up, and returns the user as now registered: at `registered`.
UserInfoStruct ChangeSeat(const MSG_GR_R_UserSit& change, const MSG_GR_R_UserSit& registered) {
  // A change without a desk has no lock bit to set.
  if (change.bDeskIndex != AppConfig::INVALID_DESKNO) {
    // The locks are packed eight desks to a byte. Desk 10 is in byte 1, as 10 / 8 = 1, at bit 10 %
    // 8 = 2, which is the mask 4.
    std::uint8_t& locks = Gamers().DeskStation.bDeskLock[change.bDeskIndex / 8];
    const int bit = 1 << change.bDeskIndex % 8;
    locks = static_cast<std::uint8_t>(change.bLock ? locks | bit : locks & ~bit);
  }
  // The player's own record is kept apart from the registered users. It is changed through a
  // reference and takes the values of `change`, while the registered user below takes those of
  // `registered`.
  if (UserInfoStruct& own = Gamers().LoginResult.pUserInfoStruct; own.dwUserID == change.dwUserID) Place(own, change);
  // For a user who is not registered, the lock has still been updated and the caller still raises
  // its signal, but with a default user.
  if (!Gamers().Exist(change.dwUserID)) return {};
  // Works on a copy, so UpdateGamer is needed to make the new seat known.
  UserInfoStruct user = Gamers().GetGamerViaId(change.dwUserID);
  Place(user, registered);
  Gamers().UpdateGamer(user);
  return user;
}

void onSitErrorHandler(const MessageBase& message) {
  Events().onGameUserSitErrorCallback.Emit(SeatRefusalKey(message.Header.HandleCode, "key_unknows_error"));
}

void onUserSitHandler(const MessageBase& message) {
  const auto sit = wire::FromExactBytes<MSG_GR_R_UserSit>(message.Data);
  // Another code is ignored here, while a stand-up with another code is reported as a seat error.
  // ChangeSeat runs as an argument, so the seat is registered before listeners hear of it.
  if (sit && message.Header.HandleCode == kSeatChanged)
    Events().onGameUserSitCallback.Emit(*sit, ChangeSeat(*sit, *sit));
}

void onUserUpHandler(const MessageBase& message) {
  constexpr MSG_GR_R_UserSit kStanding{.bDeskIndex = AppConfig::INVALID_DESKNO,
                                       .bDeskStation = AppConfig::INVALID_DESKSTATION,
                                       .bUserState = AppConfig::USER_LOOK_STATE};
  if (message.Header.HandleCode != kSeatChanged) return onSitErrorHandler(message);
  const auto up = wire::FromExactBytes<MSG_GR_R_UserUp>(message.Data);
  // The notice still names the desk, which ChangeSeat needs for the lock bit, while kStanding
  // gives the seat to register: none.
  if (up) Events().onGameUserUpCallback.Emit(*up, ChangeSeat(*up, kStanding));
}

}  // namespace

BaseModule GameLogonModule() {
  BaseModule module(kLogon.main, "GameLogon");
  module.On(kLogonAccepted.sub, [](const MessageBase& message) {
    const auto result = wire::FromExactBytes<MSG_GR_R_LogonResult>(message.Data);
    // A damaged answer is reported as a failed logon, so that listeners still hear of an end to
    // the attempt.
    if (!result) return Report(message, false, "");
    // Stored before the report, so listeners can read it. ChangeSeat later updates the player's
    // own seat in this same copy.
    Gamers().LoginResult = *result;
    Report(message, true, "key_room_successful_login");
  });
  module.On(kLogonRefused.sub, [](const MessageBase& message) { Report(message, false, LogonRefusal(message)); });
  module.On(kLoggedOnElsewhere.sub, [](const MessageBase& message) { Report(message, false, "key_remote_login"); });
  module.On(kDeviceLocked.sub, [](const MessageBase& message) { Report(message, false, "key_device_lock"); });
  module.On(kLogonFinished.sub, [](const MessageBase&) { Events().onGameLoginFinishCallback.Emit(); });
  return module;
}

BaseModule GameUserListModule() {
  BaseModule module(kUserList.main, "GameUserList");
  for (const int sub : {kUserList.sub, 2}) module.On(sub, onUserOnlineHandler);
  module.OnExact<MSG_GR_DeskStation>(kDeskStation.sub, [](const auto& desks) {
    // Replaces the locks of all desks at once; ChangeSeat then keeps them current bit by bit.
    Gamers().DeskStation = desks;
    Events().onGameDeskStationCallback.Emit();
  });
  return module;
}

BaseModule GameUserActionModule() {
  BaseModule module(kUserSit.main, "GameUserAction");
  // Sub id 3 is handled as a stand-up and, in the next line, 4 as a sit.
  for (const int sub : {kUserUp.sub, 3}) module.On(sub, onUserUpHandler);
  for (const int sub : {kUserSit.sub, 4}) module.On(sub, onUserSitHandler);
  module.On(kSitError.sub, onSitErrorHandler);
  module.OnExact<MSG_GR_R_UserCome>(kUserCome.sub, [](const auto& come) {
    Gamers().UpdateGamer(come.pUserInfoStruct);
    Events().onGameUserComeCallback.Emit(come.pUserInfoStruct);
  });
  module.OnExact<MSG_GR_R_UserLeft>(kUserLeft.sub, [](const auto& left) {
    if (!Gamers().Exist(left.dwUserID)) return;
    // Emitted before the removal, because the signal passes on the user's record, which can no
    // longer be looked up afterwards.
    Events().onGameUserLeftCallback.Emit(Gamers().GetGamerViaId(left.dwUserID));
    Gamers().RemoveGamer(left.dwUserID);
  });
  module.OnExact<MSG_GR_R_UserCut>(kUserCut.sub, [](const auto& cut) {
    if (!Gamers().Exist(cut.dwUserID)) return;
    UserInfoStruct user = Gamers().GetGamerViaId(cut.dwUserID);
    // A user who was cut off stays registered with a new state, unlike one who left, so the seat
    // is kept in the record.
    user.bUserState = AppConfig::USER_CUT_GAME;
    Gamers().UpdateGamer(user);
    Events().onGameUserCutCallback.Emit(cut);
  });
  return module;
}

}  // namespace ZUVI
