#include "games/cards/bigtwo/big_two_room_profile.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace ZUVI::XARN::BigTwo {
namespace {

// The last bet stands twice: the list has eleven entries, as the server's tables expect.
constexpr std::array<std::int64_t, 11> kBets{10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 10000};
/// Rule choice 0 and 1: the rule's number, then 0.
constexpr std::string_view kRules[] = {"0,0", "1,0"};

/// The keys of the shell's texts by their role; a role not listed has "key_bigtwo_" and the role.
constexpr CARDS::RoleKey kBigTwoKeys[] = {
    {"chat_only_user_can_chat", "key_bigtwo_chat_only_user_can_chat"},
    {"copied_id", "key_bigtwo_copied_id"},
    {"napxu", "key_bigtwo_napxu"},
    {"notify_level_up", "key_bigtwo_notify_level_up"},
    {"please_do_not_spam", "key_bigtwo_please_do_not_spam"},
    {"room_coin", "key_bigtwo_room_coin"},
    {"room_default_bet", "key_bigtwo_room_default_bet"},
    {"room_info", "key_bigtwo_room_info"},
    {"room_name_room_id", "key_bigtwo_room_name_room_id"},
    {"room_rule_1", "key_bigtwo_rule_1"},
    {"room_rule_2", "key_bigtwo_rule_2"},
    {"room_time_out", "key_bigtwo_room_time_out"},
    {"rule_0", "key_bigtwo_rule_0"},
    {"table_name", "key_bigtwo_table_name"},
    {"time_out", "key_bigtwo_time_out"},
    {"user_id", "key_bigtwo_user_id"},
    {"user_level", "key_bigtwo_user_level"},
    {"user_vip", "key_bigtwo_user_vip"},
    {"you_can_go_first", "key_bigtwo_room_you_can_go_first"},
};

}  // namespace

const CARDS::CardRoomProfile& BigTwoRoomProfile() {
  // No start button: the server deals once the seated users have confirmed its call. Only the sender's own client
  // stops a repeated chat line, and a login elsewhere logs out before the notice shows.
  static const CARDS::CardRoomProfile profile = [] {
    CARDS::CardRoomProfile own = CARDS::SheddingRoomProfile(
        {XarnGameType::BigTwo, kBets, kRules, CARDS::StartPolicy::Button::None, CARDS::ChatGuard::SenderOnly,
         GAMES::ElsewhereLogout::AtOnce, kBigTwoKeys, "bigtwo_buttonClick", "key_bigtwo_"});
    // The clock ticks through a turn's last five seconds; the game plays it, so that it stops with the turn.
    own.turn.warnAt = 5;
    // A turn joined part-way, as after a reconnect, is counted down without the hurry.
    own.turn.warnsResumedTurn = false;
    // A change of nothing floats "0" in the loss colour; at the top seat it rests at its right.
    own.seatLook.floatsZero = true;
    own.seatLook.topFloatRest = std::array<float, 2>{200, 0};
    // The connection's watchdog is the only keep-alive at the table.
    own.roomPingSeconds = 0;
    // A message popup that is open keeps its text: what comes meanwhile is dropped.
    own.popups.keepsFirstText = true;
    own.invitations.offlineShowsDisconnect = true;
    own.invitations.termsOnOneLine = true;
    // A seat shows its player's face, the bots' too.
    own.seatLook.avatarPicture = true;
    // The menu, the chat and the emoticon picker slide in and out.
    own.panelSlideSeconds = 1.0f;
    return own;
  }();
  return profile;
}

}  // namespace ZUVI::XARN::BigTwo
