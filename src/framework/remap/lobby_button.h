// The lobby buttons that the server can switch, and the states it can give them. It sends both as numbers.
#pragma once

#include <cstdint>

namespace ZUVI {

enum class LOBBY_BUTTON : std::int32_t {
  Undefined = -1,
  ButtonInventory = 0,
  ButtonBoxTop = 1,
  ButtonChat = 2,
  ButtonDeposit = 3,
  ButtonEvent = 4,
  ButtonFanpage = 5,
  ButtonForum = 6,
  ButtonGuild = 7,
  ButtonMission = 8,
  ButtonShop = 9,
  ButtonTournament = 10,
  ButtonVip = 11,
  ButtonSocial = 12,
  ButtonMail = 13,
  ButtonFishing = 14,
  ButtonCardGame = 15,
  ButtonAds = 16,
  ButtonUsersOnline = 17,
  ButtonHotGame = 18,
  GroupFishingHotGame = 19,
};

enum class STATE_LOBBY_BUTTON : std::int32_t { Normal = 0, ComingSoon = 1, Disabled = 2, Hide = 3 };

}  // namespace ZUVI
