/*
 * Keeps the members of one room, be it a lobby or a table, and tells them who comes, goes and
 * changes seat. Admit, StandUp and Remove first change the members or seats, then call
 * SeatsChanged, which chooses the owner, publishes the variables and sends for a bot if too few
 * are seated. Only then do they call handlers such as OnSit, OnStand and OnLeave, which therefore
 * find seats and owner settled. A lobby has no seats and skips these later steps.
 */
#include "sandbox/xarn/room.h"

#include <algorithm>

#include "sandbox/xarn/server.h"
#include "xarn/protocol/extension_records.h"
#include "xarn/protocol/ids.h"

namespace ZUVI::sandbox {

using namespace XARN;

namespace {

constexpr double kBotArrivalSeconds = 2;
constexpr int kMaxSpectators = 50;

}  // namespace

XarnRoom::XarnRoom(XarnGame& game, RoomSetup setup)
    : timers(game.clock()),
      game_(game),
      setup_(std::move(setup)),
      id_(game.server().NextRoomId()),
      housekeeping_(game.clock()) {
  random = game.sandbox().MakeRandom(fmt::format("xarn room {}", id_));
}

// The game has its lobby pointer only once the lobby is built, so this does not yet tell the two
// apart in the constructor.
bool XarnRoom::IsPlayRoom() const { return this != game_.lobby(); }

int XarnRoom::SeatCount() const { return !IsPlayRoom() ? 0 : setup_.solo ? 2 : game_.info().seats; }

// Ordered by seat, whereas the members stand in the order they came in.
std::vector<XarnPlayer*> XarnRoom::Seated() const {
  std::vector<XarnPlayer*> seated;
  std::ranges::copy_if(members_, std::back_inserter(seated), &XarnPlayer::IsSeated);
  std::ranges::sort(seated, {}, &XarnPlayer::seat);
  return seated;
}

XarnPlayer* XarnRoom::At(int seat) const {
  const auto found = std::ranges::find(members_, seat, &XarnPlayer::seat);
  // Watchers have seat 0, so a search for 0 would find one of them; the test of the seat keeps
  // that from counting as taken.
  return seat > 0 && found != members_.end() ? *found : nullptr;
}

int XarnRoom::FreeSeat() const {
  for (int seat = 1; seat <= SeatCount(); ++seat) {
    if (!At(seat)) return seat;
  }
  return 0;
}

// An empty room has no humans either, as all_of is true for an empty list.
bool XarnRoom::HasHumans() const { return !std::ranges::all_of(members_, &XarnPlayer::IsBot); }

void XarnRoom::SendEvent(std::uint8_t event, const json::Value& body) const {
  for (const XarnPlayer* member : members_) member->SendEvent(event, body);
}

void XarnRoom::Push(std::string_view key, const json::Value& parameters) const {
  for (const XarnPlayer* member : members_) member->Push(key, parameters);
}

void XarnRoom::Answer(int cmd, const json::Value& parameters) const {
  for (const XarnPlayer* member : members_) member->Answer(cmd, parameters);
}

void XarnRoom::Say(const XarnPlayer& sender, std::string_view text) const {
  SendEvent(SYSTEM::On_Rid_ReceivedPublicMessage,
            json::Object{{"r", id_}, {"u", std::to_string(sender.id)}, {"m", BytePerCharacter(text)}});
}

void XarnRoom::NextMatch(bool withBet) {
  // Numbers the matches from the room's id: room 7 begins at 7001 and goes on with 7002. Taking
  // the larger value keeps the count from starting over.
  matchId_ = std::max<std::int64_t>(matchId_, id_ * 1000) + 1;
  json::Array variables{json::Value{"MID", int{TYPE_LONG}, matchId_}};
  if (withBet) variables.push_back(json::Value{"bc", int{TYPE_LONG}, setup_.bet});
  SendEvent(SYSTEM::On_Rid_RoomVariablesUpdate, json::Object{{"r", id_}, {"vl", variables}});
}

// Serves for coming in and for changing seat within the room. It does not test whether the seat is
// free or exists, so callers such as Join and AddBot do that first.
void XarnRoom::Admit(XarnPlayer& player, int seat) {
  if (player.room == this) {
    if (seat == player.seat) return;
    // Gives up the old seat first, with its own notice and OnStand; for a watcher this does
    // nothing.
    StandUp(player);
    if (seat == 0) return;
    player.seat = seat;
    SendEvent(SYSTEM::On_Rid_SpectatorToPlayer,
              json::Object{{"r", id_}, {"u", player.id}, {"p", seat}, {"ron", OwnerId()}});
    SeatsChanged();
    return OnSit(player);
  }
  if (player.room) player.room->Remove(player);
  player.game = &game_;
  player.room = this;
  player.seat = seat;
  members_.push_back(&player);
  // Set before the record is built, so that the first to sit down already sees the owner in it.
  // SeatsChanged then finds the owner unchanged and sends no notice.
  if (!owner_ && player.IsSeated()) owner_ = &player;
  player.SendEvent(SYSTEM::On_Rid_JoinRoomSuccess, RecordWithUsers());
  Announce(SYSTEM::On_Rid_UserEnterRoom, player);
  if (!IsPlayRoom()) return;
  SeatsChanged();
  player.SendEvent(SYSTEM::On_Rid_UpdateRoomData, RecordWithUsers());
  OnJoin(player);
  // OnJoin may have moved the player on or taken the seat away, so both are tested again.
  if (player.room == this && player.IsSeated()) OnSit(player);
}

void XarnRoom::Remove(XarnPlayer& player, bool lost) {
  if (player.room != this) return;
  // Cleared before the announcement, so that the record sent shows seat 0; the old number is kept
  // for OnStand.
  const int seat = std::exchange(player.seat, 0);
  // Sent while the player is still a member, so the one who leaves gets the notice too.
  Announce(lost ? SYSTEM::On_Rid_UserLostExitLogout : SYSTEM::On_Rid_UserLeaveRoom, player);
  std::erase(members_, &player);
  player.room = nullptr;
  if (!IsPlayRoom()) return;
  // Has to follow the erasure, or the one who left could be chosen as owner again.
  SeatsChanged();
  if (seat > 0) OnStand(player, seat);
  OnLeave(player);
  game_.CloseAbandonedRooms();
}

void XarnRoom::StandUp(XarnPlayer& player) {
  if (player.room != this || !player.IsSeated()) return;
  const int seat = std::exchange(player.seat, 0);
  SendEvent(SYSTEM::On_Rid_PlayerToSpectator, json::Object{{"r", id_}, {"u", player.id}, {"p", 0}, {"ron", OwnerId()}});
  SeatsChanged();
  OnStand(player, seat);
}

XarnPlayer* XarnRoom::AddBot(int seat) {
  if (seat == -1) seat = FreeSeat();
  // When the table is full, FreeSeat has given 0, which is turned down here before a bot is made.
  if (seat < 1 || seat > SeatCount() || At(seat)) return nullptr;
  XarnPlayer& bot = game_.server().NewBot();
  Admit(bot, seat);
  return &bot;
}

/// Those who wait in a lobby hear of the others in batches.
void XarnRoom::Announce(std::uint8_t event, const XarnPlayer& player) const {
  json::Object news{{"r", id_}, {"u", player.Record()}, {"ron", OwnerId()}};
  if (event == SYSTEM::On_Rid_UserLostExitLogout) {
    news["ljr"].emplace_array().emplace_back(id_);
    news["lro"].emplace_array().emplace_back(OwnerId());
  }
  json::Object batch;
  batch["ul"].emplace_array().emplace_back(json::Object{{"a", event}, {"r", id_}, {"u", player.Record()}});
  for (const XarnPlayer* member : members_) {
    // The player concerned gets the plain event even in a lobby; only the others there get the
    // batch.
    const bool batched = !IsPlayRoom() && member != &player;
    member->SendEvent(batched ? std::uint8_t{SYSTEM::On_Rid_LobbyUpdate} : event, batched ? batch : news);
  }
}

// The owner is the earliest member who is a seated human, or failing that the earliest seated bot.
// With a bot, then humans B and C, the bot is taken first, B replaces it and C does not replace B.
// An earlier member who sits down later thus takes over from the present owner.
void XarnRoom::SeatsChanged() {
  XarnPlayer* first = nullptr;
  for (XarnPlayer* member : members_) {
    if (member->IsSeated() && (!first || (first->IsBot() && !member->IsBot()))) first = member;
  }
  // The new owner is stored before the messages are built, so they name the new one.
  if (std::exchange(owner_, first) != first) {
    const json::Value change = json::Object{{"r", id_}, {"ron", OwnerId()}};
    SendEvent(SYSTEM::On_Rid_RoomOwnerChange, change);
    if (game_.lobby()) game_.lobby()->SendEvent(SYSTEM::On_Rid_RoomOwnerChange, change);
    if (owner_) Push(XarnCommandKey::CMDChangeDealerUser, json::Object{{"uid", owner_->id}});
  }
  PublishVariables();
  CallForBot();
}

void XarnRoom::PublishVariables() const {
  const json::Value update = json::Object{{"r", id_}, {"vl", Variables()}};
  SendEvent(SYSTEM::On_Rid_RoomVariablesUpdate, update);
  if (game_.lobby()) game_.lobby()->SendEvent(SYSTEM::On_Rid_RoomVariablesUpdate, update);
}

void XarnRoom::CallForBot() {
  // Drops the bot already on its way, so each change of seats starts the wait afresh and at most
  // one is pending.
  housekeeping_.CancelAll();
  // Bots come one at a time: each one admitted leads back here through SeatsChanged, until enough
  // are seated. Without a human in the room none is sent for.
  if (!HasHumans() || std::ssize(Seated()) >= game_.info().minPlayers) return;
  housekeeping_.After(kBotArrivalSeconds, [this] {
    // The setting is read when the time is up, so switching it off meanwhile still keeps the bot
    // away.
    if (game_.server().botsJoin()) AddBot();
  });
}

// Each variable is a triple of name, type and value. The users go in as a string that itself holds
// JSON, and include watchers, whereas "ttp" counts only the seated.
json::Array XarnRoom::Variables() const {
  json::Array users;
  for (const XarnPlayer* member : members_) {
    users.push_back(json::Object{{"uid", member->id},
                                 {"nn", member->name},
                                 {"c", member->Coins()},
                                 {"pos", member->seat},
                                 {"lvn", member->level},
                                 {"ava", member->avatar}});
  }
  return {{"MID", int{TYPE_LONG}, matchId_},
          {"bc", int{TYPE_LONG}, setup_.bet},
          {"rules", int{TYPE_STRING}, setup_.rules},
          {"to", int{TYPE_INT}, setup_.turnSeconds},
          {"isolo", int{TYPE_BOOL}, setup_.solo},
          {"cmp", int{TYPE_INT}, SeatCount()},
          {"ttp", int{TYPE_INT}, Seated().size()},
          {"owc", int{TYPE_LONG}, owner_ ? owner_->Coins() : 0},
          {"arn", int{TYPE_STRING}, json::SerializeValue(users)}};
}

// Clients read this by position, so the order matters. The tenth place counts the watchers: five
// members with three seated give 2.
json::Array XarnRoom::Record() const {
  const std::size_t seated = Seated().size();
  return {id_,
          IsPlayRoom() ? fmt::format("Table {}", id_) : "Lobby",
          game_.GroupId(),
          IsPlayRoom(),
          false,
          false,
          seated,
          SeatCount(),
          Variables(),
          members_.size() - seated,
          kMaxSpectators,
          OwnerId()};
}

json::Value XarnRoom::RecordWithUsers() const {
  json::Array users;
  for (const XarnPlayer* member : members_) users.emplace_back(member->Record());
  return json::Object{{"r", Record()}, {"ul", users}};
}

void XarnRoom::OnCommand(XarnPlayer& player, int cmd, const json::Value& parameters) {
  game_.Complain("{} has no command {} in room {}", game_.info().title, cmd, id_);
}

// Sends the table's terms to the whole room, not just to the one who asked, and does not itself
// begin a match.
void XarnRoom::OnStartRequest(XarnPlayer& player) {
  const XarnStartGameContent start{static_cast<int>(setup_.bet), setup_.rules, setup_.turnSeconds, setup_.solo};
  Push(XarnCommandKey::CMDStartGameReponseAutoConfirm, json::ToValue(start));
}

}  // namespace ZUVI::sandbox
