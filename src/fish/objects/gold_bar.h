// A gold bar of the god of wealth: it flies from the boss's gold point along a curve that rises and falls, and then
// swims away like the small fish that it stands for, which is what a shot on it hits.
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/tween/path.h"

namespace ZUVI {

class GoldBar : public Component {
 public:
  static constexpr char kPrefab[] = "GoldBar";
  /// The flight takes 1 / 1.1 s of game time; the swim away ten seconds.
  static constexpr float kFlightRate = 1.1f;
  static constexpr float kSwimSeconds = 10;
  /// The bar's size seen from above, as a share of a boss figure's.
  static constexpr float kTopScale = 0.8f;
  /// Seen from above the swim ends beyond the screen's sides.
  static constexpr float kFlatLeftExit = -160, kFlatRightExit = 1280 + 160;

  /// From where it stands now to `endPos`; `flat` in the view from above, whose units are pixels (a boss's step).
  void Fly(Vec3 endPos, bool flat);
  bool flying() const { return flight_.has_value(); }

 private:
  void OnUpdate() override;
  void SwimAway();
  /// The way out from where the flight lands, made with the flight so that the swimming frames make nothing.
  Path WayOut(Vec3 from) const;

  std::optional<Path> flight_;
  std::optional<Path> away_;
  float progress_ = 0;
  bool rightToLeft_ = false;
  bool flat_ = false;
};

}  // namespace ZUVI
