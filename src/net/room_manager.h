// The master server's last lists of room kinds, games and rooms.
#pragma once

#include <vector>

#include "engine/scene/world.h"
#include "net/wire/records/lobby.h"

namespace ZUVI {

struct RoomManager {
  static RoomManager& Instance() { return Service<RoomManager>(); }

  std::vector<ComKindInfo> RoomsKind;
  std::vector<ComNameInfo> RoomsName;
  /// Empty after the answer for a 2D view, which is in `RoomInfo2D`.
  std::vector<ComRoomInfo> ComRoomInfos;
  MSG_GP_ReceiveGetRoom2D RoomInfo2D;

  // Each tells whether the answer was usable.
  Signal<bool> onGetListKindCallback;
  Signal<bool> onGetListGameCallback;
  Signal<bool> onGetListRoomCallback;
};

}  // namespace ZUVI
