#include "games/cards/razovur/raz_ovur_room_profile.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace ZUVI::XARN::RazOvur {
namespace {

constexpr std::array<std::int64_t, 10> kBets{10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000};
/// Choice 0 plays without the house rule, choice 1 with it.
constexpr std::string_view kRules[] = {"", "1"};

/// The shell's texts under RazOvur's own keys; the rest are "key_razovur_" and the role.
constexpr CARDS::RoleKey kRazOvurKeys[] = {
    {"chat_only_user_can_chat", "key_razovur_onlyuserchat"},
    {"copied_id", "key_razovur_copysuccess"},
    {"invite_declined", "key_razovur_deny"},
    {"invite_sent", "key_razovur_invitedtouser"},
    {"napxu", "key_razovur_notenoughtcoin"},
    {"new_match", "key_razovur_newmatch"},
    {"please_do_not_spam", "key_razovur_dontspam"},
    {"room_coin", "key_razovur_invite_bet"},
    {"room_info", "key_razovur_roominfotext"},
    {"room_invite", "key_razovur_invite"},
    {"room_sit_down", "key_razovur_jointable"},
    {"rule_0", "key_razovur_roominfoNoRule"},
};

/// The player panel, the leave and top-up questions, the lost connection, the login elsewhere, the message, the result
/// and the new-table dialog close at a tap beside them.
constexpr std::string_view kClosedByTapBeside[] = {"UserInfo",          "BackToDuvEz", "NapXu",  "Disconnect",
                                                   "LoginOtherSession", "Error",       "Result", "CreateTable"};

}  // namespace

const CARDS::CardRoomProfile& RazOvurRoomProfile() {
  using CARDS::InvitationPolicy;
  // The owner starts; after a result the one it names. An invitation left unanswered for ten seconds is declined. A new
  // table's invitation carries the invited user's emoticon path and level and the rule as its one-against-one flag; one
  // to this table carries nobody's.
  static const CARDS::CardRoomProfile profile{
      .game = XarnGameType::RazOvur,
      .seats = 4,
      .table =
          {.bets = kBets, .turnSeconds = {30, 60, 90}, .rules = kRules, .firstRule = 0, .maxPlayers = 4, .solo = false},
      .start = {.button = CARDS::StartPolicy::Button::Owner,
                .confirmAfterJoin = 0,
                .serverStartShowsButton = true,
                .dealerStartHidesButton = true,
                .endMatchAfterResult = true},
      .invitations = {.answerDecline = true,
                      .declineAfter = 10,
                      .newTableCarries = InvitationPolicy::Sender::InviteeEmotion,
                      .tableCarries = InvitationPolicy::Sender::Nobody,
                      .tableNamesSeat = false,
                      .ruleAsSolo = true,
                      .tellsAnswers = true},
      // A line equal to the last one received, from anyone, is not sent.
      .chatGuard = CARDS::ChatGuard::LastReceived,
      .seatsFrom = CARDS::SeatsFrom::RoomVariables,
      .lobbyReturn = {.onOwnLeave = true, .onResumeUnseated = true},
      .seatLook = {.avatarPicture = true, .levelPrefix = "Lv "},
      // The room's line reads as at every card table: "Table 2 · Match 2001".
      .caption = {.tableKey = "key_razovur_table",
                  .afterTable = " ",
                  .beforeMatch = " · ",
                  .matchKey = "key_razovur_match_id",
                  .afterMatch = " ",
                  .turnKey = "key_razovur_rule",
                  .afterTurn = ": ",
                  .lobbyAfterTable = " "},
      .result = CARDS::ResultEvent::MatchResult,
      .levelUpPopup = false,
      .leaveAfterResult = 5.0f,
      .emoticonSeconds = 3.0f,
      // The connection's watchdog is the only keep-alive at the table.
      .roomPingSeconds = 0,
      // User 0 is nobody: there is no id of his to copy.
      .copiesIdsFrom = 1,
      .reconnectFailKey = "key_razovur_reconnect_fail",
      .transitionLock = 1.5f,
      .moneySign = GAMES::MoneySign::Kept,
      .host = {.sound = GAMES::SoundOwner::Store,
               .elsewhere = GAMES::ElsewhereLogout::AtOnce,
               .offline = GAMES::OfflineLeave::Disconnect},
      .clickSound = "razovur_click",
      // The badge reads "5+" from the fifth unread line; the player's own lines are never unread.
      .chat = {.maxLines = 51, .badgeFrom = 5, .badgeFigure = 5, .ownLinesUnread = false, .spamRepeat = 2},
      .popups = {.order = GAMES::PopupLayerStyle::Order::Replace,
                 // A popup drops in from above and goes at once.
                 .motion = GAMES::PopupLayerStyle::Motion::Drop,
                 .showSeconds = 0.25f,
                 .hideSeconds = 0,
                 .waitingLinger = 0.5f,
                 .waitingTimeout = 10.0f},
      // The result, the dialogs and the offers come and go as the message popups do.
      .cardPopups = GAMES::PopupLayerStyle{.order = GAMES::PopupLayerStyle::Order::Replace,
                                           .motion = GAMES::PopupLayerStyle::Motion::Drop,
                                           .showSeconds = 0.25f,
                                           .hideSeconds = 0},
      .closedByTapBeside = kClosedByTapBeside,
      .messageHidesWaiting = true,
      .keys = kRazOvurKeys,
      .keyPrefix = "key_razovur_"};
  return profile;
}

}  // namespace ZUVI::XARN::RazOvur
