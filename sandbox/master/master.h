// The master server: login, pings, room lists, notices and the password change.
#pragma once

#include "base/json.h"
#include "sandbox/frames/frame_server.h"

namespace ZUVI::sandbox {

class Master : public FrameServer {
 public:
  explicit Master(Sandbox& sandbox);

  /// The data of a web login's answer: a fresh web token, and this server's address with a ticket that can be reused.
  json::Object WebLogin(UserId user);

 private:
  void Login(Peer& peer, std::optional<UserId> user, int refusal);
  void ServeRoomLists();
  /// The room kinds and the games of each, as the master server sends them after a login.
  void SendCatalogue(Peer& peer);
  void ServeNotices();
  void PushOnline();

  std::optional<int> refusal_;
  bool hasRooms_ = true;
  std::string notice_;
};

}  // namespace ZUVI::sandbox
