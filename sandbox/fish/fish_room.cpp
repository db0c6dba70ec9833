/*
 * Ties the fish room to its frame server: logins, departures and each kind of message go to a
 * handler, while two timers drive the releases and the bots. The handlers share desks_, which
 * holds one desk per game number, made by DeskOf when first asked for. Lookups by user scan those
 * desks for the seat, and PeersAt picks the connections that hear a desk's notices. The public
 * lookups answer by user id and give an empty or zero result when the user sits nowhere.
 */
#include "sandbox/fish/fish_room.h"

#include <algorithm>

#include "sandbox/core/accounts.h"
#include "sandbox/core/wallet.h"
#include "sandbox/fish/fish_rules.h"
#include "sandbox/game/game.h"
#include "sandbox/web/portal.h"

namespace ZUVI::sandbox {

using namespace wire::game;

namespace {

constexpr double kBotTick = 0.35;

}  // namespace

// The handlers and timers capture this, so the room must stay at one address for as long as they
// can run.
FishRoom::FishRoom(Sandbox& sandbox) : Feature(sandbox), server_(Use<Game>()), random_(sandbox.MakeRandom("fish")) {
  server_.OnLogin([this](Peer& peer) { Enter(peer); });
  server_.OnLeave([this](Peer& peer) { Leave(peer); });
  server_.On({kFireMain, FrameServer::kAnySub},
             [this](Peer& peer, const MessageBase& message) { Fire(peer, message); });
  server_.On({kHitMain, FrameServer::kAnySub}, [this](Peer& peer, const MessageBase& message) { Hit(peer, message); });
  server_.On(kUserUp, [this](Peer& peer, const MessageBase&) {
    int seat = 0;
    // A player who has no seat any more is ignored, so a repeated request does nothing.
    if (Desk* desk = DeskOfUser(peer.user, &seat)) StandUp(*desk, seat);
  });
  // Every client reports what a bomb or red fish took, whoever caught it; the first report counts.
  for (const wire::MessageId id : {kRedFishHit, kArenaRedFishHit})
    server_.On(id, [this](Peer& peer, const MessageBase& message) { SpecialCatch(peer, message); });
  server_.On(kSkillInfoRequest, [this](Peer& peer, const MessageBase&) { peer.Send(kSkillInfo, SkillInfo()); });
  server_.On(kSkillFireRequest, [this](Peer& peer, const MessageBase& message) { SkillFire(peer, message); });
  server_.On(kDragonBullets, [this](Peer& peer, const MessageBase& message) { FireDragon(peer, message); });
  server_.On({kSkillHitMain, FrameServer::kAnySub},
             [this](Peer& peer, const MessageBase& message) { SkillHit(peer, message); });
  server_.On(kRoomPlayers, [this](Peer& peer, const MessageBase&) { TellRoomPlayers(peer); });

  // The bomb fish goes off when it is caught, so nobody may lock on it.
  Use<Portal>().Api("GetCannotLockFishIds", [](const ApiCall&) { return json::Value(json::Array{fish::kBombFish}); });

  Every(kReleaseEvery, [this] { ReleaseStep(); });
  Every(kBotTick, [this] {
    for (auto& [game, desk] : desks_) BotsPlay(desk);
  });

  Commands();
  BossCommands();
  BossGunCommands();
  TemplateCommands();
}

FishRoom::Desk& FishRoom::DeskOf(std::uint32_t game) {
  // Indexing creates a missing desk. A map does not move its entries when others are added, so the
  // reference stays valid.
  Desk& desk = desks_[game];
  desk.game = game;
  return desk;
}

FishRoom::Desk* FishRoom::DeskOfUser(UserId user, int* seatOut) {
  for (auto& [game, desk] : desks_) {
    for (int seat = 0; seat < 6; ++seat) {
      // User 0 marks an empty seat, so without the second test a lookup of 0 would find the first
      // free seat.
      if (desk.seats[seat].user != user || user == 0) continue;
      if (seatOut) *seatOut = seat;
      return &desk;
    }
  }
  return nullptr;
}

FishRoom::Seated FishRoom::SeatedAt(UserId user) {
  Seated seated;
  seated.desk = DeskOfUser(user, &seated.seat);
  return seated;
}

FishRoom::Seated FishRoom::CurrentSeat() {
  const Seated seated = SeatedAt(Use<Accounts>().Current());
  if (!seated.desk) throw CommandError("the current player is in no fish room");
  return seated;
}

std::vector<Peer*> FishRoom::PeersAt(const Desk& desk) {
  std::vector<Peer*> found;
  for (Peer* peer : server_.Peers()) {
    if (peer->game != desk.game) continue;
    // The game number alone is not enough: a player who has stood up may still be connected and
    // must not get the desk's notices.
    const bool seated =
        std::ranges::any_of(desk.seats, [&](const FishRoom::Seat& seat) { return seat.user == peer->user; });
    if (seated) found.push_back(peer);
  }
  return found;
}

std::int64_t FishRoom::Coins(const Desk& desk, int seat) const {
  const FishRoom::Seat& taken = desk.seats[seat];
  return taken.IsBot() ? taken.botCoins : Use<Wallet>().Balance(taken.user);
}

std::optional<int> FishRoom::SeatOf(UserId user) {
  int seat = 0;
  if (!DeskOfUser(user, &seat)) return {};
  return seat;
}

std::optional<int> FishRoom::FishAt(UserId user, int fishId, bool take) {
  Desk* desk = DeskOfUser(user);
  const auto fish = desk ? desk->fish.find(fishId) : decltype(desk->fish.end()){};
  // The desk is tested first because without one the iterator is only a placeholder and must not
  // be compared. Red fish are reported as absent, so they cannot be taken this way.
  if (!desk || fish == desk->fish.end() || fish->second.red) return {};
  // The kind is copied before the erase, which would leave nothing to read it from.
  const int kind = fish->second.kind;
  if (take) desk->fish.erase(fish);
  return kind;
}

std::pair<std::string, std::int64_t> FishRoom::SeatOfDesk(UserId user, int seat) {
  const Desk* desk = DeskOfUser(user);
  // A wrong seat number gives an empty name and 0 coins, as does a user without a desk.
  if (!desk || seat < 0 || seat >= 6) return {};
  return {desk->seats[seat].name, Coins(*desk, seat)};
}

std::array<UserId, 6> FishRoom::DeskMates(UserId user) {
  std::array<UserId, 6> mates{};
  if (const Desk* desk = DeskOfUser(user))
    for (int seat = 0; seat < 6; ++seat) mates[seat] = desk->seats[seat].user;
  return mates;
}

ZUVI_SANDBOX_FEATURE(FishRoom);

}  // namespace ZUVI::sandbox
