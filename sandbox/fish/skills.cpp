// The skills that a seat charges with its catches: the list told to the clients, a skill's shot and its hits, and the
// lightning chain, which leaps from the fish it takes to a few more.
#include <algorithm>

#include "net/wire/shot_codes.h"
#include "sandbox/core/wallet.h"
#include "sandbox/fish/fish_room.h"
#include "sandbox/fish/fish_rules.h"
#include "sandbox/game/game.h"

namespace ZUVI::sandbox {

using namespace wire::game;
namespace shots = wire::shots;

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
  const auto [desk, seat] = SeatedAt(peer.user);
  if (!shot || !desk) return;
  FishRoom::Seat& taken = desk->seats[seat];
  taken.TookShot(shot->bullet_id);
  taken.lastSkillAt = std::to_string(static_cast<int>(shot->posX)) + "," + std::to_string(static_cast<int>(shot->posY));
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
  const auto [desk, seat] = SeatedAt(peer.user);
  if (!hit || !desk) return;
  if (message.Header.AssistantID != shots::SkillHitSub(hit->fish_id, hit->bullet_kind, hit->bullet_id)) {
    return Complain("game: a skill hit of user {} has the wrong sub id", peer.user);
  }
  FishRoom::Seat& taken = desk->seats[seat];
  taken.lastSkillHit = std::to_string(static_cast<int>(hit->bullet_kind)) + " " +
                       std::to_string(std::ranges::count_if(hit->fish_id, [](std::int32_t id) { return id != 0; }));
  // A skill is free, and takes each fish it reaches with twice a bullet's chance; a boss gun with a bullet's.
  int bet = 0;
  int chance = 2;
  if (const auto gunShot = taken.gunShots.find(hit->bullet_id); gunShot != taken.gunShots.end()) {
    if (gunShot->second.kind != hit->bullet_kind) {
      return Complain("game: user {} reports bullet {} of boss gun {} as a skill hit of kind {}", peer.user,
                      hit->bullet_id, gunShot->second.kind, static_cast<int>(hit->bullet_kind));
    }
    if (hit->bullet_kind == GUN_SKILL_MEDUSA || hit->bullet_kind == GUN_SKILL_POSEIDON)
      return BossGunHit(*desk, seat, hit->bullet_id, hit->bullet_kind, hit->fish_id);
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

}  // namespace ZUVI::sandbox
