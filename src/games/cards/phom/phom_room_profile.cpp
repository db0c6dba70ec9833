#include "games/cards/phom/phom_room_profile.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace ZUVI::XARN::Phom {
namespace {

constexpr std::array<std::int64_t, 10> kBets{10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000};
/// Choice 0 plays without the table's rule, choice 1 with it.
constexpr std::string_view kRules[] = {"", "1"};

/// What the shell shows, by role.
constexpr CARDS::RoleKey kPhomKeys[] = {
    {"chat_joined", "key_phom_chat_joined"},
    {"chat_left", "key_phom_chat_left"},
    {"chat_only_user_can_chat", "key_phom_system_notify_only_player_can_chat"},
    {"chat_system", "key_phom_chat_system"},
    {"copied_id", "key_phom_copysuccess"},
    {"invite_declined", "key_phom_invite_deny"},
    {"invite_sent", "key_phom_invite_row"},
    {"napxu", "key_phom_popup_napcard_content"},
    {"new_match", "key_phom_button_newmatch"},
    {"notify_level_up", "key_phom_notify_level_up"},
    {"please_do_not_spam", "key_phom_system_notify_dont_spam"},
    {"room_coin", "key_phom_popup_confirm_invitation_bet_coin"},
    {"room_default_bet", "key_phom_room_default_bet"},
    {"room_info", "key_phom_room_info_init"},
    {"room_invite", "key_phom_button_invite_lower"},
    {"room_players", "key_phom_popup_confirm_invitation_play_in_room"},
    {"room_rule_1", "key_phom_popup_confirm_invitation_rules_1"},
    {"room_rule_2", "key_phom_popup_confirm_invitation_rules_1"},
    {"room_sit_down", "key_phom_button_sit_down"},
    {"room_time_out", "key_phom_popup_confirm_invitation_time_out"},
    {"rule_0", "key_phom_no_rule"},
    {"rule_1", "key_phom_popup_create_room_rule"},
    {"rule_2", "key_phom_popup_create_room_rule"},
    {"time_seconds", "key_phom_time_seconds"},
    {"user_id", "key_phom_user_id"},
    {"user_level", "key_phom_popup_user_info_header_level"},
    {"you_can_go_first", "key_phom_you_can_go_first"},
};

/// The popups that a tap beside them closes: all but the reconnecting ones, the result and those that carry the
/// player's answer or choice.
constexpr std::string_view kClosedByTapBeside[] = {"UserInfo",   "BackToDuvEz",       "Disconnect",
                                                   "NapXu",      "LoginOtherSession", "CreateTable",
                                                   "RoomInvite", "BackToLobby",       "Error"};

}  // namespace

const CARDS::CardRoomProfile& PhomRoomProfile() {
  using CARDS::InvitationPolicy;
  static const CARDS::CardRoomProfile profile{
      .game = XarnGameType::Phom,
      .seats = 4,
      .table =
          {.bets = kBets, .turnSeconds = {15, 20, 30}, .rules = kRules, .firstRule = 0, .maxPlayers = 4, .solo = false},
      .start = {.button = CARDS::StartPolicy::Button::Owner,
                .confirmAfterJoin = 0,
                .confirmServerStart = true,
                .endMatchAfterResult = true,
                .hidesOnTap = true},
      // A new table's invitation shows the inviter; one to this table carries nothing of anyone, and no seat.
      .invitations = {.answerDecline = true,
                      .declineAfter = 10,
                      .newTableCarries = InvitationPolicy::Sender::Inviter,
                      .tableCarries = InvitationPolicy::Sender::Nobody,
                      .tableNamesSeat = false,
                      .showsPlayers = true,
                      .rulesLeadKey = "key_phom_popup_confirm_invitation_rules",
                      .tellsAnswers = true},
      .chatGuard = CARDS::ChatGuard::BeforeSending,
      .seatsFrom = CARDS::SeatsFrom::JoinEvents,
      .lobbyReturn = {.onOwnLeave = false, .onLobbyJoin = true},
      // A change of nothing floats "0" in the loss colour; at the top seat it rests at its right, over the note there.
      .seatLook = {.avatarPicture = true,
                   .levelPrefix = "lv.",
                   .lobbyLevels = true,
                   .resultBesidePlate = true,
                   .floatsZero = true,
                   .topFloatRest = std::array<float, 2>{200, 24}},
      // The flag and the VIP badge, and no friendship: the player panel offers the invitation alone.
      .userInfo = {.friendship = false, .vipLine = false},
      .caption = {.tableKey = "key_phom_room_info_table",
                  .matchKey = "key_phom_room_info_match",
                  .turnKey = "key_phom_room_info_rules"},
      .result = CARDS::ResultEvent::MatchResult,
      .levelUpPopup = false,
      .leaveAfterResult = 5.0f,
      .emoticonSeconds = 2.0f,
      .roomPingSeconds = 0,
      .reconnectFailKey = "key_phom_popup_reconnect_fail_content",
      .transitionLock = 1.5f,
      .moneySign = GAMES::MoneySign::Kept,
      .host = {.sound = GAMES::SoundOwner::Host,
               .elsewhere = GAMES::ElsewhereLogout::AtOnce,
               .offline = GAMES::OfflineLeave::Disconnect},
      .clickSound = "phom_click",
      .timeUpSound = "phom_hetGio",
      // Quick play waits for the room events without a panel; an accepted invitation shows one.
      .waiting = {.quickPlay = false, .createTable = true, .sitDown = false, .acceptInvitation = true},
      // A line the same as the one before is not sent.
      .chat = {.maxLines = 51, .badgeFrom = 6, .ownLinesUnread = true, .spamRepeat = 2},
      // Every popup drops in from above with a little overshoot and goes at once.
      .popups = {.order = GAMES::PopupLayerStyle::Order::Replace,
                 .motion = GAMES::PopupLayerStyle::Motion::Drop,
                 .showSeconds = 0.35f,
                 .hideSeconds = 0,
                 .waitingLinger = 0.5f,
                 .waitingTimeout = 10.0f},
      .cardPopups = GAMES::PopupLayerStyle{.order = GAMES::PopupLayerStyle::Order::Replace,
                                           .motion = GAMES::PopupLayerStyle::Motion::Drop,
                                           .showSeconds = 0.35f,
                                           .hideSeconds = 0},
      .closedByTapBeside = kClosedByTapBeside,
      .keys = kPhomKeys};
  return profile;
}

}  // namespace ZUVI::XARN::Phom
