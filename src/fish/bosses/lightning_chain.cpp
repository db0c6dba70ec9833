#include "fish/bosses/lightning_chain.h"

#include <algorithm>
#include <string>

#include "engine/render/label.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "fish/bosses/boss_gun_effects.h"
#include "fish/bosses/boss_guns.h"
#include "fish/bosses/effect_spawn.h"
#include "fish/bosses/lightning_chain_ray.h"
#include "fish/bosses/skill_manager.h"
#include "fish/objects/base_object.h"
#include "fish/objects/fish_manager.h"
#include "fish/objects/spawn_manager.h"
#include "fish/room/battle_manager.h"
#include "fish/room/catch_awards.h"
#include "fish/room/game_table_ui.h"
#include "fish/room/pos_converter.h"
#include "fish/weapons/gun.h"
#include "net/gamer_manager.h"

namespace ZUVI {
namespace {

std::int32_t MyUserId() { return GamerManager::Instance().UserInfo.dwUserID; }

GamePlayer* SeatOfUser(std::int32_t userId) {
  GameTableUI* table = GameTableUI::Instance();
  return table ? table->getPlayerFromUserId(userId) : nullptr;
}

}  // namespace

LightningChain* LightningChain::Instance() {
  GameTableUI* table = GameTableUI::Instance();
  return table ? &table->node().GetOrAdd<LightningChain>() : nullptr;
}

void LightningChain::ItemUsed(std::int32_t userId, int seconds) {
  LightningChainEffectTime = seconds;
  if (userId == MyUserId()) {
    // The own item fires the chain's skill shot: the server learns its bullet id, and the chain starts here.
    GameTableUI* table = GameTableUI::Instance();
    GamePlayer* me = table ? table->Me() : nullptr;
    BossGuns* guns = BossGuns::Instance();
    if (me && me->gun() && guns) {
      const CMD_C_Skill_UserFire shot{.chair_id = static_cast<std::uint16_t>(me->SeatNo()),
                                      .bullet_id = guns->NextBulletId(),
                                      .skillKind = SKILL_KIND_LIGHTNING_CHAIN,
                                      .bullet_mulriple = me->gun()->bet};
      BattleManager::Instance().SendOpenSkillFire(shot);
      UseLightningChain(shot.bullet_id, userId);
    }
  }
  RemoveLightningChainStartEffect(userId, static_cast<float>(seconds));
  EndEffectOfLightningChain(userId, static_cast<float>(seconds));
}

void LightningChain::dealSpecialSkillCatchFish(const CMD_S_SpecialSkillCatchFishResult& result) {
  if (result.skill_kind != SKILL_KIND_LIGHTNING_CHAIN) return;
  // The chain may take a fish that the god of wealth keeps: it never comes out as his gold bar.
  if (SpawnManager* spawner = SpawnManager::current(); spawner && !FishManager::Instance().Find(result.fish_id))
    spawner->ForgetKeptFish(result.fish_id);
  dealCatchFishByLightningChain(result.chair_id, result.fish_id);
  StoreAwardForLightningChain(result.chair_id, result);
}

void LightningChain::UseLightningChain(int bulletId, std::int32_t userId) {
  chains_.try_emplace(userId);
  if (userId == MyUserId()) {
    bulletId_ = bulletId;
    elapsed_ = 0;
    sinceCatch_ = 0;
    Stop("countdown");
    // The chain lasts the item's time by the clock, as the server keeps it, whatever pace a tide gives the sea.
    Start(
        [this]() -> Task {
          for (;;) {
            co_await RealSeconds(1);
            CountDown();
          }
        },
        "countdown");
    StartPicking();
  }
  AddStartEffect(userId);
  // The sea darkens while the lightning plays; the last chain to end brings the light back.
  if (SkillManager* skills = SkillManager::Instance())
    skills->DarkenBackground(static_cast<float>(LightningChainEffectTime) + kPayDelay, kRoomDimming);
}

void LightningChain::CountDown() {
  elapsed_ += 1;
  ++sinceCatch_;
  if (elapsed_ >= static_cast<float>(LightningChainEffectTime)) return Stop("countdown");
  // Nothing confirmed for a while: the last pick is given up and another fish tried.
  if (sinceCatch_ > kRepickAfter - 1 && !caughtSincePick_) {
    StartPicking();
    sinceCatch_ = 0;
  }
}

void LightningChain::StartPicking() {
  Stop("pick");
  if (elapsed_ >= static_cast<float>(LightningChainEffectTime)) return;
  caughtSincePick_ = false;
  if (PickOnce()) return;
  Every(
      kRetry, kRetry,
      [this] {
        if (PickOnce()) Stop("pick");
      },
      "pick");
}

bool LightningChain::PickOnce() {
  const auto mine = chains_.find(MyUserId());
  // The chain was cleared: nothing more to pick.
  if (mine == chains_.end()) return true;
  GamePlayer* me = SeatOfUser(MyUserId());
  if (!me || !me->isMe || !me->gun()) return true;
  const Vec2 middle(kScreenWidth / 2, kScreenHeight / 2);
  std::vector<BaseObject*> near;
  for (BaseObject* fish : FishManager::Instance().Living()) {
    if (!CanTakeSkill(*fish) || fish->kind() > kPickKind) continue;
    if (std::ranges::find(mine->second.fish, fish->id()) != mine->second.fish.end()) continue;
    // Only a fish well inside the screen, so that the lightning never leaps to one at its very edge.
    const Vec2 at = PosConverter::ScreenOf(*fish);
    if (PosConverter::OnInnerScreen(at) && glm::distance(at, middle) < kPickRadius) near.push_back(fish);
  }
  if (near.empty()) return false;
  const BaseObject* picked = Rng().Pick(near);
  CMD_C_Skill_CatchFish hit{.chair_id = static_cast<std::uint16_t>(me->SeatNo()),
                            .bullet_kind = SKILL_KIND_LIGHTNING_CHAIN,
                            .bullet_id = bulletId_,
                            .bullet_mulriple = me->gun()->bet};
  hit.fish_id[0] = picked->id();
  BattleManager::Instance().SendSkillHitFish(hit);
  return true;
}

void LightningChain::dealCatchFishByLightningChain(int chairId, int fishId) {
  GameTableUI* table = GameTableUI::Instance();
  GamePlayer* seat = table ? table->getPlayerFromSeatNo(chairId) : nullptr;
  if (!seat || !seat->IsSeated()) return;
  Chain& chain = chains_[seat->UserID];
  if (std::ranges::find(chain.fish, fishId) != chain.fish.end()) return;
  chain.fish.push_back(fishId);
  AddSphere(chain, fishId);
  const int previous = chain.last;
  chain.last = fishId;
  BaseObject* to = FishManager::Instance().Find(fishId);
  // The first ray leaps from the cannon, the others from the fish before.
  const BaseObject* from = previous >= 0 ? FishManager::Instance().Find(previous) : nullptr;
  if (to && seat->gun()) {
    if (Node* ray = SpawnEffect("LightningChainRay")) {
      ray->GetOrAdd<LightningChainRay>().PlayChainEffect(
          from ? PosConverter::ScreenOf(*from) : SkillManager::MuzzleOf(*seat->gun()), PosConverter::ScreenOf(*to),
          to->node(), chain.counter.get());
    }
  }
  // The server leaps on from fish to fish itself; the own client picks again only when nothing comes.
  if (seat->isMe) caughtSincePick_ = true;
  // The spheres of the two fish that the last ray joins glow brighter.
  for (auto& [id, sphere] : chain.spheres) {
    if (!sphere) continue;
    if (const Ref<Node> deco = sphere->Find("sphereDeco")) deco->SetActive(id == fishId || id == previous);
  }
}

void LightningChain::AddSphere(Chain& chain, int fishId) {
  BaseObject* fish = FishManager::Instance().Find(fishId);
  if (!fish || !fish->IsAlive()) return;
  // The fish is held where the lightning caught it until the chain pays: bullets pass it by, and no burn, stun or
  // freeze takes it meanwhile.
  fish->AffectByLightningChain();
  if (Node* sphere = SpawnEffect("LightningChainSphere")) {
    sphere->SetPosition(Vec3(PosConverter::ScreenOf(*fish), -5));
    sphere->SetScale(0.2f);
    ScaleTo(*sphere, 1, 0.3f).Eased(Ease::OutBack);
    chain.spheres[fishId] = sphere;
  }
  if (!chain.counter) chain.counter = SpawnEffect("LightningChainCount");
  if (chain.counter) {
    chain.counter->SetPosition(Vec3(PosConverter::ScreenOf(*fish) + Vec2(0, 70), -3));
    if (const Ref<Label> text = chain.counter->Find<Label>("Text")) text->SetText(std::to_string(chain.count));
    PunchScale(*chain.counter, 0.3f, 0.3f);
    ++chain.count;
  }
}

void LightningChain::AddStartEffect(std::int32_t userId) {
  GamePlayer* seat = SeatOfUser(userId);
  if (!seat || !seat->gun()) return;
  Chain& chain = chains_[userId];
  if (chain.start) chain.start->Destroy();
  Node* start = SpawnEffect("LightningChainStart");
  if (!start) return;
  start->SetPosition(Vec3(SkillManager::MuzzleOf(*seat->gun()), -5));
  if (const Ref<Label> text = start->Find<Label>("Text")) text->SetText(std::to_string(seat->gun()->bet));
  start->SetScale(0);
  ScaleTo(*start, 1, 0.5f).Eased(Ease::InOutBack);
  SpinTo(*start, 360, 1);
  chain.start = start;
}

void LightningChain::RemoveLightningChainStartEffect(std::int32_t userId, float delay) {
  After(delay, [this, userId] {
    const auto chain = chains_.find(userId);
    if (chain == chains_.end() || !chain->second.start) return;
    chain->second.start->Destroy();
  });
}

void LightningChain::EndEffectOfLightningChain(std::int32_t userId, float effectTime) {
  const std::string task = "end" + std::to_string(userId);
  Stop(task);
  After(
      effectTime + kPayDelay,
      [this, userId] {
        const auto chain = chains_.find(userId);
        GameTableUI* table = GameTableUI::Instance();
        if (chain != chains_.end() && table) {
          // The awards are paid together, in the order they came, and only then do their fish die.
          for (const CMD_S_SpecialSkillCatchFishResult& award : chain->second.awards)
            table->node().Need<CatchAwards>().PlayAward(award.chair_id, award.fish_score, award.user_score,
                                                        award.fish_id);
        }
        ClearDataAboutLightningChain(userId);
      },
      task);
}

void LightningChain::StoreAwardForLightningChain(int seatNo, const CMD_S_SpecialSkillCatchFishResult& data) {
  GameTableUI* table = GameTableUI::Instance();
  GamePlayer* seat = table ? table->getPlayerFromSeatNo(seatNo) : nullptr;
  if (!seat || !seat->IsSeated()) return;
  chains_[seat->UserID].awards.push_back(data);
}

void LightningChain::ClearDataAboutLightningChain(std::int32_t userId) {
  const auto chain = chains_.find(userId);
  if (chain == chains_.end()) return;
  if (chain->second.counter) chain->second.counter->Destroy();
  if (chain->second.start) chain->second.start->Destroy();
  for (auto& [id, sphere] : chain->second.spheres)
    if (sphere) sphere->Destroy();
  chains_.erase(chain);
}

void LightningChain::SendFishAffectByLightningChain(int fishId) {
  if (BaseObject* fish = FishManager::Instance().Find(fishId)) fish->AffectByLightningChain();
}

std::vector<int> LightningChain::ChainOf(std::int32_t userId) const {
  const auto chain = chains_.find(userId);
  return chain == chains_.end() ? std::vector<int>{} : chain->second.fish;
}

int LightningChain::CountShown(std::int32_t userId) const {
  const auto chain = chains_.find(userId);
  return chain == chains_.end() ? 0 : chain->second.count - 1;
}

void LightningChain::OnUpdate() {
  // The spheres stay on their fish, which the chain holds still; one that has gone takes its sphere with it.
  for (auto& [user, chain] : chains_) {
    for (auto& [id, sphere] : chain.spheres) {
      if (!sphere) continue;
      const BaseObject* fish = FishManager::Instance().Find(id);
      if (!fish) {
        sphere->Destroy();
        continue;
      }
      sphere->SetPosition(Vec3(PosConverter::ScreenOf(*fish), -5));
    }
  }
}

}  // namespace ZUVI
