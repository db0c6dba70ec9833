/*
 * Keeps a game's lobby and tables and leads players to them. The lasting tables open at the first
 * Enter, which then puts the player into a room of its own, or into the lobby if there is one, and
 * sends the list of tables. The list of rooms owns each table and holds the lasting ones first,
 * and CloseAbandonedRooms relies on that order to know what it may close.
 */
#include "sandbox/xarn/game.h"

#include "sandbox/xarn/server.h"
#include "xarn/protocol/ids.h"

namespace ZUVI::sandbox {

using namespace XARN;

XarnGame::XarnGame(Sandbox& sandbox, XarnGameInfo info)
    : Feature(sandbox), info_(std::move(info)), server_(Use<XarnServer>()) {
  server_.Register(*this);
}

std::vector<XarnRoom*> XarnGame::Rooms() const {
  std::vector<XarnRoom*> rooms;
  for (const auto& room : rooms_) rooms.push_back(room.get());
  return rooms;
}

// The lobby is not among these rooms, so its id finds nothing.
XarnRoom* XarnGame::FindRoom(int id) const {
  const auto found = std::ranges::find(rooms_, id, &XarnRoom::id);
  return found == rooms_.end() ? nullptr : found->get();
}

XarnRoom& XarnGame::CurrentPlayRoom() const {
  const XarnPlayer& player = server_.Current();
  if (player.game != this || !player.room || !player.room->IsPlayRoom()) {
    throw CommandError("{} is not in a room of {}", player.name, info_.title);
  }
  return *player.room;
}

void XarnGame::OpenTables() {
  constexpr int kLobbyBots = 5;
  if (info_.entry == XarnEntry::Lobby) {
    // The lobby comes before the tables, so that OpenRoom can announce each of them to it.
    lobby_ = std::make_unique<XarnRoom>(*this, RoomSetup{});
    for (int i = 0; i < kLobbyBots; ++i) lobby_->Admit(server_.NewBot(), 0);
  }
  for (const RoomSetup& setup : info_.tables) OpenRoom(setup);
}

void XarnGame::Enter(XarnPlayer& player) {
  if (!std::exchange(open_, true)) OpenTables();
  // Leaving comes before the change of game, so that the old room's handlers still see the player
  // in the old game.
  if (player.room) player.room->Remove(player);
  player.game = this;
  if (info_.entry == XarnEntry::OwnRoom) return OpenRoom({}).Admit(player, 1);
  if (lobby_) lobby_->Admit(player, 0);
  json::Array list;
  for (const auto& room : rooms_) list.emplace_back(room->Record());
  player.SendEvent(SYSTEM::On_Rid_ReceivedLobbyRoomList, json::Object{{"rl", list}});
}

XarnRoom& XarnGame::OpenRoom(const RoomSetup& setup) {
  // The rooms are held by pointer, so this reference stays good when the list grows.
  XarnRoom& room = *rooms_.emplace_back(MakeRoom(setup));
  if (lobby_) lobby_->SendEvent(SYSTEM::On_Rid_RoomAdded, json::Object{{"r", room.Record()}});
  for (int i = 0; i < setup.bots; ++i) room.AddBot();
  room.OnOpen();
  return room;
}

// In a timer of its own, because the room that asks is still running.
void XarnGame::CloseAbandonedRooms() {
  After(0, [this] {
    // Goes backwards, so that erasing a room does not shift those still to be visited. With two
    // lasting tables and five rooms it visits 4, 3 and 2, and never reaches 1 or 0.
    for (std::size_t i = rooms_.size(); i-- > info_.tables.size();) {
      XarnRoom& room = *rooms_[i];
      if (room.HasHumans()) continue;
      while (!room.members().empty()) room.Remove(*room.members().back());
      if (lobby_) lobby_->SendEvent(SYSTEM::On_Rid_RoomRemoved, json::Object{{"r", room.id()}});
      rooms_.erase(rooms_.begin() + static_cast<std::ptrdiff_t>(i));
    }
  });
}

}  // namespace ZUVI::sandbox
