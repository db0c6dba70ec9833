// What the lobby hands the fish room it opens: the view, the seat and desk the server gave, and the room's guns.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/world.h"
#include "net/config/game_config.h"

namespace ZUVI {

struct FishRoomEntry {
  static FishRoomEntry& Instance() { return Service<FishRoomEntry>(); }

  static constexpr std::uint8_t kNoSeat = 255;

  EnumViewMode viewMode = EnumViewMode::ViewCC2D;
  std::uint8_t MySeatNo = kNoSeat;
  std::uint8_t MyDeskNo = kNoSeat;
  /// The coins a player needs to sit in the room.
  int minCoin = 0;
  /// The room's gun values, smallest first.
  std::vector<int> listBulletValue{};
  /// The offline tutorial room, which no server seats.
  bool tutorial = false;
};

}  // namespace ZUVI
