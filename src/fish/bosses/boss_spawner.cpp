#include "fish/bosses/boss_spawner.h"

#include <fmt/format.h>

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "base/random.h"
#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/render/picture.h"
#include "engine/render/texture_preparation.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "fish/bosses/base_boss.h"
#include "fish/bosses/boss_hp.h"
#include "fish/bosses/boss_walk.h"
#include "fish/bosses/cc_boss.h"
#include "fish/bosses/cerberus.h"
#include "fish/bosses/dragon_boss.h"
#include "fish/bosses/effect_spawn.h"
#include "fish/bosses/medusa.h"
#include "fish/bosses/text3d_gold_effect.h"
#include "fish/bosses/walking_boss.h"
#include "fish/objects/base_object.h"
#include "fish/objects/fish_manager.h"
#include "fish/objects/spawn_manager.h"
#include "fish/room/catch_awards.h"
#include "fish/room/game_player.h"
#include "fish/room/game_table_ui.h"
#include "fish/room/pos_converter.h"
#include "fish/weapons/coin_effect.h"
#include "fish/weapons/gun.h"
#include "framework/sound/sound_manager.h"
#include "net/config/game_config.h"

namespace ZUVI {
namespace {

constexpr std::array<BossKind, 7> kCCBosses{{{FISH_BOSS_KIND_34, "TienNuCC", "bosscome"},
                                             {FISH_BOSS_KIND_52, "TienNuCC", "bosscome"},
                                             {FISH_BOSS_KIND_51, "DatVuongCC", "bosscome"},
                                             {FISH_BOSS_KIND_102, "CentaurCC", "bosscome"},
                                             {FISH_BOSS_KIND_105, "CerberusCC", "bosscome"},
                                             {FISH_BOSS_KIND_101, "MedusaCC", "bosscome"},
                                             {FISH_BOSS_KIND_54, "BossDragon", "bosscome"}}};
/// The bosses of the 2D and 3D views, which share their models: the 2D view shows them from above.
constexpr std::array<BossKind, 7> kDeepBosses{{{FISH_BOSS_KIND_54, "BossDragon", "bosscome"},
                                               {FISH_BOSS_KIND_101, "Medusa", "bosscome"},
                                               {FISH_BOSS_KIND_105, "Cerberus", "bosscome"},
                                               {FISH_BOSS_KIND_34, "TienNu", "bosscome"},
                                               {FISH_BOSS_KIND_52, "TienNu", "bosscome"},
                                               {FISH_BOSS_KIND_59, "ThanTai", "thantai"},
                                               {FISH_BOSS_KIND_102, "Centaur", "bosscome"}}};

/// The dragon flies its own way from the middle of the sea; its size is its model's in the 3D view, and in the flat
/// views a unit of the model is this many pixels (with less depth, to stay between the sea and the screen).
constexpr float kDragonPixels = 125, kDragonDepthPixels = 20;
/// The halo and rays behind the gold text of a boss's catch.
constexpr const char* kGoldTextLights[] = {"GoldTextHalo", "GoldTextRays"};

void PlaceDragon(Node& made, int id, EnumViewMode view) {
  BaseObject* body = made.Find("Hit") ? made.Find("Hit")->Get<BaseObject>().get() : nullptr;
  if (body) body->playsOwnDeath = true;
  DragonBoss& dragon = made.GetOrAdd<DragonBoss>();
  if (view == EnumViewMode::View3D) {
    made.SetPosition(Vec3(0, 1, 2));
  } else {
    // The pearl circles in depth, which the flat seas have too little of.
    if (const Ref<Node> pearl = made.Find("Hit/Pearl")) pearl->SetActive(false);
    // Over the fish: the 2D view's bodies stand deep, the CC2D view has little room before its camera.
    made.SetPosition(Vec3(kScreenWidth / 2, kScreenHeight / 2, view == EnumViewMode::View2D ? -150.0f : -8.0f));
    made.SetScale(Vec3(kDragonPixels, kDragonPixels, kDragonDepthPixels));
  }
  // The 2D view shows it from above: the look of each part rolls about the dragon's length until its back faces
  // the camera, which looks along +z.
  if (view == EnumViewMode::View2D) {
    made.Walk([](Node& part) {
      if (part.name() == "Look") part.SetRotation(AngleAxis(-90, Vec3(1, 0, 0)) * part.rotation());
    });
  }
  dragon.startFrom = DragonBoss::FirstStart(id, view != EnumViewMode::View3D);
}

/// Gives a boss of the 2D and 3D views its behaviour and the side it enters from: any side but 0 is the left. The
/// Medusa and the Cerberus play scripts of their own; the others walk one walk.
void Script(Node& made, FishKind kind, bool fromLeft) {
  if (kind == FISH_BOSS_KIND_101) made.Add<Medusa>().moveFromLeft = fromLeft;
  if (kind == FISH_BOSS_KIND_105) made.Add<Cerberus>().moveFromLeft = fromLeft;
  WalkingBoss* walker = nullptr;
  if (kind == FISH_BOSS_KIND_102) walker = &made.Add<Centaur>();
  if (kind == FISH_BOSS_KIND_59) walker = &made.Add<ThanTai>();
  if (kind == FISH_BOSS_KIND_34 || kind == FISH_BOSS_KIND_52) walker = &made.Add<TienNu>();
  if (walker) walker->moveFromLeft = fromLeft;
}

/// The effects that a walking boss of the 2D and 3D views shows during its visit.
std::vector<std::string_view> EffectsOf(FishKind kind, bool fromAbove) {
  switch (kind) {
    case FISH_BOSS_KIND_102: return {"CentaurAura", "CentaurSkill"};
    case FISH_BOSS_KIND_34:
    case FISH_BOSS_KIND_52:
      return {fromAbove ? "TienNuAura2D" : "TienNuAura", "TienNuStars", "TienNuSkill1", "TienNuSkill2"};
    case FISH_BOSS_KIND_59: return {"ThanTaiCoins", "ThanTaiAura", "ThanTaiRain"};
    default: return {};
  }
}

constexpr int kCerberusAttackFrames = 6;

/// The effects that a boss of the CC2D view shows during its visit.
std::vector<std::string_view> CCEffectsOf(FishKind kind) {
  switch (kind) {
    case FISH_BOSS_KIND_102: return {"BossThunder"};
    case FISH_BOSS_KIND_105: return {"CerberusFireWall", "BossFireAura"};
    default: return {};
  }
}

CCBoss::Design DesignOf(FishKind kind) {
  switch (kind) {
    case FISH_BOSS_KIND_102: return CCBoss::Design::Centaur;
    case FISH_BOSS_KIND_105: return CCBoss::Design::Cerberus;
    case FISH_BOSS_KIND_51: return CCBoss::Design::DatVuong;
    case FISH_BOSS_KIND_101: return CCBoss::Design::Medusa;
    default: return CCBoss::Design::TienNu;
  }
}

void Appear(const BossKind& kind, int id, bool fromLeft) {
  GameTableUI* table = GameTableUI::Instance();
  const Ref<Node> fishes = World::Current().Find("Fishes");
  const auto prefab = Service<Resources>().Find<Prefab>(kind.prefab);
  if (!table || !fishes || FishManager::Instance().Contains(id)) return;
  if (SpawnManager* spawner = SpawnManager::current()) spawner->isPlayingBoss = true;
  SoundManager::Instance().SetBGMVolume(1);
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
    PlaceDragon(made, id, table->viewMode);
  } else if (table->viewMode != EnumViewMode::ViewCC2D) {
    Script(made, kind.kind, fromLeft);
  } else {
    made.Add<CCBoss>().design = DesignOf(kind.kind);
  }
  if (BossHP* bar = BossHP::Current()) {
    bar->node().SetActive(true);
    bar->SetBossHP(100);
  }
}

/// While a boss is announced every tween and every fish's way runs four times as fast for five seconds of real time,
/// so that the sea clears for it. The table holds the rush: a room that goes takes it with it.
class BossRush : public Component {
 public:
  void Run() {
    SetTweenTimeScale(BossSpawner::kRushSpeed);
    Stop("rush");
    Start(
        []() -> Task {
          co_await RealSeconds(BossSpawner::kArrivalDelay);
          SetTweenTimeScale(1);
        },
        "rush");
  }

 private:
  void OnDisabled() override { SetTweenTimeScale(1); }
};

}  // namespace

const BossKind* FindBossKind(int kind, bool cc2d) {
  for (const BossKind& each : cc2d ? std::span<const BossKind>(kCCBosses) : std::span<const BossKind>(kDeepBosses)) {
    if (each.kind == kind) return &each;
  }
  return nullptr;
}

namespace BossSpawner {

void dealAddBossFishInfo(const CMD_S_BossFishTrace& boss) {
  GameTableUI* table = GameTableUI::Instance();
  if (!table) return;
  // Every announcement rushes the sea, also one of a boss that this view does not show.
  table->node().GetOrAdd<BossRush>().Run();
  const BossKind* kind = FindBossKind(boss.bossType, table->viewMode == EnumViewMode::ViewCC2D);
  if (!kind || boss.bossID == 0) return;
  const int id = boss.bossID;
  const bool fromLeft = boss.pathID != BOSS_BEGIN_RIGHT_SIDE;
  // The god of wealth keeps the small fish that come while he is announced, for his rain of gold bars.
  if (SpawnManager* spawner = SpawnManager::current(); spawner && kind->kind == FISH_BOSS_KIND_59)
    spawner->isCollectingFishForGoldBar = true;
  // Its pages and those of its effects are decoded while it is announced, so that no frame of its visit waits for
  // them.
  PrepareEffect(kind->prefab);
  if (table->viewMode == EnumViewMode::ViewCC2D) {
    for (const std::string_view effect : CCEffectsOf(kind->kind)) PrepareEffect(effect);
    // The hound's attack is drawn in frames of a page that its walk does not show.
    if (kind->kind == FISH_BOSS_KIND_105) {
      for (int frame = 0; frame < kCerberusAttackFrames; ++frame) {
        const auto picture = Service<Resources>().Find<Picture>(fmt::format("boss_cerberus_atk_{}", frame), "fish");
        if (const Texture* page = picture ? picture->texture() : nullptr) PrepareTexture(*page);
      }
    }
  } else {
    for (const std::string_view effect : EffectsOf(kind->kind, BossWalk::IsTopView())) {
      PrepareEffect(effect);
    }
    // And the lights of the gold text that its catch shows, which grow in from small, made by the text's script.
    for (const char* const light : kGoldTextLights) PrepareEffect(light, true);
  }
  // Five seconds of real time, whatever pace the sea keeps meanwhile: a tide's runs three times as fast.
  table->Start([kind, id, fromLeft]() -> Task {
    co_await RealSeconds(kArrivalDelay);
    Appear(*kind, id, fromLeft);
  });
}

void dealBossFishDie(const CMD_S_BossFishDie& death) {
  GameTableUI* table = GameTableUI::Instance();
  BaseObject* body = FishManager::Instance().Find(death.bossID);
  if (!table || !body) return;
  const int seat = table->getSeatNoFromUserId(death.userID);
  GamePlayer* killer = GameTableUI::IsValidSeat(seat) ? table->getPlayerFromSeatNo(seat) : nullptr;
  if (killer) {
    table->node().Need<CatchAwards>().SetMoney(seat, death.userFishScore);
    const Vec2 to = killer->gun() ? killer->gun()->Position() : SeatPosition(seat);
    PlayCoinEffect(EffectLayer(), PosConverter::ScreenOf(*body), to, 12, death.fishScore, killer->isMe,
                   CoinTier::Super);
    if (killer->isMe) ShowGoldText(std::to_string(death.fishScore), PosConverter::ScreenOf(*body), to);
  }
  // Another seat's catch sounds only while the other seats' sounds are on; a boss that nobody here took always does.
  if (!killer || killer->isMe || GameConfig::Instance().isEnableSoundOrtherPlayer)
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
  // The fish that came with a boss go with it.
  for (BaseObject* fish : FishManager::Instance().Living())
    if (fish->parentId() != -1) fish->Leave();
  SoundManager& sound = SoundManager::Instance();
  sound.SetBGMVolume(0.6f);
  sound.PlayBGM("bgm" + std::to_string(Rng().Int(1, 5)));
}

}  // namespace BossSpawner
}  // namespace ZUVI
