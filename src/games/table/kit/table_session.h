// A betting table's stay on the Xarn adapter: it follows the hubs while enabled, joins its play room when the room
// list comes, and hands each event to the game, with the play-room check done.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "games/common/host_bridge.h"
#include "games/common/jackpots.h"
#include "xarn/protocol/extension_records.h"

namespace ZUVI::XARN::TABLE {

/// Which rooms of the list a table joins.
enum class JoinPolicy { EveryPlayRoom, FirstPlayRoom };

struct TableProfile {
  JoinPolicy join = JoinPolicy::EveryPlayRoom;
  bool stopWatchdogOnDrop = true;  ///< A lost connection is not resumed in the scene.
  GAMES::HostPolicy host{};
  /// The tiers of the places in the server's list of jackpot amounts.
  GAMES::JackpotOrder jackpotOrder = GAMES::kMiniMinorMajorGrand;
};

/// What a game does with the table's events. Each has a default that does nothing, but the logout's.
class TableEvents {
 public:
  virtual ~TableEvents() = default;

  virtual void OnLoginSuccess() {}
  /// The logout that leaving sent has been answered: the host takes the player back.
  virtual void OnLogoutSuccess() { GAMES::HostBridge::CallBackDuvEz(); }
  virtual void OnJoinRequested(int roomId) {}
  virtual void OnJoinRoomSuccessMe(std::int64_t userId) {}
  /// The player's own join: the room, and whether it is a play room rather than a lobby.
  virtual void OnJoinedRoom(int roomId, bool playRoom) {}
  /// Once for each user of a joined play room, with the room's match id.
  virtual void OnUserJoined(std::int64_t userId, std::int64_t matchId) {}
  /// `playRoom` says whether the user came to, or left, a play room rather than a lobby.
  virtual void OnUserEnterRoom(std::int64_t userId, bool playRoom) {}
  virtual void OnUserLeaveRoom(std::int64_t userId, bool playRoom) {}
  virtual void OnUserLost(std::int64_t userId, bool playRoom) {}
  virtual void OnPublicMessage(const std::string& sender, const std::string& text) {}
  virtual void OnMyVariables() {}
  virtual void OnGameError(int code, const std::string& text) {}
  virtual void OnLoginOtherSession() {}
  virtual void OnGameData(const XarnGameDataContent& data) {}
  virtual void OnEndResult(const XarnMathResultInfoContent& result) {}
  virtual void OnMatchId(std::int64_t matchId) {}
  /// The portal's jackpots, and the table's own, each as mini, minor, major, grand.
  virtual void OnJackpotInfo(const std::vector<std::int64_t>& tiers) {}
  virtual void OnJackpots(const std::vector<std::int64_t>& tiers) {}
  /// The server's broadcast notices, each with its repeat count.
  virtual void OnBroadcast(const std::vector<XarnBroadCastDataDetails>& notices) {}
  /// A line of the table chat ("sc"), and an emotion sent to the table.
  virtual void OnTableChat(const XarnReceiveChatMessageContent& line) {}
  virtual void OnEmoticon(const XarnEmoticonReceivedContent& emotion) {}
  /// The connection is gone.
  virtual void OnDisconnect() {}
};

class TableSession : public Component {
 public:
  TableSession(TableEvents& events, TableProfile profile) : events_(events), profile_(profile) {}

  /// The play room joined, -1 before.
  int roomId() const { return roomId_; }

 private:
  void OnEnabled() override;
  void OnStarted() override;
  void OnDisabled() override;

  void JoinPlayRoom();
  static bool IsPlayRoom(int roomId);

  TableEvents& events_;
  TableProfile profile_;
  int roomId_ = -1;
  std::int64_t loggedMatchId_ = -1;
};

}  // namespace ZUVI::XARN::TABLE
