// The sea behind the fish, dimmed while a skill or a boss plays and brightened again: the 2D view's floor fades as a
// whole, each of the 3D view's three sea layers darkens its colour, and the CC2D view stays as it is.
//
// The sea goes light, darkening, dark, brightening and light again. A boss, the lightning chain or the table holds
// it dark until it asks for the light back; a skill's own dimming comes and goes by itself, and never brightens a
// sea that something else holds dark.
#pragma once

#include "engine/scene/component.h"
#include "fish/weapons/background_dynamic_2d.h"

namespace ZUVI {

/// How fast one dimming darkens and brightens the sea.
struct Dimming {
  /// Per second, of the 3D sea's red, green and blue, down to `darkest`.
  float darkenRate = 0.4f, brightenRate = 0.7f, darkest = 0.1f;
  /// The 2D floor's dark level, and how fast it goes there and back.
  ModeBright dark2D = ModeBright::Dark_Full;
  ModeSpeedBrightChange darken2D = ModeSpeedBrightChange::Slow, brighten2D = ModeSpeedBrightChange::Slow;
  /// Held dark until asked for the light back; a dimming that is not held only brightens a sea that it darkened.
  bool held = true;
};

/// The bosses', the lightning chain's and the table's: slowly, and held.
inline constexpr Dimming kRoomDimming{};
/// A skill's laser in the 3D view: fast, and bright again half a second after it reached its darkest.
inline constexpr Dimming kLaserDimming{.darkenRate = 1,
                                       .brightenRate = 1,
                                       .darkest = 0.1f,
                                       .dark2D = ModeBright::Dark_Half,
                                       .darken2D = ModeSpeedBrightChange::Fast,
                                       .brighten2D = ModeSpeedBrightChange::Fast,
                                       .held = false};
/// A charged skill's banner: a little faster than the room's, and only half dark in the 2D view.
inline constexpr Dimming kBannerDimming{.darkenRate = 0.85f,
                                        .brightenRate = 0.85f,
                                        .darkest = 0.1f,
                                        .dark2D = ModeBright::Dark_Half,
                                        .darken2D = ModeSpeedBrightChange::Slow,
                                        .brighten2D = ModeSpeedBrightChange::Fast,
                                        .held = false};

class TableBackground : public Component {
 public:
  /// The room's own rates, per second, of the sea's colour in the 3D view.
  static constexpr float kDarkenRate = kRoomDimming.darkenRate, kBrightenRate = kRoomDimming.brightenRate,
                         kDarkest = kRoomDimming.darkest;
  /// How many of the 3D sea's renderers are dimmed: its water, its far reef and its floor.
  static constexpr std::size_t kSeaLayers = 3;

  /// The table's background, made on first use; null outside a fish room.
  static TableBackground* Instance();

  /// Starts dimming, unless the sea is dark already; a held dimming then still holds it. True when it started.
  bool MakeBackgroundDarker(const Dimming& how = kRoomDimming);
  /// Brightens the sea after `delay` seconds; a later call replaces a waiting one. A dimming that is not held does
  /// nothing while the sea is held dark.
  void MakeBackgroundBrighter(float delay, const Dimming& how = kRoomDimming);
  /// Dark or darkening, until the brightening has finished.
  bool isBackgroundDark = false;
  /// Held dark by a boss, the lightning chain or the table.
  bool isHeldDark() const { return held_; }

 private:
  Task Darken(Dimming how);
  Task Brighten(float delay, Dimming how);
  bool held_ = false;
};

}  // namespace ZUVI
