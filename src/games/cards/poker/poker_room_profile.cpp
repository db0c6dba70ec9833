#include "games/cards/poker/poker_room_profile.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace ZUVI::XARN::Poker {
namespace {

/// The tenth entry is there twice, as the portal's own list has it.
constexpr std::array<std::int64_t, 11> kBets{10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 10000};
constexpr std::string_view kRules[] = {"0,0", "1,0"};

constexpr CARDS::RoleKey kPokerKeys[] = {
    {"chat_joined", "key_poker_chat_joined"},
    {"chat_left", "key_poker_chat_left"},
    {"chat_only_user_can_chat", "key_poker_chat_only_user_can_chat"},
    {"chat_system", "key_poker_system"},
    {"copied_id", "key_poker_copied_uid"},
    {"invite_declined", "key_poker_invite_declined"},
    {"invite_sent", "key_poker_invite_sent"},
    {"napxu", "key_poker_napxu"},
    {"new_match", "key_poker_new_match"},
    {"notify_level_up", "key_xito_notify_level_up"},
    {"please_do_not_spam", "key_poker_please_do_not_spam"},
    {"room_coin", "key_poker_room_coin"},
    {"room_default_bet", "key_poker_room_invite_coin"},
    {"room_info", "key_poker_room_info"},
    {"room_invite", "key_poker_invite"},
    {"room_name_room_id", "key_poker_room_name_room_id"},
    {"room_rule_1", "key_poker_rule_1"},
    {"room_rule_2", "key_poker_rule_1"},
    {"room_sit_down", "key_poker_sit_down"},
    {"room_time_out", "key_poker_room_time_out"},
    {"rule_0", "key_poker_rule_1"},
    {"rule_1", "key_poker_rule_1"},
    {"rule_2", "key_poker_rule_1"},
    {"table_name", "key_poker_table_name"},
    {"time_out", "key_poker_time_out"},
    {"time_seconds", "key_poker_time_seconds"},
    {"user_id", "key_poker_user_id"},
    {"user_level", "key_poker_user_exp"},
    {"user_vip", "key_poker_user_vip"},
    {"you_can_go_first", "key_poker_your_turn"},
};

}  // namespace

const CARDS::CardRoomProfile& PokerRoomProfile() {
  using CARDS::InvitationPolicy;
  static const CARDS::CardRoomProfile profile{
      .game = XarnGameType::PokerSlot,
      .seats = 5,
      // A new table and an invitation to one say four players ("cmp"); an invitation to the table sitting here says
      // five and names no rules. The one rule of a new table is not offered as a choice.
      .table = {.bets = kBets,
                .turnSeconds = {15, 20, 30},
                .rules = kRules,
                .firstRule = 1,
                .offersRules = false,
                .maxPlayers = 4,
                .tableInviteMaxPlayers = 5,
                .solo = false},
      // A start is confirmed at once only from two seconds after the table was entered.
      .start = {.button = CARDS::StartPolicy::Button::None, .confirmAfterJoin = 2.0f},
      .invitations = {.answerDecline = false,
                      .newTableCarries = InvitationPolicy::Sender::Nobody,
                      .tableCarries = InvitationPolicy::Sender::Invitee,
                      .tableNamesSeat = true,
                      .tableSendsRules = false},
      .chatGuard = CARDS::ChatGuard::OnReceipt,
      .seatsFrom = CARDS::SeatsFrom::RoomVariables,
      .lobbyReturn = {.onOwnLeave = true},
      // A seat's win or loss waits a second, then rises for two.
      .seatLook = {.money = CARDS::SeatLook::Money::Table,
                   .avatarPicture = true,
                   .ownerMark = false,
                   .lobbyOwnerMark = false,
                   .floatDelay = 1,
                   .floatSeconds = 2,
                   .floatEasesOut = true},
      // A player's profile offers no friendship.
      .userInfo = {.friendship = false},
      .result = CARDS::ResultEvent::GameOwn,
      .levelUpPopup = true,
      // The table's buttons come a second after it is entered, a second before starts are confirmed at once.
      .controlsAfterJoin = 1.0f,
      .leaveAfterResult = 2.5f,
      .emoticonSeconds = 3.0f,
      .roomPingSeconds = 0,
      .transitionLock = 1.5f,
      .moneySign = GAMES::MoneySign::Kept,
      .host = {.sound = GAMES::SoundOwner::Store,
               .elsewhere = GAMES::ElsewhereLogout::AtOnce,
               .offline = GAMES::OfflineLeave::Disconnect},
      .clickSound = "poker_click",
      // The open raise goes a fifth of a second before the turn ends.
      .turn = {.warnAt = 0.2f},
      .waiting = {.quickPlay = true, .createTable = true, .sitDown = false},
      // Watchers' lines are shown as they are to those at the table; one who only watches reads none.
      .watcherLinesShown = true,
      .watcherSeesNotice = true,
      .chatJoinLines = false,
      .chat = {.maxLines = 51, .badgeFrom = 6, .ownLinesUnread = true, .spamRepeat = 3},
      // A popup grows in for half a second, a little past its size before it settles; the loading panel stays a
      // second after the answer.
      .popups = {.order = GAMES::PopupLayerStyle::Order::FirstStays,
                 .motion = GAMES::PopupLayerStyle::Motion::ScaleFade,
                 .scaleOvershoots = true,
                 .showSeconds = 0.5f,
                 .hideSeconds = 0.5f,
                 .waitingLinger = 1.0f,
                 .waitingTimeout = 10.0f},
      .keys = kPokerKeys};
  return profile;
}

}  // namespace ZUVI::XARN::Poker
