#include "fish/bosses/boss_spawner.h"

#include <array>

#include "base/random.h"
#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "fish/bosses/base_boss.h"
#include "fish/bosses/boss_hp.h"
#include "fish/bosses/cc_boss.h"
#include "fish/bosses/dragon_boss.h"
#include "fish/bosses/text3d_gold_effect.h"
#include "fish/objects/base_object.h"
#include "fish/objects/fish_manager.h"
#include "fish/objects/spawn_manager.h"
#include "fish/room/game_player.h"
#include "fish/room/game_table_ui.h"
#include "fish/room/pos_converter.h"
#include "fish/weapons/coin_effect.h"
#include "fish/weapons/gun.h"
#include "framework/sound/sound_manager.h"

namespace ZUVI {
namespace {

constexpr std::array<BossKind, 7> kBosses{{{FISH_BOSS_KIND_34, "TienNuCC", "bosscome"},
                                           {FISH_BOSS_KIND_52, "TienNuCC", "bosscome"},
                                           {FISH_BOSS_KIND_51, "DatVuongCC", "bosscome"},
                                           {FISH_BOSS_KIND_102, "CentaurCC", "bosscome"},
                                           {FISH_BOSS_KIND_105, "CerberusCC", "bosscome"},
                                           {FISH_BOSS_KIND_101, "MedusaCC", "bosscome"},
                                           {FISH_BOSS_KIND_54, "BossDragon", "bosscome"}}};

CCBoss::Design DesignOf(FishKind kind) {
  switch (kind) {
    case FISH_BOSS_KIND_102: return CCBoss::Design::Centaur;
    case FISH_BOSS_KIND_105: return CCBoss::Design::Cerberus;
    case FISH_BOSS_KIND_51: return CCBoss::Design::DatVuong;
    case FISH_BOSS_KIND_101: return CCBoss::Design::Medusa;
    default: return CCBoss::Design::TienNu;
  }
}

void Appear(const BossKind& kind, int id) {
  GameTableUI* table = GameTableUI::Instance();
  const Ref<Node> fishes = World::Current().Find("Fishes");
  const auto prefab = Service<Resources>().Find<Prefab>(kind.prefab);
  if (!table || !fishes || FishManager::Instance().Contains(id)) return;
  if (SpawnManager* spawner = SpawnManager::current()) spawner->isPlayingBoss = true;
  SoundManager::Instance().PlayBGM(kind.music);
  if (!prefab) return;
  Node& made = prefab->Instantiate(*fishes);
  // Placed off the screen until its visit places it.
  made.SetPosition(Vec3(-2000, -2000, -1));
  const Ref<Node> hit = made.Find("Hit");
  if (!hit) return made.Destroy();
  BaseObject& body = hit->GetOrAdd<BaseObject>();
  body.Load(id, kind.kind, false, -1);
  FishManager::Instance().Register(body);
  // The dragon flies its own way; the others walk a table of steps.
  if (kind.kind == FISH_BOSS_KIND_54) {
    made.Add<DragonBoss>().startFrom = DragonBoss::FirstStart(id);
  } else {
    made.Add<CCBoss>().design = DesignOf(kind.kind);
  }
  if (BossHP* bar = BossHP::Current()) {
    bar->node().SetActive(true);
    bar->SetBossHP(100);
  }
}

}  // namespace

const BossKind* FindBossKind(int kind, bool cc2d) {
  if (!cc2d) return nullptr;
  for (const BossKind& each : kBosses) {
    if (each.kind == kind) return &each;
  }
  return nullptr;
}

namespace BossSpawner {

void dealAddBossFishInfo(const CMD_S_BossFishTrace& boss) {
  GameTableUI* table = GameTableUI::Instance();
  if (!table) return;
  const BossKind* kind = FindBossKind(boss.bossType, table->viewMode == EnumViewMode::ViewCC2D);
  if (!kind || boss.bossID == 0) return;
  const int id = boss.bossID;
  table->After(kArrivalDelay, [kind, id] { Appear(*kind, id); });
}

void dealBossFishDie(const CMD_S_BossFishDie& death) {
  GameTableUI* table = GameTableUI::Instance();
  BaseObject* body = FishManager::Instance().Find(death.bossID);
  if (!table || !body) return;
  const int seat = table->getSeatNoFromUserId(death.userID);
  if (GamePlayer* killer = GameTableUI::IsValidSeat(seat) ? table->getPlayerFromSeatNo(seat) : nullptr) {
    killer->SetMoney(death.userFishScore);
    const Vec2 to = killer->gun() ? killer->gun()->Position() : SeatPosition(seat);
    PlayCoinEffect(EffectLayer(), PosConverter::ScreenOf(*body), to, 12, death.fishScore, killer->isMe,
                   CoinTier::Super);
    if (killer->isMe) ShowGoldText(std::to_string(death.fishScore), PosConverter::ScreenOf(*body), to);
  }
  SoundManager::Instance().PlaySFX("fish_dead");
  const Ref<BaseBoss> boss = body->node().GetAbove<BaseBoss>();
  body->Die();
  if (boss) boss->SetDead();
}

void EndOfPath(BaseBoss& boss) {
  if (BaseObject* body = boss.body()) body->Leave();
  boss.node().DestroyAfter(1);
}

void BossGone(BaseBoss& boss) {
  // A room that goes away takes its music with it.
  const GameTableUI* table = GameTableUI::Instance();
  if (!table || table->leaving() || table->node().IsDoomed() || !boss.node().parent() ||
      boss.node().parent()->IsDoomed())
    return;
  if (SpawnManager* spawner = SpawnManager::current()) spawner->isPlayingBoss = false;
  if (BossHP* bar = BossHP::Current()) bar->node().SetActive(false);
  SoundManager& sound = SoundManager::Instance();
  sound.PlayBGM("bgm" + std::to_string(Rng().Int(1, 5)));
}

}  // namespace BossSpawner
}  // namespace ZUVI
