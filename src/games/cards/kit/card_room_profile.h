// What sets one card game's room apart from another's: numbers, texts and choices, not code.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "framework/xarn_game_type.h"
#include "games/common/chat_log.h"
#include "games/common/host_bridge.h"
#include "games/common/money_text.h"
#include "games/common/popup_layer.h"

namespace ZUVI::CARDS {

/// The language key of a text that the shell shows, by what the text is for; each game names its keys its own way.
struct RoleKey {
  std::string_view role;
  std::string_view key;
};

struct CardRoomProfile {
  XarnGameType game = XarnGameType::TienLen;
  int seats = 4;
  /// The turn times that a new table may have.
  std::array<int, 3> turnSeconds{15, 20, 30};
  std::span<const std::int64_t> bets{};
  /// Between the result and the way back to the lobby, when the player asked to leave after the match.
  float leaveAfterResult = 2.0f;
  float emoticonSeconds = 3.0f;
  /// A start that the server asks to confirm so soon after joining waits this long.
  float confirmStartAfterJoin = 2.0f;
  /// The room ping while at a table; 0 sends none.
  float roomPingSeconds = 0;
  /// A lobby/table change locks quick play and the chairs this long.
  float transitionLock = 1.5f;
  GAMES::MoneySign moneySign = GAMES::MoneySign::Kept;
  GAMES::SoundOwner sound = GAMES::SoundOwner::Store;
  /// The game's sound for a tap on the shell's buttons.
  std::string_view clickSound = "buttonClick";
  GAMES::ChatRules chat{};
  GAMES::PopupLayerStyle popups{};
  /// Every role that the shell asks for: "room_sit_down", "chat_system", "user_level" and the like.
  std::span<const RoleKey> keys{};
};

}  // namespace ZUVI::CARDS
