#include "fish/weapons/coin_effect.h"

#include <algorithm>

#include "base/coin_text.h"
#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/render/label.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "fish/room/pos_converter.h"
#include "fish/weapons/coin_burst.h"
#include "fish/weapons/effect_pool.h"
#include "framework/sound/sound_manager.h"

namespace ZUVI {
namespace {

constexpr float kSpread = 46;
constexpr float kRise = 70;
constexpr float kTextSeconds = 1.3f;
/// Pixels of one unit of a bouncing coin.
constexpr float kCoinUnit = 60;
constexpr char kMyCoin[] = "My_PlayNormalCoin", kOtherCoin[] = "Orther_PlayMediumCoin";
constexpr char kMyAmount[] = "My_PlayNormalTextCoin", kOtherAmount[] = "Orther_FontTextCoin",
               kGrandAmount[] = "My_PlaySupperTextCoin";
/// Enough for a few catches at once; a busier moment makes more, which stay for the rest of the visit.
constexpr int kPrewarmedCoins = 48, kPrewarmedAmounts = 6;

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
  for (const char* const coin : {kMyCoin, kOtherCoin}) pool.Prewarm(coin, layer, kPrewarmedCoins);
  for (const char* const amount : {kMyAmount, kOtherAmount, kGrandAmount})
    pool.Prewarm(amount, layer, kPrewarmedAmounts);
}

void PlayCoinEffect(Node& layer, Vec2 from, Vec2 to, int coins, std::int64_t score, bool mine, CoinTier tier) {
  Resources& resources = Service<Resources>();
  switch (tier) {
    case CoinTier::Normal: coins = std::clamp(coins, 1, 10); break;
    case CoinTier::Medium: coins = 6; break;
    case CoinTier::Big: coins = 10; break;
    case CoinTier::Super: coins = 16; break;
  }
  const bool grand = tier == CoinTier::Super;
  const char* const coinPrefab = mine ? kMyCoin : kOtherCoin;
  resources.Get<Prefab>(coinPrefab);  // Names it in the error when it is missing.
  EffectPool& pool = Service<EffectPool>();
  Random& random = Rng();
  const Vec2 control = CoinFlightControl(from, to, kScreenHeight);
  const float lift = glm::distance(control, from);
  float delay = 0;
  for (int i = 0; i < coins; ++i) {
    // A coin goes back to the pool when it reaches the cannon.
    Node& shown = *pool.Take(coinPrefab, layer);
    CoinEffect* const bounce = grand ? &shown.GetOrAdd<CoinEffect>() : shown.Peek<CoinEffect>();
    if (bounce && !grand) bounce->SetEnabled(false);
    const float spread = grand ? kSpread * 2.5f : kSpread;
    const Vec2 start = from + Vec2(random.Real(-spread, spread), random.Real(-spread, spread));
    shown.SetPosition(Vec3(start, -2));
    shown.SetScale(0.2f);
    ScaleTo(shown, mine ? 1.0f : 0.75f, 0.2f).Eased(Ease::OutBack);
    if (grand) {
      // A grand catch's coins bounce where the fish was before they fly, curving, to the cannon.
      bounce->unit = kCoinUnit;
      bounce->gunPos = Vec3(to, -2);
      bounce->Replay();
      continue;
    }
    // One after another, closer together the farther the flight, along a curve through its control point, and
    // shrinking on the way.
    const float size = mine ? 1.0f : 0.75f;
    KillTweens(shown);
    shown.SetScale(0);
    ScaleTo(shown, size, 0.2f).Delay(delay).Eased(Ease::OutBack);
    ScaleTo(shown, 0.6f * size, kCoinFlight - 0.2f).Delay(delay + 0.2f).Eased(Ease::InBack);
    FollowPath(shown, {Vec3(start, -2), Vec3(control, -2), Vec3(to, -2)}, kCoinFlight)
        .Delay(delay)
        .Eased(Ease::Linear)
        .OnComplete([&shown] { shown.SetActive(false); });
    const float wait = random.Real(0.01f, 0.08f);
    delay += lift > 0 ? std::min(wait * kScreenHeight / lift, 0.3f) : wait;
  }
  const char* font = grand ? kGrandAmount : mine ? kMyAmount : kOtherAmount;
  resources.Get<Prefab>(font);  // Names it in the error when it is missing.
  Node& text = *pool.Take(font, layer);
  text.SetOpacity(1);
  text.SetPosition(Vec3(from, -3));
  text.At<Label>("Amount").SetText("+" + GroupDigits(score));
  text.SetScale(0.5f);
  ScaleTo(text, 1, 0.25f).Eased(Ease::OutBack);
  MoveTo(text, Vec2(from + Vec2(0, kRise)), kTextSeconds);
  FadeTo(text, 0, 0.4f).Delay(kTextSeconds - 0.4f).OnComplete([&text] { text.SetActive(false); });
  if (mine) SoundManager::Instance().PlaySFX(coins > 4 ? "hit_big_fish" : "hit_normal_fish");
}

}  // namespace ZUVI
