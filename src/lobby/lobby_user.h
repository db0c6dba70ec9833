// What the lobby shows of the signed-in player.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/guard.h"

namespace ZUVI {

struct LobbyUser {
  bool isLoggedIn = false;
  std::int32_t UserId = 0;
  std::string DisplayName{};
  std::int64_t Coin = 0;
  std::string Avatar{};
  std::string AvatarChecksum{};
};

/// A player's name as a label shows it: as it was typed, however many of the text engine's tags it carries.
std::string ShownName(std::string_view name);

/// The player as the scene's user model knows it; all empty without one.
LobbyUser CurrentUser();
bool IsLoggedIn();

/// Says whether somebody is signed in, and sends the login panel's action when nobody is. While a login is under way,
/// such as the lobby's own at its start, a gate given `retry` shows the wait instead and runs `retry` once the login
/// has succeeded, so that a tap made meanwhile still does what it asked.
bool PassLoginGate(Action retry = {});
/// After a crediting, and after one whose answer was lost: every block that shows the coins or the VIP level asks
/// again, the top bar, the chat and the boards (the full record), the VIP block and the profile's badge (the VIP data)
/// and the popups open over them.
void AskFiguresAfterCredit();
/// Runs `action` now when somebody is signed in, and otherwise as `PassLoginGate` says.
void WhenLoggedIn(const Action& action);

}  // namespace ZUVI
