/*
 * Carries out a logged-in player's extension commands, chosen by key. Those that belong to a table
 * are tried first and handed to the room's own handlers; the rest deal with the lobby, chat,
 * invitations and finding a table. Quick play, a join request and an accepted invitation all end
 * in Join, which checks seat and coins before the room admits the player. What a player may be
 * told goes back as an error message, while an unknown key or parameters that do not fit throw.
 * The player's game must be set before a command gets here.
 */
#include "sandbox/xarn/requests.h"

#include "sandbox/xarn/server.h"
#include "xarn/protocol/ids.h"

namespace ZUVI::sandbox {

using namespace XARN;
using namespace XARN::XarnCommandKey;

namespace {

// False in the lobby as well, which is a room but not a play room.
bool AtTable(const XarnPlayer& player) { return player.room && player.room->IsPlayRoom(); }

// Tells the player itself when the coins fall short, so callers just stop. Coins equal to the bet
// are enough, and a bot passes whatever its purse holds, since that is refilled.
bool CanAfford(const XarnPlayer& player, std::int64_t bet) {
  const bool enough = player.IsBot() || player.Coins() >= bet;
  if (!enough) player.Error("You do not have enough coins for this table.");
  return enough;
}

/// Seat 0 is to watch, and a seat below that is any.
void Join(XarnPlayer& player, XarnRoom* room, int seat) {
  if (!room) return player.Error("That table is no longer open.");
  // Without this, a seated player who asks for any seat would be moved to another free one at the
  // same table.
  if (seat < 0 && player.room == room && player.IsSeated()) return;
  // A full table has to be caught here, because the 0 that FreeSeat returns would otherwise mean
  // to watch.
  if (seat < 0 && (seat = room->FreeSeat()) == 0) return player.Error("That table is full.");
  if (seat > room->SeatCount() || room->At(seat)) return player.Error("That seat is not free.");
  // A watcher needs no coins. This is only a check, and nothing is debited here.
  if (seat == 0 || CanAfford(player, room->setup().bet)) room->Admit(player, seat);
}

// Tests bet and turn time first, then asks the game, and looks at the coins last. Only the game's
// own refusal is also recorded as a complaint.
void Create(XarnPlayer& player, const RoomSetup& setup) {
  if (setup.bet <= 0 || setup.turnSeconds <= 0) return player.Error("A table needs a bet and a turn time.");
  if (const auto refusal = player.game->RefuseTable(setup)) {
    player.game->Complain("{} asked for a table that {} does not offer: {}", player.name, player.game->info().title,
                          *refusal);
    return player.Error(*refusal);
  }
  if (CanAfford(player, setup.bet)) player.game->OpenRoom(setup).Admit(player, 1);
}

// Takes the first table, in the order they were opened, that has a free seat and a bet the player
// can cover. Join then picks the seat.
void QuickPlay(XarnPlayer& player) {
  for (XarnRoom* room : player.game->Rooms()) {
    if (room->FreeSeat() != 0 && room->setup().bet <= player.Coins()) return Join(player, room, -1);
  }
  player.Error("There is no table for you at the moment.");
}

void ListLobby(const XarnPlayer& player) {
  json::Array users;
  // A game without a lobby answers with an empty list, so the client still gets a reply. Bots are
  // listed like humans.
  if (const XarnRoom* lobby = player.game->lobby()) {
    for (const XarnPlayer* user : lobby->members()) {
      users.push_back({user->id, user->name, user->avatar, user->Coins(), std::to_string(user->level), 0, 0});
    }
  }
  player.Push(CMDGetAllUserLobby, json::Object{{"uifl", users}});
}

/// An inviter who is at no table gets a new one.
void Confirm(XarnPlayer& guest, const XarnSendConfirmInvitationContent& answer) {
  XarnPlayer* inviter = guest.game->server().FindPlayer(answer.uid);
  if (!inviter || inviter->game != guest.game) return guest.Error("That player has left.");
  // The inviter hears a yes or a no alike, before any table is opened.
  inviter->Push(CMDConfirmInvitation, json::ToValue(XarnConfirmInvitationContent{answer.cft, guest.name}));
  if (!answer.cft) return;
  if (!AtTable(*inviter)) Create(*inviter, {answer.bc, answer.rules, answer.to, answer.isolo});
  // Looked up again, because Create may have seated the inviter at a new table or refused to open
  // one. If there is still none, Join tells the guest that the table is no longer open.
  XarnRoom* table = AtTable(*inviter) ? inviter->room : nullptr;
  // The seat offered is only a wish: if it is 2 and someone sits there, -1 asks Join for the first
  // free one.
  Join(guest, table, table && answer.pos > 0 && !table->At(answer.pos) ? answer.pos : -1);
}

// Returns true for each key that belongs to a table, even when the command is dropped, so that
// HandleCommand does not go on to call it unknown.
bool HandleTableCommand(XarnPlayer& player, std::string_view key, const json::Value& parameters) {
  XarnRoom* const room = AtTable(player) ? player.room : nullptr;
  // One of these may cross with the player's leaving, so without a table it is dropped.
  if (key == CMDSlotGameRequest) {
    // A body whose "p" is null names no command: it is the game's command 0, an acknowledgement.
    if (room) room->OnCommand(player, json::Get<int>(parameters, "cmd").value_or(0), parameters);
  } else if (key == CMDStartGameRequesFromDealer) {
    // Unlike its neighbours, this one is answered with an error when the player is at no table.
    room && room->owner() == &player ? room->OnStartRequest(player) : player.Error("Only the table's owner can start.");
  } else if (key == CMDStartGameRequestAutoConfirm) {
    if (room) room->OnStartConfirm(player);
  } else if (key == CMDRequestCommandEndMatch) {
    if (room) room->OnEndMatch(player);
  } else {
    return false;
  }
  return true;
}

}  // namespace

void Restore(XarnPlayer& player) {
  if (!AtTable(player)) return;
  player.SendEvent(SYSTEM::On_Rid_UpdateRoomData, player.room->RecordWithUsers());
  player.room->OnRestore(player);
}

void TableChat(const XarnPlayer& sender, std::string_view text) {
  const XarnReceiveChatMessageContent line{sender.id, sender.name, BytePerCharacter(text), 1};
  // Goes to all members of the room, the sender included, and works in the lobby too.
  if (sender.room) sender.room->Push(CMDReceiveChat, json::ToValue(line));
}

void Emote(const XarnPlayer& sender, std::string_view emoticon) {
  if (sender.room) sender.room->Push(CMDEmoticon, json::Object{{"uid", sender.id}, {"v", emoticon}});
}

void Invite(XarnPlayer& inviter, const XarnSendInvitationContent& offer) {
  XarnPlayer* guest = inviter.game->server().FindPlayer(offer.uid);
  // Only someone else in the same game who is not at a table can be invited; watching a table
  // counts as being at it.
  if (!guest || guest == &inviter || guest->game != inviter.game || AtTable(*guest)) {
    return inviter.Error("That player is not in the lobby.");
  }
  // A bot has no client to answer with, so its yes is given here, with the terms of the offer
  // handed straight back.
  if (guest->IsBot())
    return Confirm(*guest, {inviter.id, offer.pos, offer.bc, offer.to, true, offer.rules.value_or(""), offer.isolo});
  const XarnRoom* table = AtTable(inviter) ? inviter.room : nullptr;
  // An inviter without a table is counted as the one player there and sends -1 for the room, since
  // the table is opened only when the guest accepts.
  guest->Push(CMDInvite, json::ToValue(XarnInviteContent{.rules = offer.rules.value_or(""),
                                                         .bc = offer.bc,
                                                         .to = offer.to,
                                                         .isolo = offer.isolo,
                                                         .ttp = table ? static_cast<int>(table->Seated().size()) : 1,
                                                         .rid = table ? table->id() : -1,
                                                         .pos = offer.pos,
                                                         .uid = inviter.id,
                                                         .nn = inviter.name,
                                                         .c = inviter.Coins(),
                                                         .emn = inviter.avatar,
                                                         .ln = inviter.level}));
}

void HandleCommand(XarnPlayer& player, std::string_view key, const json::Value& parameters) {
  if (HandleTableCommand(player, key, parameters)) return;
  if (key == CMDRequestRoomStateInfo) return Restore(player);
  if (key == CMDQuickPlay) return QuickPlay(player);
  if (key == CMDGetAllUserLobby) return ListLobby(player);
  if (key == CMDSendChat) return TableChat(player, Require<XarnSendChatContent>(parameters).mess);
  if (key == CMDEmoticon) return Emote(player, Require<XarnSendEmoticonContent>(parameters).emn);
  if (key == CMDInvite) return Invite(player, Require<XarnSendInvitationContent>(parameters));
  if (key == CMDConfirmInvitation) return Confirm(player, Require<XarnSendConfirmInvitationContent>(parameters));
  if (key == CMDJoinRoom) {
    const auto join = Require<XarnJoinRoomContent>(parameters);
    // An id that is not found gives null, which Join answers with an error rather than a
    // complaint.
    return Join(player, player.game->FindRoom(join.rid), join.pos);
  }
  if (key == CMDCreateRoom) {
    const auto table = Require<XarnCreateRoomContent>(parameters);
    return Create(player, {table.bc, table.rules, table.to, table.isolo});
  }
  throw std::runtime_error(fmt::format("there is no command \"{}\"", key));
}

}  // namespace ZUVI::sandbox
