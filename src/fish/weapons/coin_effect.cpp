#include "fish/weapons/coin_effect.h"

#include <algorithm>
#include <string>

#include "base/coin_text.h"
#include "base/log.h"
#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "fish/room/pos_converter.h"
#include "fish/weapons/coin_burst.h"
#include "fish/weapons/effect_pool.h"
#include "framework/sound/sound_manager.h"

namespace ZUVI {
namespace {

/// One coin for every seat: another seat's flies smaller and silver.
constexpr char kCoin[] = "My_PlayNormalCoin";
constexpr Color kOtherCoinTint{0.847f, 0.894f, 0.941f, 1};
constexpr char kMyAmount[] = "My_PlayNormalTextCoin", kOtherAmount[] = "Orther_FontTextCoin",
               kGrandAmount[] = "My_PlaySupperTextCoin";
/// Enough for a few catches at once; a busier moment makes more, which stay for the rest of the visit.
constexpr int kPrewarmedCoins = 48, kPrewarmedAmounts = 6;
/// How long a burst shows, and how the 3D view shrinks it.
constexpr float kBurstSeconds = 2, kSuperBurstSeconds = 3, kBurstScale3D = 0.7f;
/// A flying coin shrinks to 0.6 of its size in its first second.
constexpr float kCoinShrink = 1;
/// The small amount holds for half a second, then shrinks for one.
constexpr float kAmountHold = 0.5f, kAmountShrink = 1;
/// The grand amount grows in 0.8 s, fades in for 1 s, shakes for 0.8 s and fades out in 0.8 s.
constexpr float kGrandGrow = 0.8f, kGrandIn = 1, kGrandShake = 0.8f, kGrandOut = 0.8f;

}  // namespace

Vec2 CoinFlightControl(Vec2 from, Vec2 to, float screenHeight) {
  const float length = glm::distance(to, from);
  const Vec2 back = length > 0 ? (from - to) / length : Vec2(0);
  const Vec2 middle = to + back * (0.75f * length);
  const float lift = std::clamp(glm::distance(middle, from), screenHeight / 10, screenHeight / 3);
  const bool room = middle.y + lift < 0.9f * screenHeight && middle.y + lift > 0.1f * screenHeight;
  return {middle.x, room ? middle.y + lift : middle.y - lift};
}

void PrewarmCoinEffects(Node& layer) {
  EffectPool& pool = Service<EffectPool>();
  pool.Prewarm(kCoin, layer, 2 * kPrewarmedCoins);
  for (const char* const amount : {kMyAmount, kOtherAmount, kGrandAmount})
    pool.Prewarm(amount, layer, kPrewarmedAmounts);
}

void PlayCoinEffect(Node& layer, Vec2 from, Vec2 to, int coins, std::int64_t score, bool mine, CoinTier tier) {
  // A plain catch throws its coins to the cannon, one more than it counts; a bigger one bursts where the fish was.
  if (tier == CoinTier::Normal) {
    FlyCoins(layer, from, to, std::clamp(coins, 1, 10) + 1, mine);
  } else {
    PlayCoinBurst(layer, tier, mine, from);
  }
  // The grandest shows its amount large where it was won; the others fly theirs to the cannon's coins.
  if (tier == CoinTier::Super) return PlayGrandAmount(layer, score, mine, from);
  PlayAmount(layer, score, mine, from, to);
}

void PlayAwardCoins(Node& layer, std::int64_t amount, bool mine) {
  constexpr Vec2 middle{kScreenWidth / 2, kScreenHeight / 2};
  PlayCoinBurst(layer, CoinTier::Big, mine, middle);
  PlayGrandAmount(layer, amount, mine, middle);
}

void FlyCoins(Node& layer, Vec2 from, Vec2 to, int coins, bool mine, float scale) {
  Service<Resources>().Get<Prefab>(kCoin);  // Names it in the error when it is missing.
  EffectPool& pool = Service<EffectPool>();
  Random& random = Rng();
  const Vec2 control = CoinFlightControl(from, to, kScreenHeight);
  const float lift = glm::distance(control, from);
  const float size = (mine ? 1.0f : 0.75f) * scale;
  float delay = 0;
  for (int i = 0; i < coins; ++i) {
    // One after another, closer together the farther the flight, along a curve through its control point, and
    // shrinking on the way; a coin goes back to the pool when it reaches the end. A coin waiting for its turn is not
    // seen yet.
    Node& shown = *pool.Take(kCoin, layer);
    if (CoinEffect* bounce = shown.Peek<CoinEffect>()) bounce->SetEnabled(false);
    if (const Ref<Sprite> sprite = shown.GetBelow<Sprite>())
      sprite->SetColor(mine ? Color(1, 1, 1, 1) : kOtherCoinTint);
    shown.SetPosition(Vec3(from, -2));
    KillTweens(shown);
    shown.SetScale(delay > 0 ? 0.0f : size);
    ScaleTo(shown, 0.6f * size, kCoinShrink).Delay(delay).Eased(Ease::InBack).OnStart([&shown, size] {
      shown.SetScale(size);
    });
    FollowPath(shown, {Vec3(from, -2), Vec3(control, -2), Vec3(to, -2)}, kCoinFlight)
        .Delay(delay)
        .Eased(Ease::Linear)
        .OnComplete([&shown] { shown.SetActive(false); });
    const float wait = random.Real(0.01f, 0.08f);
    delay += lift > 0 ? std::min(wait * kScreenHeight / lift, 0.3f) : wait;
  }
}

void PlayCoinBurst(Node& layer, CoinTier tier, bool mine, Vec2 at) {
  const char* name = nullptr;
  switch (tier) {
    case CoinTier::Normal: return;
    case CoinTier::Medium: name = mine ? "My_PlayMediumCoin" : "Orther_PlayMediumCoin"; break;
    case CoinTier::Big: name = mine ? "My_PlayBigCoin" : "Orther_PlayBigCoin"; break;
    case CoinTier::Super: name = mine ? "My_PlaySuperCoin" : "Orther_PlaySuperCoin"; break;
  }
  const auto burst = Service<Resources>().Find<Prefab>(name);
  if (!burst) {
    Log::Warn("The coin burst {} is missing", name);
    return;
  }
  Node& shown = burst->Instantiate(layer);
  PosConverter::AdoptLayer(shown);
  shown.SetPosition(Vec3(at, -1));  // Behind the coins and the amount.
  if (PosConverter::Is3D()) shown.SetScale(kBurstScale3D);
  shown.DestroyAfter(tier == CoinTier::Super ? kSuperBurstSeconds : kBurstSeconds);
}

void PlayAmount(Node& layer, std::int64_t amount, bool mine, Vec2 from, std::optional<Vec2> to, float scale) {
  if (amount < 1) return;
  Node& text = *Service<EffectPool>().Take(mine ? kMyAmount : kOtherAmount, layer);
  KillTweens(text);
  text.SetOpacity(1);
  text.SetPosition(Vec3(from, -3));
  text.SetScale(scale);
  text.At<Label>("Amount").SetText(GroupDigits(amount));
  if (to) {
    const Vec2 control = CoinFlightControl(from, *to, kScreenHeight);
    FollowPath(text, {Vec3(from, -3), Vec3(control, -3), Vec3(*to, -3)}, kCoinFlight).Eased(Ease::Linear);
  }
  ScaleTo(text, 0.4f * scale, kAmountShrink).Delay(kAmountHold).Eased(Ease::Linear).OnComplete([&text] {
    text.SetActive(false);
  });
}

void PlayGrandAmount(Node& layer, std::int64_t amount, bool mine, Vec2 at, float scale) {
  if (amount < 1) return;
  // One template for both, white for every seat.
  Node& text = *Service<EffectPool>().Take(kGrandAmount, layer);
  KillTweens(text);
  text.SetOpacity(0);
  text.SetPosition(Vec3(at, -3));
  text.SetScale(scale);
  text.SetAngle(0);
  Label& label = text.At<Label>("Amount");
  label.SetText(GroupDigits(amount));
  label.SetColor(Color(1, 1, 1, 1));
  ScaleTo(text, 2 * scale, kGrandGrow).Eased(Ease::OutBack);
  FadeTo(text, 1, kGrandIn).Eased(Ease::OutCirc);
  PunchAngle(text, 45, kGrandShake, 5).Delay(kGrandIn);
  FadeTo(text, 0, kGrandOut).Delay(kGrandIn + kGrandShake).Eased(Ease::InBack).OnComplete([&text] {
    text.SetActive(false);
  });
}

}  // namespace ZUVI
