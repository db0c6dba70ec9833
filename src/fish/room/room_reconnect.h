// Brings a room back after its game-server socket closes or fails: one waiting popup for up to 60 s, the lobby server
// and then the game server tried every second, the room logon, and the seats rebuilt from the server's list.
#pragma once

#include "engine/scene/component.h"
#include "net/wire/records/room.h"

namespace ZUVI {

class Popup;

class RoomReconnect : public Component {
 public:
  static constexpr double kGiveUpSeconds = 60;
  static constexpr double kRetrySeconds = 1;

  bool running() const { return waiting_; }
  /// Gives the reconnect up without a word: the room is being left.
  void Abandon();
  /// Asks the server for the room's players and their coins, for a request that may have paid something and whose
  /// answer was lost; the seats' coins follow the answer.
  void AskCoins();
  /// The server's list of the room's players after the logon, or the answer to `AskCoins`.
  void HandleListUserWhenReconnect(const InfoPlayersInRoomWhenReconnect& info);
  /// The room that the player joined: the one the room list named.
  static std::uint32_t JoinedRoomId();

 private:
  void OnCreated() override;
  void Start();
  /// Logs the player in again on a new connection to the lobby server.
  void LoginMaster();
  void ConnectGame();
  void OnLogon(bool success);
  /// The waiting popup ran out: the player is told, and the lobby server is still tried until the OK.
  void TimeOut();
  /// The logon or the server's list refused the room: the player is told, and nothing is tried any more.
  void Fail();
  void ShowLost();

  Ref<Popup> waitingDisconnect_;
  bool waiting_ = false;
  /// The room cannot come back: the lost-connection popup is up, and its OK leaves.
  bool givenUp_ = false;
  /// The next list answers a reconnect's logon: it seats the room afresh.
  bool rejoined_ = false;
  /// Questions for the coins not answered yet.
  int coinsAsked_ = 0;
};

}  // namespace ZUVI
