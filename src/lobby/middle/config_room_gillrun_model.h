// The lobby's four fish rooms: a normal and a rich room in each of two views.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/notify/notify.h"
#include "net/config/game_config.h"

namespace ZUVI {

struct OneRoomGillrunDatal {
  int index = 0;
  bool isLockedByVip = false;
  bool isLockedByLevel = false;
  bool isDaiGia = false;
  EnumViewMode viewMode = EnumViewMode::ViewCC2D;
  std::string nameNextScene = "TestScene_kpd_CC";

  /// The coins a player needs to sit there, from the server's configuration.
  int minCoin() const;
  std::vector<int> ListCoin() const;
  bool isLocked() const { return isLockedByLevel || isLockedByVip; }
};

class ConfigRoomGillrunModel : public IModel {
 public:
  ConfigRoomGillrunModel();

  /// The fish-room list is the lobby's current middle view.
  bool isShowInUI = false;
  std::array<OneRoomGillrunDatal, 4> config;

  void ResetAll() {}
};

/// The names of the icon, title and minimum texts of each room, by room index.
struct RoomLabels {
  const char* icon;
  const char* title;
  const char* minimum;
};
inline constexpr std::array<RoomLabels, 4> kRoomLabels{{
    {"_iconBD2D", "key_lobby_BINHDAN", "key_Lobby_Min_10"},
    {"_iconDG2D", "key_lobby_DAIGIA", "key_Lobby_Min_100k"},
    {"_iconBD3D", "key_lobby_BINHDAN", "key_Lobby_Min_10"},
    {"_iconDG3D", "key_lobby_DAIGIA", "key_Lobby_Min_100k"},
}};

}  // namespace ZUVI
