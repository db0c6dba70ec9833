// A made-up card room, unlike TienLen's in every choice that the kit takes: five seats, stacked popups, table popups
// that drop in, no start button, the chat guarded before a line is sent, rules "" and "1", no one-against-one tables,
// seats that turn a while after the player is seated, a profile that keeps its first user, an emoticon picker that
// closes the chat, and a refused resume after which nothing more is said of a lost link.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "games/cards/kit/card_room_profile.h"

namespace ZUVI::CARDS::TEST {

inline constexpr std::int64_t kBets[] = {500, 1000};
inline constexpr std::string_view kRules[] = {"", "1"};

/// The roles whose texts the shell shows in a made-up scene.
inline constexpr std::string_view kRoles[] = {"chat_joined",
                                              "chat_left",
                                              "chat_only_user_can_chat",
                                              "chat_system",
                                              "please_do_not_spam",
                                              "room_default_bet",
                                              "room_info",
                                              "room_invite",
                                              "room_name_room_id",
                                              "room_sit_down",
                                              "rule_0",
                                              "rule_1",
                                              "rule_2",
                                              "table_name",
                                              "time_out",
                                              "time_seconds",
                                              "user_id",
                                              "user_level",
                                              "user_vip"};

/// Each role under TienLen's key, whose sheet a made-up scene borrows.
inline std::span<const RoleKey> Keys() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> keys;
    for (std::string_view role : kRoles) keys.push_back("key_tienlen_" + std::string(role));
    return keys;
  }();
  static const std::vector<RoleKey> table = [] {
    std::vector<RoleKey> roles;
    for (std::size_t i = 0; i < std::size(kRoles); ++i) roles.push_back({kRoles[i], texts[i]});
    return roles;
  }();
  return table;
}

inline const CardRoomProfile& FiveSeats() {
  static const CardRoomProfile profile{
      .seats = 5,
      .table = {.bets = kBets, .rules = kRules, .firstRule = 1, .maxPlayers = 5, .solo = false},
      .start = {.button = StartPolicy::Button::None, .confirmAfterJoin = 0},
      .chatGuard = ChatGuard::BeforeSending,
      .userInfo = {.keepsFirstOpening = true},
      .refusedResumeEndsWatch = true,
      .seatsTurnAfterVariables = 1,
      .seatsTurnAfterSitting = 0.5f,
      .watcherLinesShown = true,
      .emoticonsCloseChat = true,
      .chat = {.spamRepeat = 2},
      .popups = {.order = GAMES::PopupLayerStyle::Order::Stack, .showSeconds = 0.2f, .hideSeconds = 0},
      .cardPopups = GAMES::PopupLayerStyle{.motion = GAMES::PopupLayerStyle::Motion::Drop, .showSeconds = 0.2f},
      .messageHidesWaiting = true,
      .keys = Keys(),
  };
  return profile;
}

}  // namespace ZUVI::CARDS::TEST
