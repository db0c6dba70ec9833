#include "fish/room/catch_awards.h"

#include "engine/render/camera.h"
#include "fish/weapons/gift_award_item.h"
#include "net/config/game_config.h"

#include <algorithm>

#include "base/coin_text.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"
#include "fish/bosses/ripple_effect_of_boom.h"
#include "fish/objects/base_object.h"
#include "fish/objects/color_fish.h"
#include "fish/objects/fish_kinds.h"
#include "fish/objects/fish_manager.h"
#include "fish/objects/spawn_manager.h"
#include "fish/room/battle_manager.h"
#include "fish/room/game_table_ui.h"
#include "fish/room/pos_converter.h"
#include "fish/room/red_fish_line.h"
#include "fish/weapons/coin_effect.h"
#include "fish/weapons/gun.h"
#include "framework/language/tr.h"
#include "framework/sound/sound_manager.h"
#include "net/gamer_manager.h"

namespace ZUVI {
namespace {

constexpr Vec2 kScreen{1280, 720};
constexpr float kRedAwardDelay = 0.2f, kRedFlight = 2.75f, kRedFlightStep = 0.3f;
/// The lines of light that join a red fish to its catches crackle this long, and are gone before the glide begins.
constexpr float kRedLightSeconds = 2.5f;
constexpr float kBombResultDelay = 0.5f;
/// How near the money point a red fish's catch glides before it goes: a fifth of a unit of the sea, which in the flat
/// views is some twenty pixels.
constexpr float kNearMoney3D = 0.2f, kNearMoneyPixels = 20;
/// Seconds that a bomb's ripple runs over the sea.
constexpr float kRippleSeconds = 2.5f;
constexpr float kGiftFlight = 1.0f, kGiftOpen = 1.5f;
/// The opened box's burst and aura last 3 s and 4.5 s; a coin gift's amount shows 1.5 s after its coins.
constexpr float kGiftBurstSeconds = 3, kGiftAuraSeconds = 4.5f, kGiftWinText = 1.5f;
/// Seconds that the falling ice shows.
constexpr float kIceFallSeconds = 4;
/// Seconds that the own level-up's fireworks last.
constexpr float kCelebrationSeconds = 5.5f;
/// A free award's gift follows its coins after this long.
constexpr float kFreeAwardGift = 0.5f;

/// The gift of a catch's text: its first field, a digit 0 to 6; -1 for anything else.
int GiftOf(std::string_view key) {
  if (key.size() != 1 || key[0] < '0' || key[0] > '6') return -1;
  return key[0] - '0';
}

bool OnScreen(Vec2 point) { return point.x >= 0 && point.x <= kScreen.x && point.y >= 0 && point.y <= kScreen.y; }

GameTableUI& Table() { return *GameTableUI::Instance(); }

}  // namespace

std::vector<int> CatchAwards::BombVictims(const BaseObject& bomb) {
  std::vector<int> taken;
  const Vec2 at = PosConverter::ScreenOf(bomb);
  for (BaseObject* fish : FishManager::Instance().Living()) {
    if (static_cast<int>(taken.size()) >= kMostTaken) break;
    if (fish == &bomb || fish->isRed() || fish->kind() > 31 || fish->kind() == kBombFish) continue;
    if (glm::distance(PosConverter::ScreenOf(*fish), at) >= kBombReach * kScreen.y) continue;
    taken.push_back(fish->id());
  }
  return taken;
}

std::vector<int> CatchAwards::RedVictims(const BaseObject& red) {
  std::vector<int> taken;
  for (BaseObject* fish : FishManager::Instance().LivingOfKind(red.kind())) {
    if (static_cast<int>(taken.size()) >= kMostTaken) break;
    if (fish == &red || fish->isRed() || fish->kind() > 11 || !OnScreen(PosConverter::ScreenOf(*fish))) continue;
    taken.push_back(fish->id());
  }
  return taken;
}

void CatchAwards::SetMoney(int seat, std::int64_t userMoney) {
  GamePlayer* player = Table().getPlayerFromSeatNo(seat);
  if (!player || !player->IsSeated()) return;
  player->SetMoney(userMoney);
  if (!player->isMe) return;
  BattleManager::Instance().CurrentMoney = player->money();
  GamerManager::Instance().UserInfo.i64Money = player->money();
}

void CatchAwards::PlayAward(int seat, std::int64_t money, std::int64_t userMoney, int fishId) {
  BaseObject* fish = FishManager::Instance().Find(fishId);
  if (!fish || !fish->IsAlive()) return SetMoney(seat, userMoney);
  Award(seat, money, userMoney, *fish, {}, true);
}

bool CatchAwards::Told(const CMD_S_CatchFish_Skill& caught) {
  // A fish is caught once: the same seat, fish and balance again is the same notice delivered twice, by a network
  // that sends again or a server that retries.
  const ToldCatch key{caught.chair_id, caught.fish_id, caught.detail.i64UserFishScore_};
  if (std::ranges::find(told_, key) != told_.end()) return true;
  told_.push_back(key);
  if (told_.size() > kToldKept) told_.pop_front();
  return false;
}

void CatchAwards::Catch(const CMD_S_CatchFish_Skill& caught) {
  if (caught.detail.i64UserExpInfo < 0 || caught.detail.iUserLevel < 0) return;
  if (Told(caught)) return Log::Info("fish room: a catch of fish {} told twice is applied once", caught.fish_id);
  GamePlayer* player = Table().getPlayerFromSeatNo(caught.chair_id);
  if (!player) return;
  // The level that a catch carries is not shown: the level-up notice that may follow it raises the level, with its
  // celebration, only from below.
  if (player->isMe) {
    BattleManager& battle = BattleManager::Instance();
    int& count = battle.mapFishDie[caught.fish_kind];
    if (!battle.IsArenaPlaying) {
      ++count;
      battle.TotalCoinBulletFire += caught.detail.fish_score;
    }
  }
  if (caught.fish_kind == kIceFish) FreezeAll();
  BaseObject* fish = FishManager::Instance().Find(caught.fish_id);
  // A fish that has already swum away still pays: the balance is the server's. One that the god of wealth keeps is
  // taken, and never comes out as his gold bar.
  if (!fish) {
    if (SpawnManager* spawner = SpawnManager::current()) spawner->ForgetKeptFish(caught.fish_id);
    return SetMoney(caught.chair_id, caught.detail.i64UserFishScore_);
  }
  if (fish->kind() == kBombFish) {
    SetMoney(caught.chair_id, caught.detail.i64UserFishScore_);
    const std::vector<int> taken = BombVictims(*fish);
    fish->Pause();
    if (taken.empty())
      Award(caught.chair_id, caught.detail.fish_score, caught.detail.i64UserFishScore_, *fish, {}, true);
    if (BattleManager::Instance().IsArenaPlaying) {
      BattleManager::Instance().SendHitSpecialFishArena(fish->id(), taken);
    } else {
      BattleManager::Instance().SendHitBombFish(fish->id(), taken);
    }
    SoundManager::Instance().PlaySFX("Bomb_Explosion");
    return;
  }
  if (fish->isRed()) {
    SetMoney(caught.chair_id, caught.detail.i64UserFishScore_);
    const std::vector<int> taken = RedVictims(*fish);
    fish->Pause();
    if (BattleManager::Instance().IsArenaPlaying) {
      BattleManager::Instance().SendHitSpecialFishArena(fish->id(), taken);
    } else {
      BattleManager::Instance().SendHitRedFish(fish->id(), taken);
    }
    return;
  }
  const std::string text = caught.detail.more_info.str();
  Award(caught.chair_id, caught.detail.fish_score, caught.detail.i64UserFishScore_, *fish, text, true);
}

void CatchAwards::FreeAward(const CMD_S_CatchFish_Skill& award) {
  if (!Table().getPlayerFromSeatNo(award.chair_id)) return;
  if (BaseObject* fish = FishManager::Instance().Find(award.fish_id); fish && fish->IsAlive()) {
    Award(award.chair_id, award.detail.fish_score, award.detail.i64UserFishScore_, *fish, {}, true);
  } else {
    SetMoney(award.chair_id, award.detail.i64UserFishScore_);
  }
  GiftReward(kFreeAwardGift, award.chair_id, award.detail.fish_score, award.detail.more_info.str());
}

void CatchAwards::Award(int seat, std::int64_t money, std::int64_t userMoney, BaseObject& fish,
                        std::string_view moreInfo, bool setDie) {
  SetMoney(seat, userMoney);
  const GamePlayer* player = Table().getPlayerFromSeatNo(seat);
  const Gun* gun = player ? player->gun() : nullptr;
  const bool mine = player && player->isMe;
  if (fish.kind() == kGiftBoxKind) {
    CMD_S_CatchFish_Skill record{
        .chair_id = static_cast<std::uint16_t>(seat), .fish_id = fish.id(), .fish_kind = fish.kind()};
    record.detail.fish_score = money;
    record.detail.i64UserFishScore_ = userMoney;
    record.detail.more_info = std::string(moreInfo);
    fish.catchFishData = record;
    return SetFishDie(fish);
  }
  if (fish.kind() == kBombFish) return SetFishDie(fish);
  const Vec2 from = AwardPoint(fish);
  if (setDie) {
    SetFishDie(fish);
    if (mine || (player && GameConfig::Instance().isEnableSoundOrtherPlayer))
      SoundManager::Instance().PlaySFX("fish_dead");
  }
  const Vec2 to = gun ? player->CoinIconPos() : MoneyPoint(seat);
  PlayCoinEffect(EffectLayer(), from, to, FishCoinCount(fish.kind()), money, mine, CoinTierOf(fish.kind()));
}

Vec2 CatchAwards::AwardPoint(const BaseObject& fish) {
  // A fish that a boss carries waits out of sight: its coins come out of the boss that carries it.
  const FishManager& fishes = FishManager::Instance();
  if (fish.parentId() != -1 && !fishes.ChildrenOf(fish.parentId()).empty()) {
    if (const BaseObject* parent = fishes.Find(fish.parentId())) return PosConverter::ScreenOf(*parent);
  }
  return PosConverter::ScreenOf(fish);
}

void CatchAwards::SetFishDie(BaseObject& fish) {
  if (fish.kind() != kGiftBoxKind) {
    if (fish.kind() == kBombFish) {
      if (const auto boom = Service<Resources>().Find<Prefab>("BombBlast")) {
        Node& blast = boom->Instantiate(EffectLayer());
        PosConverter::AdoptLayer(blast);
        blast.SetPosition(Vec3(PosConverter::ScreenOf(fish), -3));
        blast.DestroyAfter(1.2f);
      }
      PlayFishBombEffect(PosConverter::ScreenOf(fish));
    }
    return fish.Die();
  }
  // The 3D view's box comes to a point before the camera, the flat views' to the middle of the screen.
  const Vec3 centre = PosConverter::Is3D() ? Vec3(0, 0.5f, 0) : Vec3(kScreen * 0.5f, fish.node().position().z - 6);
  fish.FlyTo(centre, 2, kGiftFlight, [this, &fish] {
    if (!fish.catchFishData) return fish.Die();
    const CMD_S_CatchFish_Skill record = *fish.catchFishData;
    fish.Die();
    OpenGift(fish, record.chair_id, record.detail.fish_score, record.detail.more_info.str());
  });
}

void CatchAwards::OpenGift(BaseObject& box, int seat, std::int64_t money, std::string moreInfo) {
  ShowEffect("GiftOpen", PosConverter::ScreenOf(box), -8, 2);
  // A moment later the box's light bursts open and its aura turns, and the gift shows.
  After(
      kGiftOpen,
      [this] {
        ShowEffect("GiftOpenBurst", kScreen * 0.5f, -8, kGiftBurstSeconds);
        ShowEffect("GiftBoxAura", kScreen * 0.5f, -7, kGiftAuraSeconds);
      },
      "gift");
  GiftReward(kGiftOpen, seat, money, std::move(moreInfo));
}

void CatchAwards::ShowEffect(std::string_view prefab, Vec2 at, float depth, float seconds) {
  const auto effect = Service<Resources>().Find<Prefab>(prefab);
  if (!effect) return;
  Node& shown = effect->Instantiate(EffectLayer());
  PosConverter::AdoptLayer(shown);
  shown.SetPosition(Vec3(at, depth));
  shown.DestroyAfter(seconds);
}

void CatchAwards::GiftReward(float delay, int seat, std::int64_t money, std::string moreInfo) {
  After(
      delay,
      [this, seat, money, moreInfo] {
        const std::vector<std::string> pieces = Split(moreInfo, '|');
        const int type = pieces.empty() ? 0 : GiftOf(pieces[0]);
        const GamePlayer* player = Table().getPlayerFromSeatNo(seat);
        const bool mine = player && player->isMe;
        Node& layer = World::Current().scene();
        if (type <= static_cast<int>(GiftType::GiftCoin)) {
          // Coins burst from the middle, and their amount shows a moment after, a little above.
          PlayCoinBurst(layer, CoinTier::Super, mine, kScreen * 0.5f);
          After(
              kGiftWinText,
              [money, mine] { PlayGrandAmount(World::Current().scene(), money, mine, kScreen * Vec2(0.5f, 0.6f)); },
              "gift");
          return;
        }
        const auto panel = Service<Resources>().Find<Prefab>("GiftAwardItem");
        Node* canvas = World::Current().Find("HudCanvas").get();
        if (!panel || !canvas) return;
        const std::string value = pieces.size() > 1 ? pieces[1] : "";
        const GiftType gift = static_cast<GiftType>(type);
        const float seconds = GiftAwardItem::IsBulletGift(gift) ? GiftAwardItem::BonusSeconds(value) : 0;
        Node& shown = panel->Instantiate(*canvas);
        SetText(shown, "Title", Tr(fmt::format("key_gift_type_{}", static_cast<int>(type))));
        SetText(shown, "Who", player ? player->name() : "");
        shown.GetOrAdd<GiftAwardItem>().InitData(pieces, !GameTableUI::IsValidSeat(seat), seconds,
                                                 GiftAwardItem::ValueText(gift, value), gift, seat);
      },
      "gift");
}

void CatchAwards::SpecialResult(const CMD_S_CatchRedFishResult& result) {
  BaseObject* fish = FishManager::Instance().Find(result.fish_id);
  if (!fish || !fish->node().IsActive()) return;
  const int seat = Table().getSeatNoFromUserId(result.user_id);
  if (seat < 0) return;
  fish->deadFishIds.assign(result.dead_fishs.begin(), result.dead_fishs.begin() + result.fish_count);
  if (fish->kind() == kBombFish) return BombResult(*fish, seat, result);
  RedResult(*fish, seat, result);
}

void CatchAwards::PlayFishBombEffect(Vec2 screen) {
  // The sea ripples out from the blast on devices that can draw it, half a second after it.
  if (GameConfig::Instance().DeviceQuality < EnumDeviceQuality::Medium) return;
  RippleEffectOfBoom* ripple = RippleEffectOfBoom::OnMainCamera();
  if (!ripple) return;
  ripple->SetEnabled(false);
  ripple->startPos = screen / kScreen;
  ripple->SetEnabled(true);
  Stop("ripple");
  After(
      kRippleSeconds,
      [ripple = Ref<RippleEffectOfBoom>(ripple)] {
        if (ripple) ripple->SetEnabled(false);
      },
      "ripple");
}

void CatchAwards::BombResult(BaseObject& bomb, int seat, const CMD_S_CatchRedFishResult& result) {
  bomb.Pause();
  const std::vector<FishResult> taken = bomb.deadFishIds;
  const std::int64_t total = result.user_score;
  After(
      kBombResultDelay,
      [this, seat, taken, total] {
        for (const FishResult& entry : taken) {
          if (BaseObject* fish = FishManager::Instance().Find(entry.fish_id))
            Award(seat, entry.fish_score, total, *fish, {}, true);
        }
      },
      "bomb");
  const std::int64_t own = taken.empty() ? result.total_score : taken.front().fish_score;
  Award(seat, own, total, bomb, {}, true);
}

void CatchAwards::RedResult(BaseObject& red, int seat, const CMD_S_CatchRedFishResult& result) {
  const Vec3 money = PosConverter::Is3D() ? PosConverter::WorldOf(MoneyPoint(seat), PosConverter::kNearest)
                                          : Vec3(MoneyPoint(seat), red.node().position().z);
  const Vec2 moneyOnScreen = MoneyPoint(seat);
  const std::int64_t each = result.fish_count > 0 ? result.dead_fishs[0].fish_score : result.total_score;
  red.Pause();
  std::vector<BaseObject*> chain{&red};
  for (const FishResult& entry : red.deadFishIds) {
    if (BaseObject* fish = FishManager::Instance().Find(entry.fish_id); fish && fish != &red) chain.push_back(fish);
  }
  if (const auto light = Service<Resources>().Find<Prefab>("RedChainLight")) {
    for (std::size_t i = 1; i < chain.size(); ++i) {
      Node& line = light->Instantiate(EffectLayer());
      PosConverter::AdoptLayer(line);
      line.SetPosition(Vec3(0, 0, -3));
      line.GetOrAdd<RedFishLine>().Join(red, *chain[i]);
      line.DestroyAfter(kRedLightSeconds);
    }
  }
  SetMoney(seat, result.user_score);
  const GamePlayer* player = Table().getPlayerFromSeatNo(seat);
  for (std::size_t i = 0; i < chain.size(); ++i) {
    BaseObject& fish = *chain[i];
    fish.Pause();
    if (Node* layer = &EffectLayer(); i > 0) {
      const Vec2 from = PosConverter::ScreenOf(fish);
      const bool mine = player && player->isMe;
      After(
          kRedAwardDelay,
          [layer, from, moneyOnScreen, each, mine, kind = fish.kind(), taken = Ref<BaseObject>(&fish)] {
            PlayCoinEffect(*layer, from, moneyOnScreen, FishCoinCount(kind), each, mine, CoinTierOf(kind));
            // It takes the red fish's colour and, in the CC2D view, rocks where it stopped.
            if (taken && taken->IsAlive()) {
              ColorFish::Show_OnlyRedEffect(*taken, true);
              taken->TurnRed();
              if (!PosConverter::Is3D() && GameConfig::Instance().ViewMode == EnumViewMode::ViewCC2D) taken->Rock();
            }
          },
          "red");
    }
    fish.GlideAndDie(money, kRedFlight + kRedFlightStep * static_cast<float>(i),
                     PosConverter::Is3D() ? kNearMoney3D : kNearMoneyPixels);
  }
  {
    PlayCoinEffect(EffectLayer(), PosConverter::ScreenOf(red), moneyOnScreen, FishCoinCount(red.kind()), each,
                   player && player->isMe, CoinTierOf(red.kind()));
  }
  SoundManager::Instance().PlaySFX("CaDoChet");
}

void CatchAwards::FreezeAll() {
  // The ice falls at once; the fish freeze as it lands.
  if (const auto ice = Service<Resources>().Find<Prefab>("IceFall")) {
    Node& shown = ice->Instantiate(EffectLayer());
    PosConverter::AdoptLayer(shown);
    shown.SetPosition(Vec3(kScreen.x / 2, kScreen.y, -4));
    shown.DestroyAfter(kIceFallSeconds);
  }
  After(
      kFreezeDelay,
      [] {
        for (BaseObject* fish : FishManager::Instance().Living()) fish->Freeze(kFreezeEnd - kFreezeDelay);
      },
      "freeze");
}

void CatchAwards::PlayLevelUpCelebration() {
  const auto celebration = Service<Resources>().Find<Prefab>("LevelUpCelebration");
  if (!celebration) return;
  Node& shown = celebration->Instantiate(EffectLayer());
  PosConverter::AdoptLayer(shown);
  shown.SetPosition(Vec3(kScreen / 2.0f, -5));
  shown.DestroyAfter(kCelebrationSeconds);
}

Vec2 CatchAwards::MoneyPoint(int seat) const {
  const GamePlayer* player = Table().getPlayerFromSeatNo(seat);
  if (player && player->gun()) return player->gun()->Position();
  return {kScreen.x / 2, kScreen.y};
}

}  // namespace ZUVI
