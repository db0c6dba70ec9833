// What the lobby shows of the signed-in player.
#pragma once

#include <cstdint>
#include <string>

namespace ZUVI {

struct LobbyUser {
  bool isLoggedIn = false;
  std::int32_t UserId = 0;
  std::string DisplayName{};
  std::int64_t Coin = 0;
  std::string Avatar{};
  std::string AvatarChecksum{};
};

/// The player as the scene's user model knows it; all empty without one.
LobbyUser CurrentUser();
bool IsLoggedIn();

/// Sends the login panel's action when nobody is signed in, and says whether somebody is.
bool PassLoginGate();

}  // namespace ZUVI
