// The seats of a fish room's desk: a player who enters or leaves, the bots that keep the player company, and who
// sits where as the clients are told it.
#include <algorithm>
#include <utility>

#include "net/wire/records/room_control.h"
#include "sandbox/core/accounts.h"
#include "sandbox/core/wallet.h"
#include "sandbox/fish/fish_room.h"
#include "sandbox/game/game.h"

namespace ZUVI::sandbox {

using namespace wire::game;

namespace {

constexpr std::int64_t kBotCoins = 5'000'000;
constexpr std::array<const char*, 6> kBotNames{"Ca Map", "Sao Bien", "Hai Au", "Ngoc Trai", "Rong Bien", "Ca Heo"};
constexpr std::uint8_t kSitting = 2, kStanding = 1;

}  // namespace

UserInfoStruct FishRoom::Record(const Desk& desk, int seat) const {
  const FishRoom::Seat& taken = desk.seats[seat];
  UserInfoStruct user =
      taken.IsBot() ? UserInfoStruct{.dwUserID = taken.user, .iLevelUserInfo = 10} : server_.UserRecord(taken.user);
  user.i64Money = Coins(desk, seat);
  user.bDeskNO = 0;
  user.bDeskStation = static_cast<std::uint8_t>(seat);
  user.bUserState = kSitting;
  user.isVirtual = taken.IsBot();
  user.nickName = taken.name;
  return user;
}

void FishRoom::Enter(Peer& peer) {
  Desk& desk = DeskOf(peer.game);
  int earlier = 0;
  if (Desk* old = DeskOfUser(peer.user, &earlier)) StandUp(*old, earlier);  // A reconnect sits anew.
  const auto free = std::ranges::find_if(kCannonSeats, [&](int seat) { return desk.seats[seat].user == 0; });
  const auto bot = std::ranges::find_if(kCannonSeats, [&](int seat) { return desk.seats[seat].IsBot(); });
  const int seat = free != kCannonSeats.end() ? *free : bot != kCannonSeats.end() ? *bot : -1;
  if (seat < 0) return peer.Send(kSitError, wire::ByteView{}, 52);
  if (desk.seats[seat].IsBot()) StandUp(desk, seat);
  const Account account = Use<Accounts>().Get(peer.user);
  SitDown(desk, seat, peer.user, account.nickname.empty() ? account.name : account.nickname);
  FillWithBots(desk);

  GameStation station{};
  station.GameConfig.min_bullet_multiple = kMinBet;
  station.GameConfig.max_bullet_multiple = kMaxBet;
  station.GameConfig.exchange_ratio_userscore = 1;
  station.GameConfig.exchange_ratio_fishscore = 1;
  for (int i = 0; i < 6; ++i) station.GameStatus.iUserFireBase[i] = desk.seats[i].bet;
  peer.Send(kGameStation, station);
  if (!gunsOnEntry_.empty()) {
    for (const int kind : std::exchange(gunsOnEntry_, {})) desk.seats[seat].guns[kind] = true;
    TellGuns(desk, seat);
  }
  if (onEnter) onEnter(peer.user);
  if (desk.running) {
    After(kTemplateTellDelay, [this, user = peer.user, game = peer.game] {
      Peer* now = server_.Find(user);
      const Desk* at = DeskOfUser(user);
      if (now && at && at->game == game) TellTemplate(*at, *now);
    });
  }
}

void FishRoom::FillWithBots(Desk& desk) {
  int bots =
      static_cast<int>(std::ranges::count_if(desk.seats, [](const FishRoom::Seat& seat) { return seat.IsBot(); }));
  for (const int seat : kCannonSeats) {
    if (bots >= bots_) break;
    if (desk.seats[seat].user != 0) continue;
    const UserId bot = nextBot_--;
    SitDown(desk, seat, bot, botName_.empty() ? kBotNames[static_cast<std::size_t>(-bot) % kBotNames.size()] : botName_,
            kBotCoins);
    ++bots;
  }
}

void FishRoom::SitDown(Desk& desk, int seat, UserId user, std::string name, std::int64_t botCoins) {
  desk.seats[seat] = {.user = user, .name = std::move(name), .botCoins = botCoins};
  if (user < 0) desk.seats[seat].bet = std::array{10, 20, 50, 100}[random_.Index(4)];
  const UserInfoStruct record = Record(desk, seat);
  const MSG_GR_R_UserSit sit{
      .dwUserID = user, .bDeskIndex = 0, .bDeskStation = static_cast<std::uint8_t>(seat), .bUserState = kSitting};
  for (Peer* peer : PeersAt(desk)) {
    if (peer->user == user) {
      std::vector<UserInfoStruct> everyone;
      for (int other = 0; other < 6; ++other)
        if (desk.seats[other].user != 0) everyone.push_back(Record(desk, other));
      peer->Send(kUserList, wire::ListToBytes(everyone));
    } else {
      peer->Send(kUserCome, MSG_GR_R_UserCome{record});
    }
    peer->Send(kUserSit, sit, kSeatChanged);
  }
}

void FishRoom::StandUp(Desk& desk, int seat) {
  const UserId user = desk.seats[seat].user;
  if (user == 0) return;
  const MSG_GR_R_UserUp up{
      .dwUserID = user, .bDeskIndex = 0, .bDeskStation = static_cast<std::uint8_t>(seat), .bUserState = kStanding};
  Tell(desk, kUserUp, up, kSeatChanged);
  // A bullet still in flight when its player goes never hits: its coins go back to the wallet.
  std::int64_t unspent = 0;
  for (const auto& [bullet, coins] : desk.seats[seat].charged) unspent += coins;
  if (user > 0 && unspent > 0) Use<Wallet>().Credit(user, unspent, "fish bullets in flight");
  desk.seats[seat] = {};
  if (user < 0) Tell(desk, kUserLeft, MSG_GR_R_UserLeft{user});
}

void FishRoom::Leave(Peer& peer) {
  int seat = 0;
  Desk* desk = DeskOfUser(peer.user, &seat);
  if (!desk || server_.Find(peer.user)) return;  // A newer connection of the same player keeps the seat.
  StandUp(*desk, seat);
  if (PeersAt(*desk).empty()) {
    for (const int other : kCannonSeats) StandUp(*desk, other);
    // A running template goes on without players, so its fish stay the desk's for whoever comes back.
    const std::optional<Desk::Template>& running = desk->running;
    std::erase_if(desk->fish, [&](const auto& fish) {
      return !running || fish.first < running->firstFishId || fish.first > running->maxFishId;
    });
  }
}

void FishRoom::TellRoomPlayers(Peer& peer) {
  InfoPlayersInRoomWhenReconnect answer{.RoomID = static_cast<std::int32_t>(Game::RoomOf(peer.game))};
  if (const Desk* desk = DeskOfUser(peer.user)) {
    for (int seat = 0; seat < 6; ++seat) {
      const FishRoom::Seat& taken = desk->seats[seat];
      if (taken.user == 0) continue;
      // A player shows the account's VIP level; a bot one of its seat's.
      const std::optional<Account> account = taken.user > 0 ? Use<Accounts>().Find(taken.user) : std::nullopt;
      const int vip = account ? account->vip : 1 + seat % 3;
      // In a match the seats play from their match scores, which a seat that comes back goes on with.
      const std::optional<std::int64_t> match = matchCoins ? matchCoins(taken.user) : std::nullopt;
      answer.InfoUsers.push_back({taken.user, seat, match.value_or(Coins(*desk, seat)), taken.name, vip, 1});
    }
  }
  peer.Send(kRoomPlayers, answer);
}

}  // namespace ZUVI::sandbox
