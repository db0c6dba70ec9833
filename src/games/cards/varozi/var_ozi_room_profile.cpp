#include "games/cards/varozi/var_ozi_room_profile.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace ZUVI::XARN::VAROZI {
namespace {

constexpr std::array<std::int64_t, 10> kBets{10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000};

/// The shell's texts under VarOzi's own keys.
constexpr CARDS::RoleKey kVarOziKeys[] = {
    {"room_sit_down", "key_card_varozi_button_sit_down"},
    {"room_invite", "key_card_varozi_button_invite_lower"},
    {"chat_only_user_can_chat", "key_card_varozi_system_notify_only_player_can_chat"},
    {"please_do_not_spam", "key_card_varozi_system_notify_dont_spam"},
    {"new_match", "key_card_varozi_new_match"},
    {"room_default_bet", "key_card_varozi_room_bet"},
    {"invite_declined", "key_card_varozi_invite_deny"},
    {"invite_sent", "key_card_varozi_invite_row"},
    {"copied_id", "key_card_varozi_copysuccess"},
    {"napxu", "key_card_varozi_popup_napcard_content"},
    {"rule_0", "key_card_varozi_no_rule"},
    {"room_coin", "key_card_varozi_popup_confirm_invitation_bet_coin"},
    {"room_time_out", "key_card_varozi_popup_confirm_invitation_time_out"},
    {"room_players", "key_card_varozi_popup_confirm_invitation_play_in_room"},
    {"room_rule_1", "key_card_varozi_popup_confirm_invitation_rules_1"},
    {"room_rule_2", "key_card_varozi_popup_confirm_invitation_rules_1"},
    {"room_info", "key_card_varozi_room_info_init"},
};

/// Every popup but the reconnecting ones closes at a tap beside it; the announce offer and an invitation, which carry
/// the player's answer, close by their buttons or their time.
constexpr std::string_view kClosedByTapBeside[] = {
    "UserInfo",    "BackToDuvEz", "Disconnect",  "NapXu",  "LoginOtherSession",
    "CreateTable", "RoomInvite",  "BackToLobby", "Result", "Error"};

}  // namespace

const CARDS::CardRoomProfile& VarOziRoomProfile() {
  // The owner starts the first match; after a result the server names who starts the next. A spectator's chat line
  // and a line sent again and again are held back before they go out.
  static const CARDS::CardRoomProfile profile = [] {
    CARDS::CardRoomProfile made = CARDS::SheddingRoomProfile({XarnGameType::Sam,
                                                              kBets,
                                                              {},
                                                              CARDS::StartPolicy::Button::Owner,
                                                              CARDS::ChatGuard::BeforeSending,
                                                              GAMES::ElsewhereLogout::AtOnce,
                                                              kVarOziKeys,
                                                              "varozi_buttonClick",
                                                              "key_card_varozi_"});
    // One house rule, which the check of a new table turns on ("1"); no table is one against one.
    made.table.firstRule = 0;
    made.table.checkedRule = "1";
    // Both the owner's start and the server's own are confirmed the moment they come.
    made.start.confirmAfterJoin = 0;
    made.start.confirmServerStart = true;
    made.start.endMatchAfterResult = true;
    // The connection's watchdog is the only keep-alive at the table.
    made.roomPingSeconds = 0;
    made.emoticonSeconds = 2.0f;
    // A popup drops in from above and goes back up.
    made.popups.motion = GAMES::PopupLayerStyle::Motion::Drop;
    made.popups.showSeconds = 0.35f;
    made.popups.hideSeconds = 0.35f;
    // A message on show already is not shown again.
    made.popups.refuseSameText = true;
    // The result, the dialogs and the announce offer too.
    made.cardPopups = GAMES::PopupLayerStyle{
        .motion = GAMES::PopupLayerStyle::Motion::Drop, .showSeconds = 0.35f, .hideSeconds = 0.35f};
    made.closedByTapBeside = kClosedByTapBeside;
    made.messageHidesWaiting = true;
    made.start.resultNamesStarter = true;
    made.start.buttonAfterResult = 1.0f;
    made.lobbyReturn.onResumeUnseated = true;
    made.seatLook.levelPrefix = "lv.";
    made.seatLook.heldDuringMatch = true;
    // A seat's win floats as the bare amount, a loss with its minus.
    made.seatLook.winsSigned = false;
    // A refused chat line says why, and shows as the sender's line too.
    made.refusedChatLineShown = true;
    // A seat shows its player's face, the bots' too.
    made.seatLook.avatarPicture = true;
    // A player's profile offers no friendship, and shows the VIP level by its badge alone.
    made.userInfo = {.friendship = false, .vipLine = false};
    made.caption = {.tableKey = "key_card_varozi_room_info_table",
                    .matchKey = "key_card_varozi_room_info_match",
                    .turnKey = "key_card_varozi_room_info_rules"};
    made.leaveAfterResult = 3.0f;
    made.timeUpSound = "varozi_hetGio";
    made.invitations.tellsAnswers = true;
    // An invitation from the new-table dialog carries the inviter's avatar and level; one to this table carries
    // nobody's and names no seat.
    made.invitations.newTableCarries = CARDS::InvitationPolicy::Sender::Inviter;
    made.invitations.tableCarries = CARDS::InvitationPolicy::Sender::Nobody;
    made.invitations.tableNamesSeat = false;
    // An invitation closed or left for ten seconds is declined.
    made.invitations.answerDecline = true;
    made.invitations.declineAfter = 10;
    // An invitation names how many play at the table, and a table with its own rule says so.
    made.invitations.showsPlayers = true;
    made.invitations.rulesLeadKey = "key_card_varozi_popup_confirm_invitation_rules";
    made.reconnectFailKey = "key_card_varozi_reconnect_fail";
    // User 0 is nobody: there is no id of his to copy.
    made.copiesIdsFrom = 1;
    return made;
  }();
  return profile;
}

}  // namespace ZUVI::XARN::VAROZI
