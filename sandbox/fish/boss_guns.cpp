// The boss guns of the fish rooms: a control command gives the current player one, each shot spends it for a while,
// the Medusa's and the Poseidon's bullets turn what they hit to stone or chain it, and a bot can fire one.
#include <algorithm>
#include <numbers>

#include "base/random_picks.h"
#include "net/wire/ids.h"
#include "net/wire/records/equipment.h"
#include "sandbox/core/accounts.h"
#include "sandbox/fish/fish_room.h"
#include "sandbox/fish/fish_rules.h"
#include "sandbox/game/game.h"

namespace ZUVI::sandbox {
namespace {

using namespace wire::game;

/// Seconds until a spent boss gun may fire again.
constexpr double kGunRearm = 3;
/// The Medusa's bullet turns this many fish to stone; the Poseidon's chain reaches this many.
constexpr int kMedusaFish = 5;
constexpr int kPoseidonFish = 5;
/// Shots in a charged dragon gun, and the bullets of each unless a command sets them.
constexpr int kDragonShots = 3;
constexpr int kDragonFan = 5;
constexpr int kMostDragonFan = 15;
/// Seconds that the lightning gun's announced beam may hold.
constexpr double kLightningHold = 50;

bool IsBossGun(int kind) { return kind >= GUN_SKILL_MEDUSA && kind <= GUN_SKILL_DRAGON; }

}  // namespace

void FishRoom::BossGunCommands() {
  Command("fish gun KIND [STATE]",
          "gives the current player a boss gun (101 Medusa .. 107 dragon): ready (the default), spent or gone",
          [this](Arguments& arguments) {
            const int kind = arguments.Int();
            if (!IsBossGun(kind)) throw CommandError("no such boss gun");
            const std::string state = arguments.Empty() ? "ready" : arguments.Choice({"ready", "spent", "gone"});
            const auto [desk, seat] = CurrentSeat();
            std::map<int, bool>& guns = desk->seats[seat].guns;
            if (state == "gone") {
              guns.erase(kind);
            } else {
              guns[kind] = state == "ready";
            }
            if (kind == GUN_SKILL_DRAGON) desk->seats[seat].dragonShots = state == "ready" ? kDragonShots : 0;
            TellGuns(*desk, seat);
            if (kind == GUN_SKILL_DRAGON) TellDragon(*desk, seat);
          });
  Command("fish guns-on-entry KIND...",
          "the boss guns (101 to 106) that the player owns, ready, when next sitting down, told with the room's state",
          [this](Arguments& arguments) {
            std::vector<int> kinds;
            while (!arguments.Empty()) {
              const int kind = arguments.Int();
              if (!IsBossGun(kind) || kind == GUN_SKILL_DRAGON) throw CommandError("no such boss gun");
              kinds.push_back(kind);
            }
            gunsOnEntry_ = std::move(kinds);
          });
  Command("fish dragon-fan COUNT", "the bullets of each shot of the current player's dragon gun, 1 to 15 (5 at first)",
          [this](Arguments& arguments) {
            const int count = arguments.Int();
            if (count < 1 || count > kMostDragonFan) throw CommandError("a dragon shot has 1 to 15 bullets");
            const auto [desk, seat] = CurrentSeat();
            desk->seats[seat].dragonFan = count;
            TellDragon(*desk, seat);
          });
  Command("fish bot-gun KIND", "a bot on the current player's desk fires a boss gun (101 to 107) into the sea",
          [this](Arguments& arguments) {
            const int kind = arguments.Int();
            if (!IsBossGun(kind)) throw CommandError("no such boss gun");
            Desk* desk = CurrentSeat().desk;
            BotBossGun(*desk, kind);
          });
}

void FishRoom::TellGuns(Desk& desk, int seat) {
  const Seat& taken = desk.seats[seat];
  CMD_S_ListSpecialGunInfoDetail list{.userID = static_cast<std::int32_t>(taken.user)};
  for (const auto& [kind, ready] : taken.guns)
    list.guns.push_back({.idGun = kind, .typeGun = kind, .isAvaliable = ready, .bulletLeft = 1, .timeLeft = 600});
  Tell(desk, kSpecialGunDetails, list);
}

void FishRoom::RearmGun(Desk& desk, int seat, int kind) {
  TellGuns(desk, seat);
  After(kGunRearm, [this, game = desk.game, seat, kind, user = desk.seats[seat].user] {
    Desk& now = DeskOf(game);
    Seat& still = now.seats[seat];
    if (still.user != user || !still.guns.contains(kind)) return;
    still.guns[kind] = true;
    TellGuns(now, seat);
  });
}

void FishRoom::FireBossGun(Desk& desk, int seat, const CMD_C_Skill_UserFire& shot) {
  Seat& taken = desk.seats[seat];
  const auto gun = taken.guns.find(shot.skillKind);
  // The lightning gun's announced beam goes on sending its shots while it holds on a boss.
  const bool beamGoesOn = shot.skillKind == GUN_SKILL_LIGHTNING && clock().Now() < taken.lightningUntil;
  if (beamGoesOn) {
    taken.gunShots[shot.bullet_id] = {shot.skillKind, std::clamp(shot.bullet_mulriple, 10, 2000)};
    return;
  }
  if (gun == taken.guns.end() || !gun->second) {
    return Complain("game: user {} fires boss gun {} that is not ready", taken.user, static_cast<int>(shot.skillKind));
  }
  // The gun is spent until the server makes it ready again; the Medusa and the Poseidon once their bullet has hit.
  const int kind = shot.skillKind;
  if (kind == GUN_SKILL_LIGHTNING) taken.lightningUntil = clock().Now() + kLightningHold;
  if (kind != GUN_SKILL_MEDUSA && kind != GUN_SKILL_POSEIDON) {
    gun->second = false;
    RearmGun(desk, seat, kind);
  }
  if (taken.gunShots.size() >= kRememberedBullets) taken.gunShots.erase(taken.gunShots.begin());
  taken.gunShots[shot.bullet_id] = {kind, std::clamp(shot.bullet_mulriple, 10, 2000)};
  Tell(desk, kSkillFire,
       CMD_S_Skill_UserFire{shot.chair_id, shot.bullet_id, shot.skillKind, shot.angle, shot.posX, shot.posY});
}

std::vector<int> FishRoom::AroundFish(const Desk& desk, int fishId, int count) {
  std::vector<int> others;
  for (const auto& [id, fish] : desk.fish)
    if (id != fishId && !fish.red && !fish::IsBoss(fish.kind) && fish.kind != 23) others.push_back(id);
  random_.Shuffle(others);
  std::vector<int> taken{fishId};
  for (const int id : others) {
    if (std::ssize(taken) >= count) break;
    taken.push_back(id);
  }
  return taken;
}

void FishRoom::BossGunHit(Desk& desk, int seat, int bulletId, int kind, std::span<const std::int32_t> fishIds) {
  Seat& taken = desk.seats[seat];
  const auto shot = taken.gunShots.find(bulletId);
  if (shot == taken.gunShots.end()) return;
  const GunShot fired = shot->second;
  taken.gunShots.erase(shot);
  const bool medusa = kind == GUN_SKILL_MEDUSA;
  CMD_S_UseSkillGunBossSpecial result{
      .chair_id = static_cast<std::uint8_t>(seat), .bullet_id = bulletId, .bullet_type = fired.kind};
  if (medusa) {
    // The Medusa names the fish her bullet hit; her stone spreads to a few more around it.
    if (fishIds[0] != 0 && desk.fish.contains(fishIds[0]))
      for (const int id : AroundFish(desk, fishIds[0], kMedusaFish)) result.fishIds.push_back(id);
  } else {
    // The Poseidon's chain leaps along the fish that the bullet found around it, those that still swim here.
    for (const std::int32_t id : fishIds) {
      const auto fish = desk.fish.find(id);
      if (id == 0 || fish == desk.fish.end() || fish->second.red || fish::IsBoss(fish->second.kind)) continue;
      if (std::ssize(result.fishIds) < kPoseidonFish) result.fishIds.push_back(id);
    }
  }
  if (!result.fishIds.empty()) Tell(desk, kBossGunSkill, result);
  // The stone only holds the fish; the chain's lightning may catch what it reaches, once it has leapt there.
  if (!medusa) RollCatches(desk, seat, result.fishIds, fired.bet, 2);
  // The gun has had its shot; it is ready again in a while.
  if (const auto gun = taken.guns.find(fired.kind); gun != taken.guns.end()) {
    gun->second = false;
    RearmGun(desk, seat, fired.kind);
  }
}

void FishRoom::TellDragon(Desk& desk, int seat) {
  const Seat& taken = desk.seats[seat];
  const bool ready = taken.dragonShots > 0 && taken.guns.contains(GUN_SKILL_DRAGON);
  Tell(desk, kDragonGunUsed,
       CMD_S_NormalDragonBulletUse{.UserID = static_cast<std::int32_t>(taken.user),
                                   .Count = ready ? 10 : 0,
                                   .Target = 10,
                                   .CurrentLevel = ready ? 3 : 0,
                                   .IsAvailable = ready,
                                   .LimitTimeUse = 600,
                                   .LimitBullet = taken.dragonFan});
}

void FishRoom::FireDragon(Peer& peer, const MessageBase& message) {
  const auto shot = server_.Read<CMD_C_SendSpecialDragonBullet>(message);
  const auto [desk, seat] = SeatedAt(peer.user);
  if (!shot || !desk) return;
  Seat& taken = desk->seats[seat];
  if (shot->ChairID != seat || shot->SkillKind != GUN_SKILL_DRAGON || shot->Length < 1 || shot->Length > kMostDragonFan)
    return Complain("game: user {} fires a malformed dragon shot", peer.user);
  if (shot->Length != taken.dragonFan)
    return Complain("game: user {} fires a dragon shot of {} bullets, not the gun's {}", peer.user, shot->Length,
                    taken.dragonFan);
  if (taken.dragonShots <= 0) return Complain("game: user {} fires a dragon gun that is not ready", peer.user);
  for (int i = 0; i < shot->Length; ++i) taken.TookShot(shot->BulletID[static_cast<std::size_t>(i)]);
  CMD_S_ReceiveSpecialDragonBullet told{.ChairID = seat,
                                        .SkillKind = GUN_SKILL_DRAGON,
                                        .angleX = shot->angleX,
                                        .angleY = shot->angleY,
                                        .BulletMultiple = shot->BulletMultiple,
                                        .RemainQuantity = --taken.dragonShots};
  for (int i = 0; i < shot->Length; ++i) {
    told.BulletID.push_back(shot->BulletID[i]);
    if (taken.gunShots.size() >= kRememberedBullets) taken.gunShots.erase(taken.gunShots.begin());
    taken.gunShots[shot->BulletID[i]] = {GUN_SKILL_DRAGON, std::clamp(shot->BulletMultiple, 10, 2000)};
  }
  Tell(*desk, kDragonBullets, told);
  if (taken.dragonShots > 0) return;
  // The last shot is gone: the gun is empty until it has charged again.
  TellDragon(*desk, seat);
  After(kGunRearm, [this, game = desk->game, seat, user = taken.user] {
    Desk& now = DeskOf(game);
    Seat& still = now.seats[seat];
    if (still.user != user || !still.guns.contains(GUN_SKILL_DRAGON)) return;
    still.dragonShots = kDragonShots;
    TellDragon(now, seat);
  });
}

void FishRoom::BotBossGun(Desk& desk, int kind) {
  int seat = -1;
  for (int each = 0; each < 6; ++each)
    if (desk.seats[each].IsBot()) seat = each;
  if (seat < 0) throw CommandError("no bot sits at the desk");
  if (kind == GUN_SKILL_DRAGON) {
    CMD_S_ReceiveSpecialDragonBullet told{.ChairID = seat,
                                          .SkillKind = GUN_SKILL_DRAGON,
                                          .angleX = 640,
                                          .angleY = seat >= 3 ? 300 : 420,
                                          .BulletMultiple = 100,
                                          .RemainQuantity = 2};
    for (int i = 0; i < kDragonFan; ++i) told.BulletID.push_back(++desk.nextBotBullet);
    Tell(desk, kDragonBullets, told);
    return;
  }
  // Aimed at the middle of the sea, from the bot's side of it.
  const float y = seat >= 3 ? 300.0f : 420.0f;
  const int bulletId = ++desk.nextBotBullet;
  // The lightning gun's shot names the fish its beam is on.
  float angle = 0;
  if (kind == GUN_SKILL_LIGHTNING) {
    if (desk.fish.empty()) throw CommandError("no fish for the beam");
    angle = static_cast<float>(RandomKey(random_, desk.fish));
  }
  Tell(desk, kSkillFire,
       CMD_S_Skill_UserFire{static_cast<std::uint16_t>(seat), bulletId, static_cast<SkillKind>(kind), angle, 640, y});
  if (kind != GUN_SKILL_MEDUSA && kind != GUN_SKILL_POSEIDON) return;
  // Its bullet meets a fish on the way; what it turns to stone or chains is told to the desk a moment later.
  After(0.6, [this, game = desk.game, seat, bulletId, kind] {
    Desk& now = DeskOf(game);
    if (now.fish.empty()) return;
    const int fishId = RandomKey(random_, now.fish);
    CMD_S_UseSkillGunBossSpecial result{
        .chair_id = static_cast<std::uint8_t>(seat), .bullet_id = bulletId, .bullet_type = kind};
    for (const int id : AroundFish(now, fishId, kind == GUN_SKILL_MEDUSA ? kMedusaFish : kPoseidonFish))
      result.fishIds.push_back(id);
    Tell(now, kBossGunSkill, result);
  });
}

}  // namespace ZUVI::sandbox
