#include "fish/weapons/duv_ez_coin_effect_controller.h"

#include <cstdint>
#include <optional>

#include "base/math.h"
#include "engine/scene/world.h"
#include "fish/objects/fish_kinds.h"
#include "fish/room/pos_converter.h"
#include "fish/weapons/coin_effect.h"
#include "fish/weapons/duv_ez_config_model.h"

namespace ZUVI {
namespace {

constexpr Vec2 kMiddle{kScreenWidth / 2, kScreenHeight / 2};

/// A point sent as a flat or a deep vector.
std::optional<Vec2> PointAt(const Args& args, std::size_t index) {
  if (const auto flat = args.Get<Vec2>(index)) return *flat;
  if (const auto deep = args.Get<Vec3>(index)) return Vec2(*deep);
  return std::nullopt;
}

/// The scale sent as a vector (its x) or a number.
float ScaleAt(const Args& args, std::size_t index) {
  if (const auto deep = args.Get<Vec3>(index)) return deep->x;
  if (const auto flat = args.Get<Vec2>(index)) return flat->x;
  return args.Get<float>(index).value_or(1);
}

bool MineAt(const Args& args, std::size_t index) { return args.Get<bool>(index).value_or(true); }

/// The effects play only in a scene that has bound the fish room's model, and while it lets them.
bool Plays() { return GetModule<DuvEzConfigModel>() && !DuvEzConfigModel::isSkipEffect; }

}  // namespace

DuvEzCoinEffectController::DuvEzCoinEffectController() {
  AddEvent(KeyAction::DuvEzCoinEffect_PlayNormalCoin, [](const Args& args) {
    if (!Plays()) return;
    const int count = args.Get<int>(0).value_or(Rng().Int(2, 8));
    // A count of n flies one coin more than n, and none below 1.
    if (count < 1) return;
    FlyCoins(EffectLayer(), PointAt(args, 2).value_or(kMiddle), PointAt(args, 3).value_or(kMiddle), count + 1,
             MineAt(args, 1), ScaleAt(args, 4));
  });
  const auto burst = [this](int id, CoinTier tier) {
    AddEvent(id, [tier](const Args& args) {
      if (!Plays()) return;
      const std::optional<bool> mine = args.Get<bool>(0);
      // The position is read only after a leading own-seat flag.
      const Vec2 at = mine ? PointAt(args, 1).value_or(kMiddle) : kMiddle;
      PlayCoinBurst(EffectLayer(), tier, mine.value_or(true), at);
    });
  };
  burst(KeyAction::DuvEzCoinEffect_PlayMediumCoin, CoinTier::Medium);
  burst(KeyAction::DuvEzCoinEffect_PlayBigCoin, CoinTier::Big);
  burst(KeyAction::DuvEzCoinEffect_PlaySuperCoin, CoinTier::Super);
  AddEvent(KeyAction::DuvEzCoinEffect_PlayNormalTextCoin, [](const Args& args) {
    if (!Plays()) return;
    PlayAmount(EffectLayer(), args.Get<std::int64_t>(0).value_or(0), MineAt(args, 1),
               PointAt(args, 2).value_or(kMiddle), PointAt(args, 3), ScaleAt(args, 4));
  });
  AddEvent(KeyAction::DuvEzCoinEffect_PlaySupperTextCoin, [](const Args& args) {
    if (!Plays()) return;
    PlayGrandAmount(EffectLayer(), args.Get<std::int64_t>(0).value_or(0), MineAt(args, 1),
                    PointAt(args, 2).value_or(kMiddle), ScaleAt(args, 4));
  });
}

}  // namespace ZUVI
