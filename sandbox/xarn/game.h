// A game on the Xarn server. Derive from it and add `ZUVI_SANDBOX_FEATURE(YourGame);`: see docs/protocols/xarn.md.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sandbox/core/sandbox.h"
#include "sandbox/xarn/room.h"

namespace ZUVI::sandbox {

class XarnServer;

/// Where a login leads.
enum class XarnEntry {
  OwnRoom,   ///< Slot machines: straight into a room of the player's own.
  RoomList,  ///< Betting tables: the client gets the list, and joins a room by itself.
  Lobby,     ///< Card games: a lobby room, from which tables are joined and created.
};

struct XarnGameInfo {
  int id = 0;  ///< The `XarnGameType`.
  std::string title{};
  bool isCardGame = false;  ///< Which of the portal's two lists shows it.
  XarnEntry entry = XarnEntry::OwnRoom;
  int seats = 4;
  int minPlayers = 1;  ///< Bots join a waiting human until this many are seated.
  /// The rooms that are always there. They open at the first login.
  std::vector<RoomSetup> tables{};
};

class XarnGame : public Feature {
 public:
  XarnGame(Sandbox& sandbox, XarnGameInfo info);

  const XarnGameInfo& info() const { return info_; }
  /// The jackpots that the game itself pays (mini, minor, major, grand); none for a game without its own.
  virtual std::optional<std::array<std::int64_t, 4>> Jackpots() const { return std::nullopt; }
  /// Why a table that a player asks for cannot be opened: a bet, turn time or rule that the game does not offer.
  virtual std::optional<std::string> RefuseTable(const RoomSetup& setup) const { return std::nullopt; }
  XarnServer& server() const { return server_; }
  std::string GroupId() const { return "lobby_" + std::to_string(info_.id); }
  /// Null unless the entry is `Lobby`.
  XarnRoom* lobby() const { return lobby_.get(); }
  std::vector<XarnRoom*> Rooms() const;
  XarnRoom* FindRoom(int id) const;

  /// The room of the player whom control commands act on. Throws `CommandError` unless it is one of this game's.
  template <class Room = XarnRoom>
  Room& CurrentRoom() const {
    return static_cast<Room&>(CurrentPlayRoom());
  }

  /// Leads a player who has logged in, or leaves a table, to where the game begins.
  void Enter(XarnPlayer& player);
  /// The room closes again once its humans have left.
  XarnRoom& OpenRoom(const RoomSetup& setup);
  void CloseAbandonedRooms();

 private:
  virtual std::unique_ptr<XarnRoom> MakeRoom(const RoomSetup& setup) = 0;

  void OpenTables();
  XarnRoom& CurrentPlayRoom() const;

  XarnGameInfo info_;
  XarnServer& server_;
  bool open_ = false;
  std::unique_ptr<XarnRoom> lobby_;
  std::vector<std::unique_ptr<XarnRoom>> rooms_;  ///< The lasting ones first.
};

}  // namespace ZUVI::sandbox
