// The fish rooms' game server, up to the room logon. Seating and play belong to whoever listens to `OnLogin`.
#pragma once

#include "net/wire/records/room.h"
#include "sandbox/frames/frame_server.h"

namespace ZUVI::sandbox {

class Game : public FrameServer {
 public:
  static constexpr std::uint32_t kFreeGame = 33003206;
  static constexpr std::uint32_t kRichGame = 50000000;

  explicit Game(Sandbox& sandbox);

  /// The room id that the room lists give, and that the answer to a reconnect must repeat.
  static std::uint32_t RoomOf(std::uint32_t game) { return game == kRichGame ? 2 : 1; }
  /// The user as they enter: in the room and on no seat.
  UserInfoStruct UserRecord(UserId user) const;
  /// The view that the user last asked the master server for rooms of: true for the 3D one.
  std::map<UserId, bool> wants3D;

 private:
  void Logon(Peer& peer, const MSG_GR_S_RoomLogon& logon);

  std::optional<std::pair<int, std::string>> refusal_;
};

}  // namespace ZUVI::sandbox
