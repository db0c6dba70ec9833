#include "games/cards/xito/xito_room_profile.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace ZUVI::XARN::XiTo {
namespace {

/// The tenth entry is there twice, as the portal's own list has it.
constexpr std::array<std::int64_t, 11> kBets{10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 10000};
/// Rule choice 1 is the table's only rule: "1,0".
constexpr std::string_view kRules[] = {"0,0", "1,0"};

/// What the shell shows, by role.
constexpr CARDS::RoleKey kXiToKeys[] = {
    {"chat_joined", "key_xito_chat_joined"},
    {"chat_left", "key_xito_chat_left"},
    {"chat_only_user_can_chat", "key_xito_chat_only_user_can_chat"},
    {"chat_system", "key_xito_system"},
    {"copied_id", "key_xito_copied_id"},
    {"invite_declined", "key_xito_invite_declined"},
    {"invite_sent", "key_xito_invite_sent"},
    {"lobby_level", "key_xito_level"},
    {"napxu", "key_xito_napxu"},
    {"new_match", "key_xito_new_match"},
    {"notify_level_up", "key_xito_notify_level_up"},
    {"please_do_not_spam", "key_xito_please_do_not_spam"},
    {"room_coin", "key_xito_room_coin"},
    {"room_default_bet", "key_xito_room_default_bet"},
    {"room_info", "key_xito_room_info"},
    {"room_invite", "key_xito_chair_invite"},
    {"room_name_room_id", "key_xito_room_name_room_id"},
    {"room_rule_1", "key_xito_rule_1"},
    {"room_rule_2", "key_xito_rule_2"},
    {"room_sit_down", "key_xito_chair_sit_down"},
    {"room_time_out", "key_xito_room_time_out"},
    {"rule_0", "key_xito_rule_2"},
    {"rule_1", "key_xito_rule_1"},
    {"rule_2", "key_xito_rule_2"},
    {"table_name", "key_xito_table_name"},
    {"time_out", "key_xito_time_out"},
    {"time_seconds", "key_xito_time_seconds"},
    {"user_id", "key_xito_user_id"},
    {"user_level", "key_xito_user_level"},
    {"user_vip", "key_xito_user_vip"},
    {"you_can_go_first", "key_xito_your_turn"},
};

}  // namespace

const CARDS::CardRoomProfile& XiToRoomProfile() {
  using CARDS::InvitationPolicy;
  static const CARDS::CardRoomProfile profile{
      .game = XarnGameType::XiTo,
      .seats = 5,
      // A new table takes four ("cmp" 4); an invitation to the table sitting here names six. Both rules read the
      // same in every language, so a new table offers no choice between them and takes the one it always began with.
      .table = {.bets = kBets,
                .turnSeconds = {15, 20, 30},
                .rules = kRules,
                .firstRule = 1,
                .offersRules = false,
                .maxPlayers = 4,
                .tableInviteMaxPlayers = 6,
                .solo = true},
      // The dealer that the server names starts; a start asked for in the first second after joining is confirmed
      // two seconds after it came.
      .start = {.button = CARDS::StartPolicy::Button::Dealer,
                .dealerFrom = 2,
                .confirmAfterJoin = 2.0f,
                .confirmLock = 1.0f},
      .invitations = {.answerDecline = false,
                      .newTableCarries = InvitationPolicy::Sender::Nobody,
                      .tableCarries = InvitationPolicy::Sender::Invitee,
                      .tableNamesSeat = true},
      .chatGuard = CARDS::ChatGuard::OnReceipt,
      .seatsFrom = CARDS::SeatsFrom::RoomVariables,
      .lobbyReturn = {.onOwnLeave = true},
      // A seat's win or loss waits two seconds, then rises for one and a half.
      .seatLook = {.money = CARDS::SeatLook::Money::Table,
                   .avatarPicture = true,
                   .ownerMark = false,
                   .lobbyLevelLine = true,
                   .floatDelay = 2,
                   .floatSeconds = 1.5f,
                   .floatEasesOut = true},
      // The profile copies the id, invites from the lobby's list, and closes; an opening while it shows is dropped.
      .userInfo = {.friendship = false, .keepsFirstOpening = true},
      .result = CARDS::ResultEvent::MatchResult,
      .levelUpPopup = true,
      // Counted from the start offer, a second after the hands are shown: one who chose to leave goes two seconds
      // after them.
      .leaveAfterResult = 1.0f,
      .emoticonSeconds = 3.0f,
      // The menu, the chat and the emoticon picker slide in and out in a second.
      .panelSlideSeconds = 1.0f,
      .roomPingSeconds = 0,
      // A refused resume's popup stays until the player takes it: the link's later losses show nothing over it.
      .refusedResumeEndsWatch = true,
      // The seats turn a second after the room's variables seat the player, half a second after he sits from watching.
      .seatsTurnAfterVariables = 1.0f,
      .seatsTurnAfterSitting = 0.5f,
      .transitionLock = 1.5f,
      .moneySign = GAMES::MoneySign::Kept,
      .host = {.sound = GAMES::SoundOwner::Store,
               .elsewhere = GAMES::ElsewhereLogout::OnOk,
               .offline = GAMES::OfflineLeave::Disconnect},
      .clickSound = "xito_click",
      // The table knocks through a turn's last five seconds itself, to stop the knocking with the countdown.
      .turn = {.warnAt = 5},
      .waiting = {.quickPlay = false, .createTable = false, .sitDown = true},
      .emoticonsCloseChat = true,
      .chat = {.maxLines = 51, .badgeFrom = 6, .ownLinesUnread = true, .spamRepeat = 3},
      // A popup grows in, a little past its size before it settles, and takes the place of the one open, unless it
      // would say the same again.
      .popups = {.order = GAMES::PopupLayerStyle::Order::Replace,
                 .motion = GAMES::PopupLayerStyle::Motion::ScaleFade,
                 .scaleOvershoots = true,
                 .refuseSameText = true,
                 .showSeconds = 0.35f,
                 .hideSeconds = 0.5f,
                 .waitingLinger = 1.0f,
                 .waitingTimeout = 10.0f},
      .keys = kXiToKeys};
  return profile;
}

}  // namespace ZUVI::XARN::XiTo
