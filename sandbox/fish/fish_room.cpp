#include "sandbox/fish/fish_room.h"

#include <algorithm>
#include <numbers>
#include <ranges>

#include "base/text.h"
#include "net/wire/records/equipment.h"
#include "net/wire/records/room_control.h"
#include "net/wire/shot_codes.h"
#include "sandbox/core/wallet.h"
#include "sandbox/fish/fish_rules.h"
#include "sandbox/game/game.h"
#include "sandbox/web/portal.h"

namespace ZUVI::sandbox {

using namespace wire::game;
namespace shots = wire::shots;

namespace {

constexpr double kBotTick = 0.35;
constexpr double kBotFires = 0.5;
constexpr std::int64_t kBotCoins = 5'000'000;
constexpr std::array<const char*, 6> kBotNames{"Ca Map", "Sao Bien", "Hai Au", "Ngoc Trai", "Rong Bien", "Ca Heo"};
constexpr std::uint8_t kSitting = 2, kStanding = 1;
constexpr int kMinBet = 10, kMaxBet = 2000;
constexpr int kBombFish = 23;
constexpr int kGiftBoxKind = 35;
/// Seconds from a gift box's catch until its gift reaches the seat and its bonus starts.
constexpr double kGiftFlightSeconds = 7;

bool IsBet(int bet) { return bet >= kMinBet && bet <= kMaxBet; }

}  // namespace

FishRoom::FishRoom(Sandbox& sandbox) : Feature(sandbox), server_(Use<Game>()), random_(sandbox.MakeRandom("fish")) {
  server_.OnLogin([this](Peer& peer) { Enter(peer); });
  server_.OnLeave([this](Peer& peer) { Leave(peer); });
  server_.On({kFireMain, FrameServer::kAnySub},
             [this](Peer& peer, const MessageBase& message) { Fire(peer, message); });
  server_.On({kHitMain, FrameServer::kAnySub}, [this](Peer& peer, const MessageBase& message) { Hit(peer, message); });
  server_.On(kUserUp, [this](Peer& peer, const MessageBase&) {
    int seat = 0;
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
  server_.On(kRoomPlayers, [this](Peer& peer, const MessageBase&) {
    InfoPlayersInRoomWhenReconnect answer{.RoomID = static_cast<std::int32_t>(Game::RoomOf(peer.game))};
    if (const Desk* desk = DeskOfUser(peer.user)) {
      for (int seat = 0; seat < 6; ++seat) {
        const FishRoom::Seat& taken = desk->seats[seat];
        if (taken.user == 0) continue;
        // A player shows the account's VIP level; a bot one of its seat's.
        const std::optional<Account> account = taken.user > 0 ? Use<Accounts>().Find(taken.user) : std::nullopt;
        const int vip = account ? account->vip : 1 + seat % 3;
        answer.InfoUsers.push_back({taken.user, seat, Coins(*desk, seat), taken.name, vip, 1});
      }
    }
    peer.Send(kRoomPlayers, answer);
  });

  // The bomb fish goes off when it is caught, so nobody may lock on it.
  Use<Portal>().Api("GetCannotLockFishIds", [](const ApiCall&) { return json::Value(json::Array{23}); });

  Every(kReleaseEvery, [this] {
    for (auto& [game, desk] : desks_) {
      std::erase_if(desk.fish, [now = clock().Now()](const auto& fish) { return fish.second.until < now; });
      if (!releasing_ || PeersAt(desk).empty() || clock().Now() < desk.tideUntil) continue;
      if (desk.running && clock().Now() < desk.running->until) continue;
      desk.running.reset();
      if (++desk.releases % kTideEvery == 0) {
        Tide(desk, random_.Int(0, 9));
      } else if (desk.releases % kBossEvery == 0 && clock().Now() > desk.bossUntil) {
        SendBoss(desk, fish::kBosses[random_.Int(0, fish::kBosses.size())], random_.Int(0, 2));
      } else if (desk.releases % kTemplateEvery == 0) {
        if (!StartTemplate(desk, std::to_string(1 + random_.Index(10)))) Release(desk);
      } else if (desk.fish.size() < kMostFish) {
        Release(desk);
      }
    }
  });
  Every(kBotTick, [this] {
    for (auto& [game, desk] : desks_) BotsPlay(desk);
  });

  Command("fish bots COUNT", "how many bots sit down with a player who enters a fish room (0 to 3)",
          [this](Arguments& arguments) { bots_ = std::clamp(arguments.Int(), 0, 3); });
  Command("fish catches MODE", "how hits of players roll from now on: random, always or never",
          [this](Arguments& arguments) {
            const std::string mode = arguments.Choice({"random", "always", "never"});
            standingCatch_ = mode == "random" ? std::nullopt : std::optional<bool>(mode == "always");
          });
  Command("fish releases FLAG", "whether the desks release fish of their own (commands still release theirs)",
          [this](Arguments& arguments) { releasing_ = arguments.Flag(); });
  Command("fish tide [KIND]", "sends a fish tide of a scene kind, 0 to 8, to every desk", [this](Arguments& arguments) {
    const int kind = std::clamp(arguments.Int(random_.Int(0, 9)), 0, 8);
    for (auto& [game, desk] : desks_) Tide(desk, kind);
  });
  Command("fish gift TEXT", "what the next caught gift box gives: \"type|value|notice|factor\", type 0 to 6",
          [this](Arguments& arguments) {
            std::string text;
            for (const std::string& word : arguments.Rest()) text += (text.empty() ? "" : " ") + word;
            nextGift = text;
          });
  Command("fish catch-next FLAG", "makes the next hit of a player catch its fish, or miss it",
          [this](Arguments& arguments) { forcedCatch_ = arguments.Flag(); });
  Command("fish cross KIND [red]", "one fish of a kind straight across the middle of the player's sea, red or not",
          [this](Arguments& arguments) {
            const int kind = std::clamp(arguments.Int(), 0, 39);
            const bool red = !arguments.Empty() && arguments.Choice({"red"}) == "red";
            Desk* desk = DeskOfUser(Use<Accounts>().Current());
            if (!desk) throw CommandError("the player sits at no desk");
            ReleaseAcross(*desk, kind, red);
          });
  Command("fish release KIND [COUNT] [FIRST_ID]",
          "releases fish of a kind on every desk now; a first id past those used picks a figure",
          [this](Arguments& arguments) {
            const int kind = arguments.Int();
            const int count = std::clamp(arguments.Int(1), 1, 7);
            const int first = arguments.Int(-1);
            for (auto& [game, desk] : desks_) {
              if (first >= 0) {
                // Ids are never reused while a desk lives, so the client's registry cannot confuse two lives.
                if (first < desk.nextFishId) throw CommandError("that id was used already");
                desk.nextFishId = first;
              }
              Release(desk, kind, count);
            }
          });
  Command("fish count", "how many fish swim on the current player's desk", [this] {
    const Desk* desk = DeskOfUser(Use<Accounts>().Current());
    return desk ? desk->fish.size() : 0;
  });
  Command("fish bot WHAT", "the first bot at the current player's desk: its name, its coins, or leave (it stands up)",
          [this](Arguments& arguments) -> std::string {
            const std::string what = arguments.Choice({"name", "coins", "leave"});
            Desk* desk = DeskOfUser(Use<Accounts>().Current());
            if (!desk) throw CommandError("the player sits at no desk");
            const auto bot = std::ranges::find_if(desk->seats, &Seat::IsBot);
            if (bot == desk->seats.end()) throw CommandError("no bot sits at the desk");
            const int seat = static_cast<int>(bot - desk->seats.begin());
            if (what == "name") return bot->name;
            if (what == "coins") return std::to_string(Coins(*desk, seat));
            StandUp(*desk, seat);
            return "";
          });
  Command("fish seat", "the current player's seat, or -1", [this] {
    int seat = -1;
    DeskOfUser(Use<Accounts>().Current(), &seat);
    return seat;
  });
  Command("fish skill KIND", "the skill that every seat charges from now on: 1 laser, 2 sound wave, 3 bomb, 4 torpedo",
          [this](Arguments& arguments) {
            const int kind = arguments.Int();
            if (std::ranges::find(kSkills, kind) == kSkills.end()) throw CommandError("no such skill");
            skill_ = kind;
            for (auto& [game, desk] : desks_) {
              for (Seat& seat : desk.seats)
                if (seat.skillScore >= kSkillScore) seat.skillsNamed.insert(kind);
              Tell(desk, kSkillInfo, SkillInfo());
            }
          });
  Command("fish charge", "fills the current player's skill: the next catch arms it", [this] {
    int seat = 0;
    Desk* desk = DeskOfUser(Use<Accounts>().Current(), &seat);
    if (!desk) throw CommandError("the current player is in no fish room");
    desk->seats[seat].skillScore = kSkillScore;
  });
  Command("fish boss KIND [SIDE] [CHILDREN]",
          "sends a boss of a kind (33, 51, 52, 54, 59, 101, 102 or 105) to every desk, from the right (0) "
          "or the left (1), carrying some fish (3 unless told, at most 10)",
          [this](Arguments& arguments) {
            const int kind = arguments.Int();
            if (!fish::IsBoss(kind)) throw CommandError("no such boss");
            const int side = std::clamp(arguments.Int(0), 0, 1);
            const int children = std::clamp(arguments.Int(kBossChildren), 0, kMostBossChildren);
            for (auto& [game, desk] : desks_) SendBoss(desk, kind, side, children);
          });
  BossCommands();
  BossGunCommands();
  TemplateCommands();
  Command("fish kick TEXT...", "sends the current player out of the room with a message", [this](Arguments& arguments) {
    std::string text;
    for (const std::string& word : arguments.Rest()) text += (text.empty() ? "" : " ") + word;
    Peer* peer = server_.Find(Use<Accounts>().Current());
    if (!peer) throw CommandError("the current player is in no fish room");
    DL_GM_KickUser kick{};
    kick.cMsgText = text;
    peer->Send(kKickUser, kick);
  });
}

FishRoom::Desk& FishRoom::DeskOf(std::uint32_t game) {
  Desk& desk = desks_[game];
  desk.game = game;
  return desk;
}

FishRoom::Desk* FishRoom::DeskOfUser(UserId user, int* seatOut) {
  for (auto& [game, desk] : desks_) {
    for (int seat = 0; seat < 6; ++seat) {
      if (desk.seats[seat].user != user || user == 0) continue;
      if (seatOut) *seatOut = seat;
      return &desk;
    }
  }
  return nullptr;
}

std::vector<Peer*> FishRoom::PeersAt(const Desk& desk) {
  std::vector<Peer*> found;
  for (Peer* peer : server_.Peers()) {
    if (peer->game != desk.game) continue;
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
    SitDown(desk, seat, bot, kBotNames[static_cast<std::size_t>(-bot) % kBotNames.size()], kBotCoins);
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

void FishRoom::Release(Desk& desk, std::optional<int> kind, int count) {
  std::vector<CMD_S_FishTrace> release = fish::MakeRelease(desk.nextFishId, random_);
  // The god of wealth draws the small fish, which it keeps until its rain of gold gives them back.
  const bool thanTai = !kind && ThanTaiVisits(desk);
  if (thanTai) kind = random_.Int(0, 3), count = random_.Int(2, 5);
  if (kind) {
    const CMD_S_FishTrace path = fish::MakeTrace(static_cast<FishKind>(*kind), desk.nextFishId, random_);
    release.assign(count, path);
    for (int i = 0; i < count; ++i) release[i].fish_id = desk.nextFishId + i;
  }
  desk.nextFishId += static_cast<int>(release.size());
  if (!kind && desk.releases % kRedEvery == 0) ReleaseRed(desk);
  // A kept fish swims as a gold bar once the visit's rain comes, for a while after the boss has gone.
  const double kept = thanTai ? desk.bossUntil + kGoldBarSwims : 0;
  for (const CMD_S_FishTrace& trace : release) {
    desk.fish[trace.fish_id] = {trace.fish_kind,
                                std::max(kept, clock().Now() + fish::SwimSeconds(trace.fish_kind) + 5)};
    if (thanTai) desk.goldBarFish.insert(trace.fish_id);
  }
  Tell(desk, kFishTraces, wire::ListToBytes(release));
}

std::optional<int> FishRoom::ReleaseCarrier(UserId user, int kind, int itemId) {
  Desk* desk = DeskOfUser(user);
  if (!desk) return std::nullopt;
  // Straight across the middle of the sea, where a player's shots find it.
  CMD_S_FishTrace trace = fish::MakeTrace(static_cast<FishKind>(kind), desk->nextFishId++, random_);
  trace.init_pos[0] = {-150, 450};
  trace.init_pos[1] = {720, 450};
  trace.init_pos[2] = {1590, 450};
  desk->fish[trace.fish_id] = {trace.fish_kind, clock().Now() + fish::SwimSeconds(trace.fish_kind) + 5};
  desk->carriers[trace.fish_id] = itemId;
  CMD_S_AddFishSpecial carrier{.x0 = trace.init_pos[0].x,
                               .y0 = trace.init_pos[0].y,
                               .x1 = trace.init_pos[1].x,
                               .y1 = trace.init_pos[1].y,
                               .x2 = trace.init_pos[2].x,
                               .y2 = trace.init_pos[2].y,
                               .fishKind = kind,
                               .fishID = trace.fish_id,
                               .Type = 3};
  carrier.more_info = std::to_string(itemId);
  Tell(*desk, kAddItemFish, carrier);
  return trace.fish_id;
}

void FishRoom::Tide(Desk& desk, int sceneKind) {
  CMD_S_SwitchScene tide{.scene_kind = static_cast<SceneKind>(sceneKind)};
  // Scene kind 3 has no formation of its own; the others bring a great school of small and middling fish. The CC2D
  // view's formation takes the counted entries; the other views' choreographies take entries up to the record's
  // last, and swim grand fish at a few of them.
  // The CC2D view swims a formation only when the count matches its traces.
  constexpr std::array<int, 9> kFormationSizes{234, 244, 0, 232, 161, 124, 108, 46, 136};
  tide.fish_count = kFormationSizes[sceneKind];
  const auto grand = [sceneKind](int entry) {
    switch (sceneKind) {
      case 5: return entry >= 110 && entry <= 123;
      case 0: return entry >= 210 && entry <= 220;
      case 1: return entry == 120 || entry == 242;
      case 4: return entry == 160;
      case 6: return entry >= 105 && entry <= 107;
      default: return false;
    }
  };
  desk.fish.clear();
  const int entries = sceneKind == 2 ? 0 : kTideEntries;
  for (int i = 0; i < entries; ++i) {
    const int small = sceneKind == 5 ? random_.Int(0, 2) : random_.Int(0, 8);
    const int kind = grand(i)                         ? 15 + random_.Int(0, 5)
                     : i % 12 == 11 && sceneKind != 5 ? 12 + random_.Int(0, 6)
                                                      : small;
    tide.fish_id[i] = desk.nextFishId++;
    tide.fish_kind[i] = static_cast<FishKind>(kind);
    desk.fish[tide.fish_id[i]] = {kind, clock().Now() + kTideStays};
  }
  desk.tideUntil = clock().Now() + kTideSeconds / 2;
  Tell(desk, kSwitchScene, tide);
}

void FishRoom::ReleaseRed(Desk& desk) {
  // A red fish comes alone, on a path in the world's own units, and takes the fish of its kind when it is caught.
  const int kind = random_.Int(0, 12);
  CMD_S_FishTrace path = fish::MakeTrace(static_cast<FishKind>(kind), desk.nextFishId, random_);
  CMD_S_RedFishTrace red{.fish_kind = static_cast<FishKind>(kind), .fish_id = desk.nextFishId++};
  for (int i = 0; i < 3; ++i)
    red.init_pos[i] = {path.init_pos[i].x * 1280 / fish::kWidth, path.init_pos[i].y * 720 / fish::kHeight};
  desk.fish[red.fish_id] = {kind, clock().Now() + fish::SwimSeconds(kind) * 1.6 + 5, true};
  Tell(desk, kRedFishTrace, red);
}

void FishRoom::ReleaseAcross(Desk& desk, int kind, bool red) {
  const FishKind fishKind = static_cast<FishKind>(kind);
  const int id = desk.nextFishId++;
  if (red) {
    CMD_S_RedFishTrace trace{.fish_kind = fishKind, .fish_id = id};
    trace.init_pos = {{{-130, 360}, {640, 360}, {1410, 360}}};
    desk.fish[id] = {kind, clock().Now() + fish::SwimSeconds(kind) * 1.6 + 5, true};
    return Tell(desk, kRedFishTrace, trace);
  }
  CMD_S_FishTrace trace = fish::MakeTrace(fishKind, id, random_);
  trace.init_pos[0] = {-150, 450};
  trace.init_pos[1] = {720, 450};
  trace.init_pos[2] = {1590, 450};
  trace.init_count = 3;
  desk.fish[id] = {kind, clock().Now() + fish::SwimSeconds(kind) + 5};
  Tell(desk, kFishTraces, wire::ListToBytes(std::vector{trace}));
}

void FishRoom::SpecialCatch(Peer& peer, const MessageBase& message) {
  const auto report = server_.Read<CMD_C_CatchRedFish>(message);
  if (!report) return;
  Desk* desk = DeskOfUser(peer.user);
  if (!desk) return;
  const auto pending = desk->specials.find(report->fish_id);
  if (pending == desk->specials.end()) return;  // Another client's report came first.
  const Special special = pending->second;
  desk->specials.erase(pending);
  CMD_S_CatchRedFishResult result{.user_id = desk->seats[special.seat].user, .fish_id = report->fish_id};
  std::int64_t total = static_cast<std::int64_t>(special.bet) * fish::Multiplier(special.kind, random_);
  for (int i = 0; i < report->fish_count; ++i) {
    const int taken = report->dead_fish_ids[i];
    const auto swimming = desk->fish.find(taken);
    if (swimming == desk->fish.end() || taken == report->fish_id || desk->specials.contains(taken)) continue;
    const int score = special.bet * fish::Multiplier(swimming->second.kind, random_);
    result.dead_fishs[result.fish_count++] = {taken, score};
    total += score;
    desk->fish.erase(swimming);
  }
  desk->fish.erase(report->fish_id);
  FishRoom::Seat& taken = desk->seats[special.seat];
  if (taken.user == 0) return;
  result.total_score = total;
  result.user_score = taken.IsBot() ? (taken.botCoins += total) : Use<Wallet>().Credit(taken.user, total, "fish catch");
  Tell(*desk, kCatchRedFish, result);
}

CMD_S_Skill_GetInfo FishRoom::SkillInfo() const {
  static constexpr std::array<const char*, 4> kNames{"Laser", "Sound wave", "Bomb", "Torpedo"};
  CMD_S_Skill_GetInfo info{.iCurrentSkill = skill_};
  for (std::size_t i = 0; i < kSkills.size(); ++i) {
    CMD_S_Skill_Info skill{.iID = kSkills[i], .iScoreGetSkill = static_cast<std::int32_t>(kSkillScore)};
    skill.szName = kNames[i];
    info.iListSkill.push_back(skill);
  }
  return info;
}

void FishRoom::SkillFire(Peer& peer, const MessageBase& message) {
  const auto shot = server_.Read<CMD_C_Skill_UserFire>(message);
  if (!shot) return;
  int seat = 0;
  Desk* desk = DeskOfUser(peer.user, &seat);
  if (!desk) return;
  FishRoom::Seat& taken = desk->seats[seat];
  if (shot->skillKind >= GUN_SKILL_MEDUSA && shot->skillKind <= GUN_SKILL_DRAGON && shot->chair_id == seat)
    return FireBossGun(*desk, seat, *shot);
  const bool chain = shot->skillKind == SKILL_KIND_LIGHTNING_CHAIN && chainRuns && chainRuns(peer.user);
  if (chain && shot->chair_id == seat) {
    taken.skillShots[shot->bullet_id] = std::clamp(shot->bullet_mulriple, kMinBet, kMaxBet);
    Tell(*desk, kSkillFire,
         CMD_S_Skill_UserFire{shot->chair_id, shot->bullet_id, shot->skillKind, shot->angle, shot->posX, shot->posY});
    return;
  }
  // A skill item fires its skill without touching the seat's own charge.
  const bool fromItem = shot->chair_id == seat && itemSkill && itemSkill(peer.user, shot->skillKind);
  if (!fromItem &&
      (taken.skillScore < kSkillScore || !taken.skillsNamed.contains(shot->skillKind) || shot->chair_id != seat)) {
    return Complain("game: user {} fires a skill that is not charged", peer.user);
  }
  if (!fromItem) {
    taken.skillScore = 0;
    taken.skillsNamed.clear();
  }
  taken.skillShots[shot->bullet_id] = std::clamp(shot->bullet_mulriple, kMinBet, kMaxBet);
  // A torpedo reports each fish it meets on its own, and its burst at the end: its shot lasts its flight.
  if (shot->skillKind == SKILL_KIND_TORPEDO) {
    taken.torpedoMet.clear();
    After(kTorpedoSeconds,
          [this, game = desk->game, seat, id = shot->bullet_id] { DeskOf(game).seats[seat].skillShots.erase(id); });
  }
  Tell(*desk, kSkillFire,
       CMD_S_Skill_UserFire{shot->chair_id, shot->bullet_id, shot->skillKind, shot->angle, shot->posX, shot->posY});
}

void FishRoom::SkillHit(Peer& peer, const MessageBase& message) {
  const auto hit = server_.Read<CMD_C_Skill_CatchFish>(message);
  if (!hit) return;
  int seat = 0;
  Desk* desk = DeskOfUser(peer.user, &seat);
  if (!desk) return;
  if (message.Header.AssistantID != shots::SkillHitSub(hit->fish_id, hit->bullet_kind, hit->bullet_id)) {
    return Complain("game: a skill hit of user {} has the wrong sub id", peer.user);
  }
  FishRoom::Seat& taken = desk->seats[seat];
  // A skill is free, and takes each fish it reaches with twice a bullet's chance; a boss gun with a bullet's.
  int bet = 0;
  int chance = 2;
  if (const auto gunShot = taken.gunShots.find(hit->bullet_id); gunShot != taken.gunShots.end()) {
    bet = gunShot->second.bet;
    chance = 1;
    taken.gunShots.erase(gunShot);
  } else if (const auto shot = taken.skillShots.find(hit->bullet_id); shot != taken.skillShots.end()) {
    bet = shot->second;
    // A torpedo and a chain report many times under one shot.
    if (hit->bullet_kind == SKILL_KIND_LIGHTNING_CHAIN) return ChainCatch(*desk, seat, hit->fish_id[0], bet);
    if (hit->bullet_kind != SKILL_KIND_TORPEDO) taken.skillShots.erase(shot);
  } else {
    return;
  }
  if (hit->bullet_kind != SKILL_KIND_TORPEDO) return RollCatches(*desk, seat, hit->fish_id, bet, chance);
  // Each fish rolls once for a torpedo, however often it is reported.
  std::vector<std::int32_t> fresh;
  for (const std::int32_t id : hit->fish_id)
    if (id != 0 && taken.torpedoMet.insert(id).second) fresh.push_back(id);
  RollCatches(*desk, seat, fresh, bet, chance);
}

void FishRoom::ChainCatch(Desk& desk, int seat, int fishId, int bet) {
  const auto fish = desk.fish.find(fishId);
  if (fishId == 0 || fish == desk.fish.end() || fish->second.red || fish::IsBoss(fish->second.kind)) return;
  const int multiplier = fish::Multiplier(fish->second.kind, random_);
  const std::optional<bool> forced = forcedCatch_ ? forcedCatch_ : standingCatch_;
  forcedCatch_.reset();
  if (!(forced ? *forced : fish::Catches(std::max(1, multiplier / 2), random_))) return;
  // The lightning takes the picked fish and leaps on to a few more of the desk, one after another.
  std::vector<int> chained{fishId};
  for (const auto& [id, other] : desk.fish) {
    if (std::ssize(chained) > kChainLeaps) break;
    if (id != fishId && !other.red && !fish::IsBoss(other.kind) && other.kind <= 15 && random_.Chance(0.3))
      chained.push_back(id);
  }
  for (std::size_t i = 0; i < chained.size(); ++i) {
    After(kChainStep * static_cast<double>(i), [this, game = desk.game, seat, bet, id = chained[i]] {
      Desk& now = DeskOf(game);
      const auto taken = now.fish.find(id);
      const Seat& owner = now.seats[seat];
      if (taken == now.fish.end() || owner.user <= 0) return;
      const int score = bet * fish::Multiplier(taken->second.kind, random_);
      CMD_S_SpecialSkillCatchFishResult caught{.user_id = static_cast<std::int32_t>(owner.user),
                                               .chair_id = seat,
                                               .fish_id = id,
                                               .fish_kind = taken->second.kind,
                                               .skill_kind = SKILL_KIND_LIGHTNING_CHAIN,
                                               .fish_score = score};
      now.fish.erase(taken);
      caught.user_score = Use<Wallet>().Credit(owner.user, score, "lightning chain");
      Tell(now, kSkillCatchFish, caught);
    });
  }
}

void FishRoom::RollCatches(Desk& desk, int seat, std::span<const std::int32_t> ids, int bet, int chance) {
  for (const std::int32_t id : ids) {
    const auto fish = desk.fish.find(id);
    if (id == 0 || fish == desk.fish.end()) continue;
    const int multiplier = fish::Multiplier(fish->second.kind, random_);
    if (fish::Catches(std::max(1, multiplier / chance), random_)) Catch(desk, seat, id, bet * multiplier, bet);
  }
}

void FishRoom::Fire(Peer& peer, const MessageBase& message) {
  const auto shot = server_.Read<CMD_C_UserFire>(message);
  if (!shot) return;
  int seat = 0;
  Desk* desk = DeskOfUser(peer.user, &seat);
  if (!desk) return Complain("game: user {} fires without a seat", peer.user);
  if (message.Header.AssistantID !=
      shots::FireSub(shot->bullet_kind, shot->bullet_id, shot->lock_fishid, shot->bullet_mulriple)) {
    return Complain("game: a shot of user {} has the wrong sub id {}", peer.user, message.Header.AssistantID);
  }
  if (!IsBet(shot->bullet_mulriple))
    return Complain("game: a shot of {} coins is outside the room", shot->bullet_mulriple);
  const bool free = (freeShot && freeShot(peer.user)) || clock().Now() < desk->seats[seat].giftFreeUntil;
  if (!free && !Use<Wallet>().Debit(peer.user, shot->bullet_mulriple, "fish shot"))
    return Complain("game: user {} fires without the coins", peer.user);
  FishRoom::Seat& taken = desk->seats[seat];
  taken.bet = shot->bullet_mulriple;
  if (taken.bullets.size() >= kRememberedBullets) taken.bullets.erase(taken.bullets.begin());
  taken.bullets[shot->bullet_id] = shot->bullet_mulriple;
  Tell(*desk, kUserFire,
       CMD_S_UserFire{.bullet_kind = shot->bullet_kind,
                      .bullet_id = shot->bullet_id,
                      .chair_id = static_cast<std::uint16_t>(seat),
                      .angle = shot->angle,
                      .bullet_mulriple = shot->bullet_mulriple,
                      .lock_fishid = shot->lock_fishid,
                      .fish_score = Coins(*desk, seat)});
}

void FishRoom::Hit(Peer& peer, const MessageBase& message) {
  const auto hit = server_.Read<CMD_C_CatchFish>(message);
  if (!hit) return;
  int seat = 0;
  Desk* desk = DeskOfUser(peer.user, &seat);
  if (!desk) return;
  if (message.Header.AssistantID !=
          shots::HitSub(hit->fish_id, hit->bullet_id, hit->bullet_kind, hit->bullet_mulriple) ||
      message.Header.HandleCode != shots::HitCheck(hit->bullet_id, hit->bullet_mulriple, hit->fish_id)) {
    return Complain("game: a hit of user {} has a wrong sub id or check value", peer.user);
  }
  if (hit->chair_id != seat) return Complain("game: user {} reports a hit for seat {}", peer.user, hit->chair_id);
  if (hit->bullet_kind == BULLET_KIND_BOSS_1 || hit->bullet_kind == BULLET_KIND_BOSS_3) {
    if (BossGunHit(*desk, seat, hit->bullet_id, hit->fish_id)) return;
  }
  // Each bullet is charged and rolled once, whatever number of hits it reports.
  FishRoom::Seat& taken = desk->seats[seat];
  const auto bullet = taken.bullets.find(hit->bullet_id);
  if (bullet == taken.bullets.end()) return;
  const int bet = bullet->second;
  taken.bullets.erase(bullet);
  const auto fish = desk->fish.find(hit->fish_id);
  if (fish == desk->fish.end()) return;
  const int kind = fish->second.kind;
  const int multiplier = fish::IsBoss(kind) ? fish::BossMultiplier(random_) : fish::Multiplier(kind, random_);
  const std::optional<bool> forced = forcedCatch_ ? forcedCatch_ : standingCatch_;
  const bool caught = forced ? *forced : fish::Catches(multiplier, random_);
  forcedCatch_.reset();
  if (caught) return Catch(*desk, seat, hit->fish_id, bet * multiplier, bet);
  // A boss that takes a hit shows the desk what blood it has left; the last of it is never shot away.
  if (fish::IsBoss(kind)) {
    desk->bossBlood = std::max<std::int64_t>(1, desk->bossBlood - 1);
    Tell(*desk, kBossBlood, CMD_S_InfoHitBoss{desk->bossBlood, fish::kBossBlood, 0});
  }
}

void FishRoom::Catch(Desk& desk, int seat, int fishId, int score, int bet) {
  const auto fish = desk.fish.find(fishId);
  if (fish == desk.fish.end() || desk.specials.contains(fishId)) return;
  const int kind = fish->second.kind;
  if (fish::IsBoss(kind)) return BossDies(desk, seat, fishId, score);
  FishRoom::Seat& taken = desk.seats[seat];
  std::int64_t balance = 0;
  // A bomb or red fish pays with the result, once the clients have said what it took.
  const bool special = kind == kBombFish || fish->second.red;
  if (special) {
    desk.specials[fishId] = {seat, bet, kind};
    score = 0;
    balance = Coins(desk, seat);
  } else if (taken.IsBot()) {
    balance = taken.botCoins += score;
  } else {
    balance = Use<Wallet>().Credit(taken.user, score, "fish catch");
  }
  if (!special) desk.fish.erase(fish);
  if (desk.goldBarFish.erase(fishId) && !taken.IsBot()) ++desk.goldBarsCaught;
  if (onCatch && !special && !taken.IsBot()) onCatch(taken.user, kind);
  if (const auto carried = desk.carriers.find(fishId); carried != desk.carriers.end()) {
    CMD_S_CatchFishSpecial won{
        .userId = static_cast<std::int32_t>(taken.user), .fishId = fishId, .Type = 3, .fishScore = score};
    won.more_info = std::to_string(carried->second);
    Tell(desk, kCatchItemFish, won);
    if (onCarrierCaught && !taken.IsBot()) onCarrierCaught(taken.user, carried->second);
    desk.carriers.erase(carried);
  }
  CMD_S_CatchFish_Skill caught{
      .chair_id = static_cast<std::uint16_t>(seat), .fish_id = fishId, .fish_kind = static_cast<FishKind>(kind)};
  caught.detail.fish_score = score;
  caught.detail.i64UserFishScore_ = balance;
  caught.detail.iUserLevel = taken.IsBot() ? 10 : Use<Accounts>().Get(taken.user).level;
  // Every catch charges the seat's skill, up to full.
  taken.skillScore = std::min(kSkillScore, taken.skillScore + score);
  if (taken.skillScore >= kSkillScore) taken.skillsNamed.insert(skill_);
  caught.detail.iScoreSkill = static_cast<std::int32_t>(taken.skillScore);
  caught.detail.skill_kind = static_cast<SkillKind>(skill_);
  if (kind == kGiftBoxKind) {
    caught.detail.more_info = GiftFor(taken, score);
  }
  Tell(desk, kCatchFish, caught);
}

std::string FishRoom::GiftFor(Seat& seat, std::int64_t score) {
  std::string gift = std::exchange(nextGift, {});
  if (gift.empty()) {
    const int type = random_.Int(0, 7);
    gift = type == 0   ? fmt::format("0|{}", score)
           : type <= 1 ? "1|50000|A gift card for the shop!"
           : type <= 4 ? fmt::format("{}|10000|Bullets of luck for ten seconds!|2", type)
                       : fmt::format("{}|1", type);
  }
  // A free-bullet gift lets the seat fire for nothing while it runs.
  if (gift.starts_with("2|")) {
    const std::vector<std::string> fields = Split(gift, '|');
    const double seconds = fields.size() > 1 ? ParseNumber<double>(fields[1]).value_or(0) / 1000 : 0;
    seat.giftFreeUntil = clock().Now() + seconds + kGiftFlightSeconds;
  }
  return gift;
}

void FishRoom::BotsPlay(Desk& desk) {
  if (PeersAt(desk).empty()) return;
  for (int seat = 0; seat < 6; ++seat) {
    FishRoom::Seat& bot = desk.seats[seat];
    if (!bot.IsBot() || !random_.Chance(kBotFires)) continue;
    if (std::int64_t* score = arenaScore ? arenaScore(bot.user) : nullptr) {
      BotArenaShot(desk, seat, *score);
      continue;
    }
    if (bot.botCoins < bot.bet) continue;
    bot.botCoins -= bot.bet;
    const bool top = seat >= 3;
    const float angle = random_.Real(0.35f, std::numbers::pi_v<float> - 0.35f) * (top ? -1.0f : 1.0f);
    const int bulletId = ++desk.nextBotBullet;
    Tell(desk, kUserFire,
         CMD_S_UserFire{.bullet_kind = BULLET_KIND_1_NORMAL,
                        .bullet_id = bulletId,
                        .chair_id = static_cast<std::uint16_t>(seat),
                        .angle = angle,
                        .bullet_mulriple = bot.bet,
                        .fish_score = bot.botCoins});
    if (desk.fish.empty()) continue;
    const auto fish = std::next(desk.fish.begin(), random_.Index(desk.fish.size()));
    const int multiplier = fish::Multiplier(fish->second.kind, random_);
    if (fish::Catches(multiplier, random_)) Catch(desk, seat, fish->first, bot.bet * multiplier, bot.bet);
  }
}

void FishRoom::BotArenaShot(Desk& desk, int seat, std::int64_t& score) {
  const int bet = desk.seats[seat].bet;
  if (score < bet) return;
  score -= bet;
  const float angle = random_.Real(0.35f, std::numbers::pi_v<float> - 0.35f) * (seat >= 3 ? -1.0f : 1.0f);
  Tell(desk, kArenaUserFire,
       CMD_S_UserFire{.bullet_kind = BULLET_KIND_1_NORMAL,
                      .bullet_id = ++desk.nextBotBullet,
                      .chair_id = static_cast<std::uint16_t>(seat),
                      .angle = angle,
                      .bullet_mulriple = bet,
                      .fish_score = score});
  if (desk.fish.empty()) return;
  const auto fish = std::next(desk.fish.begin(), random_.Index(desk.fish.size()));
  const int kind = fish->second.kind;
  const int multiplier = fish::Multiplier(kind, random_);
  if (fish::IsBoss(kind) || fish->second.red || kind == kBombFish || !fish::Catches(multiplier, random_)) return;
  const int fishId = fish->first;
  desk.fish.erase(fish);
  score += std::int64_t{bet} * multiplier;
  CMD_S_CatchFish_Skill caught{
      .chair_id = static_cast<std::uint16_t>(seat), .fish_id = fishId, .fish_kind = static_cast<FishKind>(kind)};
  caught.detail.fish_score = std::int64_t{bet} * multiplier;
  caught.detail.i64UserFishScore_ = score;
  Tell(desk, kArenaCatchFish, caught);
}

std::optional<int> FishRoom::SeatOf(UserId user) {
  int seat = 0;
  if (!DeskOfUser(user, &seat)) return {};
  return seat;
}

std::optional<int> FishRoom::FishAt(UserId user, int fishId, bool take) {
  Desk* desk = DeskOfUser(user);
  const auto fish = desk ? desk->fish.find(fishId) : decltype(desk->fish.end()){};
  if (!desk || fish == desk->fish.end() || fish->second.red) return {};
  const int kind = fish->second.kind;
  if (take) desk->fish.erase(fish);
  return kind;
}

std::pair<std::string, std::int64_t> FishRoom::SeatOfDesk(UserId user, int seat) {
  const Desk* desk = DeskOfUser(user);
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
